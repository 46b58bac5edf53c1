/*
 * Builds one JSON object piece by piece in a fixed array, every byte passing through Raw, which
 * stops taking text at the first piece that does not fit. ValueStart runs before each key and each
 * value and places the comma, judging by whether a key was just written and whether the innermost
 * open object already has a member. Begin resets all of this, so a reused line must start with it.
 */
#include "engine/services/JsonLine.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {

void JsonLine::Begin() {
    size_ = 0;
    overflowed_ = false;
    depth_ = 0;
    afterKey_ = false;
    BeginObject();
}

void JsonLine::End() {
    while (depth_ > 0) EndObject();
}

void JsonLine::Raw(std::string_view text) {
    if (overflowed_) return;
    // size_ never exceeds kCapacity, so the subtraction cannot wrap. A piece goes in whole or not
    // at all: with 1020 bytes held, a piece of five sets overflowed_ and copies nothing.
    if (text.size() > kCapacity - size_) {
        overflowed_ = true;
        return;
    }
    for (char c : text) data_[size_++] = c;
}

// A member's value follows its key; an object's first member needs no comma.
void JsonLine::ValueStart() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // An object's first key finds the flag false and only sets it; the second finds it true and
    // writes the comma.
    if (depth_ > 0 && needsComma_[depth_ - 1]) Raw(",");
    if (depth_ > 0) needsComma_[depth_ - 1] = true;
}

void JsonLine::BeginKey() {
    ValueStart();
    Raw("\"");
}

void JsonLine::EndKey() {
    Raw("\":");
    afterKey_ = true;
}

void JsonLine::Key(std::string_view name) {
    BeginKey();
    AppendText(name);
    EndKey();
}

void JsonLine::BeginText() {
    ValueStart();
    Raw("\"");
}

void JsonLine::AppendText(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Bytes from 0x80 up count as plain, so UTF-8 sequences pass through unchanged.
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        Raw(text.substr(plainFrom, i - plainFrom));
        plainFrom = i + 1;
        switch (c) {
        case '"': Raw("\\\""); break;
        case '\\': Raw("\\\\"); break;
        case '\n': Raw("\\n"); break;
        case '\r': Raw("\\r"); break;
        case '\t': Raw("\\t"); break;
        default: {
            const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
            Raw(std::string_view(escape, sizeof escape));
        }
        }
    }
    Raw(text.substr(plainFrom));
}

void JsonLine::EndText() { Raw("\""); }

void JsonLine::Text(std::string_view text) {
    BeginText();
    AppendText(text);
    EndText();
}

void JsonLine::Integer(std::int64_t value) {
    ValueStart();
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Raw(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

template <typename T>
void JsonLine::WriteReal(T value) {
    ValueStart();
    if (!std::isfinite(value)) {
        Raw("null");
        return;
    }
    char digits[40];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const std::string_view written(digits, static_cast<std::size_t>(end - digits));
    Raw(written);
    // Shortest form writes 3.0 as "3", which gets ".0" here; "1e+30" already shows its kind.
    if (written.find_first_of(".e") == std::string_view::npos) Raw(".0");
}

void JsonLine::Number(double value) { WriteReal(value); }
void JsonLine::Number(float value) { WriteReal(value); }

void JsonLine::Bool(bool value) {
    ValueStart();
    Raw(value ? "true" : "false");
}

void JsonLine::BeginObject() {
    ValueStart();
    // Depth stays as it is, but the line is already marked overflowed, so unbalanced closes write
    // nothing.
    if (depth_ == kMaxDepth) {
        overflowed_ = true;
        return;
    }
    Raw("{");
    needsComma_[depth_++] = false;
}

void JsonLine::EndObject() {
    if (depth_ == 0) return;
    --depth_;
    Raw("}");
}

} // namespace engine
