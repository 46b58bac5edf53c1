#include "engine/core/Log.h"

#include <cstdio>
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

} // namespace engine
