#include "engine/core/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace engine {

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    }
    return "";
}
} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

std::string Log::Excerpt(std::string_view text, std::size_t limit) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto escapeByte = [](std::string& out, unsigned char byte) {
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    };
    const std::string_view shown = text.substr(0, limit);
    std::string out = "\"";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto byte = static_cast<unsigned char>(shown[i]);
        const bool c1 = byte == 0xC2 && i + 1 < shown.size() && static_cast<unsigned char>(shown[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(shown[i + 1]) <= 0x9F; // U+0080 to U+009F in UTF-8
        if (c1) {
            escapeByte(out, byte);
            escapeByte(out, static_cast<unsigned char>(shown[++i]));
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte < 0x20 || byte == 0x7F) {
            escapeByte(out, byte);
        } else {
            out += static_cast<char>(byte);
        }
    }
    out += '"';
    if (text.size() > shown.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

} // namespace engine
