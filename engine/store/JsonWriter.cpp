#include "engine/store/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

// The length of the UTF-8 sequence that starts at text[i], or 0 when it is not a valid one
// (overlong forms, surrogates and code points past U+10FFFF included).
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    std::uint32_t point = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        point = (point << 6) | (byte(i + k) & 0x3F);
    }
    if ((length == 3 && (point < 0x800 || (point >= 0xD800 && point <= 0xDFFF))) ||
        (length == 4 && (point < 0x10000 || point > 0x10FFFF)))
        return 0;
    return length;
}

} // namespace

void JsonWriter::Grow(std::size_t n) { out_.resize(std::max(out_.size() * 2, used_ + n + 256)); }

void JsonWriter::Put(std::string_view text) {
    std::memcpy(Room(text.size()), text.data(), text.size());
    used_ += text.size();
}

void JsonWriter::Open(char bracket) {
    BeforeValue();
    if (depth_ == kMaxDepth) throw std::length_error("JSON nested deeper than the writer allows");
    started_[static_cast<std::size_t>(depth_++)] = false;
    Put(bracket);
}

void JsonWriter::Close(char bracket) {
    if (depth_ == 0) throw std::logic_error("JSON closed more often than opened");
    --depth_;
    Put(bracket);
}

void JsonWriter::BeginObject() { Open('{'); }
void JsonWriter::EndObject() { Close('}'); }
void JsonWriter::BeginArray() { Open('['); }
void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::AnyKey(std::string_view key) {
    BeforeValue();
    Quoted(key);
    Put(':');
}

// The shortest text that reads back as value; whole numbers keep ".0", so that they read back as
// floating point.
template <typename Number>
void JsonWriter::Shortest(Number value) {
    if (std::isnan(value)) throw NotANumber();
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<Number>::max(), value);
    BeforeValue();
    char* const start = Room(34);
    char* end = std::to_chars(start, start + 32, value).ptr;
    if (std::find_if(start, end, [](char c) { return c == '.' || c == 'e'; }) == end) {
        *end++ = '.';
        *end++ = '0';
    }
    used_ += static_cast<std::size_t>(end - start);
}

void JsonWriter::Double(double value) { Shortest(value); }
void JsonWriter::Float(float value) { Shortest(value); }

void JsonWriter::Bool(bool value) {
    BeforeValue();
    Put(value ? std::string_view("true") : std::string_view("false"));
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    Quoted(text);
}

void JsonWriter::Written(std::string_view json) {
    BeforeValue();
    Put(json);
}

void JsonWriter::Null() {
    BeforeValue();
    Put("null");
}

void JsonWriter::Quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    Put('"');
    std::size_t plain = 0; // start of the run of characters that go as they are
    for (std::size_t i = 0; i < text.size();) {
        const auto u = static_cast<unsigned char>(text[i]);
        if (IsPlain(text[i])) {
            ++i;
            continue;
        }
        if (u >= 0x80) {
            const std::size_t length = SequenceLength(text, i);
            if (length == 0) throw std::invalid_argument("text for JSON is not valid UTF-8");
            i += length;
            continue;
        }
        Put(text.substr(plain, i - plain));
        switch (u) {
        case '"': Put("\\\""); break;
        case '\\': Put("\\\\"); break;
        case '\b': Put("\\b"); break;
        case '\f': Put("\\f"); break;
        case '\n': Put("\\n"); break;
        case '\r': Put("\\r"); break;
        case '\t': Put("\\t"); break;
        default:
            Put("\\u00");
            Put(kHex[u >> 4]);
            Put(kHex[u & 0xF]);
        }
        plain = ++i;
    }
    Put(text.substr(plain));
    Put('"');
}

} // namespace engine
