#include "engine/services/FlatJson.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <system_error>

namespace engine::flat_json {

std::string Error::Describe() const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

namespace {

struct Failure {
    std::size_t offset;
    std::string message;
};

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::vector<Entry> ReadObject() {
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        SkipBlanks();
        if (AtEnd()) Fail("the file is empty; expected '{'");
        if (Peek() != '{') Fail("expected '{' (the file must hold one JSON object)");
        ++pos_;
        std::vector<Entry> entries;
        std::set<std::string, std::less<>> seen;
        SkipBlanks();
        if (Accept('}')) return Finish(std::move(entries));
        for (;;) {
            SkipBlanks();
            if (AtEnd()) Fail("unexpected end of the file; expected a key in quotes");
            if (Peek() != '"') Fail("expected a key in quotes");
            const std::size_t keyStart = pos_;
            std::string key = ReadString();
            if (!seen.insert(key).second) Fail(keyStart, "the key " + Log::Excerpt(key) + " is given twice");
            SkipBlanks();
            if (!Accept(':')) Fail("expected ':' after the key " + Log::Excerpt(key));
            SkipBlanks();
            Value value = ReadValue(key);
            entries.push_back(Entry{std::move(key), std::move(value)});
            SkipBlanks();
            if (Accept(',')) continue;
            if (Accept('}')) return Finish(std::move(entries));
            if (AtEnd()) Fail("unexpected end of the file; expected ',' or '}'");
            Fail("expected ',' or '}'");
        }
    }

private:
    [[noreturn]] void Fail(std::string message) { Fail(pos_, std::move(message)); }
    [[noreturn]] static void Fail(std::size_t offset, std::string message) {
        throw Failure{offset, std::move(message)};
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool Accept(char c) {
        if (Peek() != c || AtEnd()) return false;
        ++pos_;
        return true;
    }
    void SkipBlanks() {
        while (!AtEnd()) {
            const char c = text_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
            ++pos_;
        }
    }

    std::vector<Entry> Finish(std::vector<Entry> entries) {
        SkipBlanks();
        if (!AtEnd()) Fail("unexpected text after the closing '}'");
        return entries;
    }

    // A JSON text starting at the opening quote.
    std::string ReadString() {
        const std::size_t start = pos_;
        ++pos_; // opening quote
        for (;;) {
            if (AtEnd()) Fail(start, "a text in quotes is not closed");
            const char c = text_[pos_];
            if (c == '"') break;
            if (static_cast<unsigned char>(c) < 0x20) Fail("a control character in a text must be escaped");
            if (c == '\\') ++pos_; // the escaped character cannot close the text
            ++pos_;
        }
        ++pos_; // closing quote
        const std::string_view token = text_.substr(start, pos_ - start);
        try {
            return nlohmann::json::parse(token).get<std::string>();
        } catch (const nlohmann::json::parse_error& e) {
            // e.byte is the 1-based position in the token of the character that failed.
            const std::size_t inToken = e.byte > 0 ? e.byte - 1 : 0;
            Fail(start + std::min(inToken, token.size() - 1), "invalid text in quotes (bad escape or UTF-8)");
        } catch (const nlohmann::json::exception&) {
            Fail(start, "invalid text in quotes");
        }
    }

    Value ReadValue(const std::string& key) {
        if (AtEnd()) Fail("unexpected end of the file; expected the value of " + Log::Excerpt(key));
        const char c = Peek();
        if (c == '"') return ReadString();
        if (c == '{' || c == '[') {
            Fail("the value of " + Log::Excerpt(key) + " is " + (c == '{' ? "an object" : "an array") +
                 "; only texts, numbers and true/false are allowed (write a JSON document as a text)");
        }
        if (c == '-' || (c >= '0' && c <= '9')) return ReadNumber(key);
        if (ReadWord("true")) return true;
        if (ReadWord("false")) return false;
        if (ReadWord("null")) {
            Fail(pos_ - 4, "the value of " + Log::Excerpt(key) + " is null; only texts, numbers and true/false are allowed");
        }
        Fail("expected a value for " + Log::Excerpt(key) + " (a text in quotes, a number, true or false)");
    }

    bool ReadWord(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        const std::size_t after = pos_ + word.size();
        if (after < text_.size()) {
            const char next = text_[after];
            if ((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || (next >= '0' && next <= '9')) {
                return false;
            }
        }
        pos_ = after;
        return true;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // The JSON number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    Value ReadNumber(const std::string& key) {
        const std::size_t start = pos_;
        const std::string bad = "invalid number for " + Log::Excerpt(key);
        Accept('-');
        if (Accept('0')) {
            if (IsDigit(Peek())) Fail(bad + " (no leading zeros)");
        } else {
            if (!IsDigit(Peek())) Fail(bad);
            while (IsDigit(Peek())) ++pos_;
        }
        bool whole = true;
        if (Accept('.')) {
            whole = false;
            if (!IsDigit(Peek())) Fail(bad + " (digits must follow the point)");
            while (IsDigit(Peek())) ++pos_;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            whole = false;
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            if (!IsDigit(Peek())) Fail(bad + " (digits must follow the exponent)");
            while (IsDigit(Peek())) ++pos_;
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        if (whole) {
            std::int64_t integer = 0;
            const auto [end, error] = std::from_chars(first, last, integer);
            if (error == std::errc{} && end == last) return integer;
            // Too large for 64 bits: kept as a double, as JSON numbers are.
        }
        double number = 0;
        const auto [end, error] = std::from_chars(first, last, number, std::chars_format::general);
        if (error != std::errc{} || end != last || !std::isfinite(number)) {
            Fail(start, "the number for " + Log::Excerpt(key) + " is out of range");
        }
        return number;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

Error MakeError(std::string_view text, std::size_t offset, std::string message) {
    Error error;
    error.offset = std::min(offset, text.size());
    error.line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < error.offset; ++i) {
        if (text[i] == '\n') {
            ++error.line;
            lineStart = i + 1;
        }
    }
    error.column = error.offset - lineStart + 1;
    error.message = std::move(message);
    return error;
}

} // namespace

Result Parse(std::string_view text) {
    Result result;
    try {
        result.entries = Reader(text).ReadObject();
    } catch (const Failure& failure) {
        result.entries.clear();
        result.error = MakeError(text, failure.offset, failure.message);
    }
    return result;
}

} // namespace engine::flat_json
