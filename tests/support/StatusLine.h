#pragma once

// The status line a headless run prints every second, read back by the tests that act at a moment
// of a run: "frame 61  session 1.0 s  cash 51.7 K  level 2 ..." -> the session time and the cash.

#include "economy/queries/CalculatorHelper_SO.h"

#include <algorithm>
#include <optional>
#include <string>

namespace qvtest {

struct StatusLine {
    double session = 0;
    double cash = 0;
};

inline std::optional<StatusLine> ReadStatusLine(const std::string& line) {
    const auto session = line.find("session "), cash = line.find("cash "), level = line.find("  level");
    if (session == std::string::npos || cash == std::string::npos || level == std::string::npos) return std::nullopt;
    std::string amount = line.substr(cash + 5, level - cash - 5);
    std::erase(amount, ' ');
    const auto value = CalculatorHelper_SO::ToNumber(amount);
    if (!value) return std::nullopt;
    return StatusLine{std::stod(line.substr(session + 8)), *value};
}

// Whether a line is a status line showing at least the given seconds of session.
inline bool ShowsSessionOf(const std::string& line, double seconds) {
    const auto status = ReadStatusLine(line);
    return status && status->session >= seconds;
}

} // namespace qvtest
