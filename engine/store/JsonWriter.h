#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Writes compact JSON text onto the end of a string, value by value, with no document built in
// between: an object's members are Key then a value, an array's elements just values. Writing into
// a string that is cleared and reused allocates only when a text grows past what it held before.
// Numbers take their shortest form that reads back exactly; a double with no fraction keeps ".0",
// a float is written as the float it is (0.7f as 0.7); NaN and infinities, which JSON cannot hold,
// are written as null. A text that is not valid UTF-8 throws std::invalid_argument, so that no
// unreadable record is ever written. Nesting deeper than kMaxDepth throws std::length_error.
class JsonWriter {
public:
    static constexpr int kMaxDepth = 32;

    explicit JsonWriter(std::string& out) : out_(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);

    void Int(std::int64_t value);
    void Double(double value);
    void Float(float value);
    void Bool(bool value);
    void String(std::string_view text);
    void Null();

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);
    void Quoted(std::string_view text);

    std::string& out_;
    // Per open object or array: whether it has an element yet.
    std::array<bool, kMaxDepth> started_{};
    int depth_ = 0;
    bool afterKey_ = false;
};

} // namespace engine
