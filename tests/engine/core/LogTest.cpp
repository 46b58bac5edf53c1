#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Log, SinkReceivesLinesAndCanBeRestored) {
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        lines.emplace_back(level, std::string(text));
    });
    engine::Log::Warning("low fuel");
    engine::Log::Error("out of fuel");
    engine::Log::SetSink(previous);
    engine::Log::Info("not captured");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, engine::LogLevel::Warning);
    EXPECT_EQ(lines[1].second, "out of fuel");
}
