#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Writes compact JSON text onto the end of a string, value by value, with no document built in
// between: an object's members are Key then a value, an array's elements just values. The string
// holds the text once the writer is gone (it writes into the string's room and sets its length at
// the end). Writing into a string that is cleared and reused allocates only when a text grows past
// what it held before. Numbers take their shortest form that reads back exactly; a double with no
// fraction keeps ".0", a float is written as the float it is (0.7f as 0.7). JSON has no word for
// the others: an infinity is written as the largest finite number of its type and sign, and NaN,
// which no number stands for, throws NotANumber, so that the caller can keep what it wrote before.
// A text that is not valid UTF-8 throws std::invalid_argument, so that no unreadable record is
// ever written. Nesting deeper than kMaxDepth throws std::length_error.
class JsonWriter {
public:
    static constexpr int kMaxDepth = 32;

    class NotANumber : public std::domain_error {
    public:
        NotANumber() : std::domain_error("a number that is not a number cannot be written as JSON") {}
    };

    explicit JsonWriter(std::string& out) : out_(out), used_(out.size()) {}
    ~JsonWriter() { out_.resize(used_); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key) {
        // Record members: a short key of plain characters goes in one piece.
        if (key.size() <= kShortKey && IsPlainText(key)) {
            char* const start = Room(kShortKey + 4);
            char* out = start;
            if (NextNeedsComma()) *out++ = ',';
            *out++ = '"';
            for (char c : key) *out++ = c;
            *out++ = '"';
            *out++ = ':';
            used_ += static_cast<std::size_t>(out - start);
        } else {
            AnyKey(key);
        }
        afterKey_ = true;
    }

    void Int(std::int64_t value) {
        char* const start = Room(kLongestInt + 1);
        char* out = start;
        if (NextNeedsComma()) *out++ = ',';
        used_ += static_cast<std::size_t>(std::to_chars(out, start + kLongestInt + 1, value).ptr - start);
    }
    void Double(double value);
    void Float(float value);
    void Bool(bool value);
    void String(std::string_view text);
    void Null();
    // A value written before by another writer, as it stands.
    void Written(std::string_view json);

private:
    static constexpr std::size_t kShortKey = 28;
    static constexpr std::size_t kLongestInt = 20; // "-9223372036854775808"

    // A character that goes into a quoted text as it is.
    static bool IsPlain(char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
    }
    static bool IsPlainText(std::string_view text) {
        for (char c : text)
            if (!IsPlain(c)) return false;
        return true;
    }
    void AnyKey(std::string_view key);
    // Room for n more characters after what is written; returns where they go.
    char* Room(std::size_t n) {
        if (used_ + n > out_.size()) Grow(n);
        return out_.data() + used_;
    }
    void Grow(std::size_t n);
    void Put(char c) { *Room(1) = c, ++used_; }
    void Put(std::string_view text);
    // Whether the next element needs a comma before it: every element but an object's or
    // array's first, and no value right after its key.
    bool NextNeedsComma() {
        if (afterKey_) {
            afterKey_ = false;
            return false;
        }
        if (depth_ == 0) return false;
        return std::exchange(started_[static_cast<std::size_t>(depth_ - 1)], true);
    }
    void BeforeValue() {
        if (NextNeedsComma()) Put(',');
    }
    template <typename Number>
    void Shortest(Number value);
    void Open(char bracket);
    void Close(char bracket);
    void Quoted(std::string_view text);

    std::string& out_;
    std::size_t used_; // the text's length; the string beyond it is room
    // Per open object or array: whether it has an element yet.
    std::array<bool, kMaxDepth> started_{};
    int depth_ = 0;
    bool afterKey_ = false;
};

} // namespace engine
