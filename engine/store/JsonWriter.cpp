#include "engine/store/JsonWriter.h"

#include <charconv>
#include <cmath>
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

// The shortest text that reads back as value; whole numbers keep ".0", so that they read back as
// floating point; what JSON cannot hold is null.
template <typename Number>
void AppendShortest(std::string& out, Number value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char text[32];
    char* end = std::to_chars(text, text + sizeof text, value).ptr;
    out.append(text, end);
    if (std::string_view(text, static_cast<std::size_t>(end - text)).find_first_of(".e") == std::string_view::npos)
        out += ".0";
}

} // namespace

void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (depth_ > 0) {
        if (started_[static_cast<std::size_t>(depth_ - 1)]) out_ += ',';
        started_[static_cast<std::size_t>(depth_ - 1)] = true;
    }
}

void JsonWriter::Open(char bracket) {
    BeforeValue();
    if (depth_ == kMaxDepth) throw std::length_error("JSON nested deeper than the writer allows");
    started_[static_cast<std::size_t>(depth_++)] = false;
    out_ += bracket;
}

void JsonWriter::Close(char bracket) {
    if (depth_ == 0) throw std::logic_error("JSON closed more often than opened");
    --depth_;
    out_ += bracket;
}

void JsonWriter::BeginObject() { Open('{'); }
void JsonWriter::EndObject() { Close('}'); }
void JsonWriter::BeginArray() { Open('['); }
void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Key(std::string_view key) {
    BeforeValue();
    Quoted(key);
    out_ += ':';
    afterKey_ = true;
}

void JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    char text[24];
    out_.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

void JsonWriter::Double(double value) {
    BeforeValue();
    AppendShortest(out_, value);
}

void JsonWriter::Float(float value) {
    BeforeValue();
    AppendShortest(out_, value);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    Quoted(text);
}

void JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
}

void JsonWriter::Quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) {
            const std::size_t length = SequenceLength(text, i);
            if (length == 0) throw std::invalid_argument("text for JSON is not valid UTF-8");
            out_.append(text.data() + i, length);
            i += length;
            continue;
        }
        switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
            if (u < 0x20) {
                out_ += "\\u00";
                out_ += kHex[u >> 4];
                out_ += kHex[u & 0xF];
            } else {
                out_ += c;
            }
        }
        ++i;
    }
    out_ += '"';
}

} // namespace engine
