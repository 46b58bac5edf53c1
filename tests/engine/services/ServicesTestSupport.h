#pragma once

#include "tests/support/TempDir.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

// Helpers of the services tests.
namespace qvtest::services {

inline std::filesystem::path Fixture(std::string_view name) {
    return std::filesystem::path(QV_TEST_FIXTURES) / "services" / std::string(name);
}

// Captures the engine log for the scope and restores the previous sink after.
class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture() {
        previous_ = engine::Log::SetSink(
            [this](engine::LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
    }
    ~LogCapture() { engine::Log::SetSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    std::string All() const {
        std::string all;
        for (const auto& line : lines_) all += line.text + "\n";
        return all;
    }
    std::size_t Count(engine::LogLevel level) const {
        std::size_t count = 0;
        for (const auto& line : lines_) count += line.level == level ? 1 : 0;
        return count;
    }
    void Clear() { lines_.clear(); }

private:
    engine::Log::Sink previous_;
    std::vector<Line> lines_;
};

using ScratchDir = ::qvtest::TempDir;

// A fake environment for Settings: a map of variables, and the names that were asked for.
class FakeEnvironment {
public:
    FakeEnvironment() = default;
    FakeEnvironment(std::initializer_list<std::pair<const std::string, std::string>> variables)
        : variables_(variables) {}
    FakeEnvironment(const FakeEnvironment&) = delete;
    FakeEnvironment& operator=(const FakeEnvironment&) = delete;

    void Set(std::string name, std::string value) { variables_[std::move(name)] = std::move(value); }

    // The lookup function; it refers to this object, which must outlive the Settings using it.
    std::function<std::optional<std::string>(std::string_view)> Lookup() {
        return [this](std::string_view name) -> std::optional<std::string> {
            asked_.emplace_back(name);
            const auto it = variables_.find(std::string(name));
            if (it == variables_.end()) return std::nullopt;
            return it->second;
        };
    }
    const std::vector<std::string>& Asked() const { return asked_; }

private:
    std::map<std::string, std::string> variables_;
    std::vector<std::string> asked_;
};

} // namespace qvtest::services
