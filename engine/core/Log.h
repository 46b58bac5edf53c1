#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log. Lines go to standard error unless a sink is installed (tests capture them).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink; an empty sink restores standard error. Returns the previous sink.
    static Sink SetSink(Sink sink);

    // A text from outside the program (saved, remote, read from a file) as it may go into a log
    // line: in double quotes, cut after limit bytes with its whole length named, and every control
    // character (C0, DEL, C1), quote and backslash escaped, so that it can neither flood the log
    // nor steer the terminal.
    static std::string Excerpt(std::string_view text, std::size_t limit = 120);
};

} // namespace engine
