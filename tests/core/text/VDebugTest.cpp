#include "core/text/VDebug.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct CapturedLog {
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    engine::Log::Sink previous;
    CapturedLog() {
        previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            lines.emplace_back(level, std::string(text));
        });
    }
    ~CapturedLog() { engine::Log::SetSink(previous); }
};
} // namespace

TEST(VDebug, ForcedLinesCarryTheirPrefixAndValue) {
    CapturedLog log;
    VDebug::Log("Saving", std::optional<std::string>("slot 3"), true);
    VDebug::LogWarning("Queue", std::optional<std::string>(), true);
    VDebug::LogError("Broken", true);
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0].second, "VDebug Log: Saving: slot 3");
    EXPECT_EQ(log.lines[1].first, engine::LogLevel::Warning);
    EXPECT_EQ(log.lines[1].second, "VDebug Log: Queue: ");
    EXPECT_EQ(log.lines[2].first, engine::LogLevel::Error);
    EXPECT_EQ(log.lines[2].second, "VDebug Error: Broken");
}

TEST(VDebug, UnforcedLinesFollowDebugMode) {
    CapturedLog log;
    VDebug::LogError("quiet unless debug build");
#ifdef QV_DEBUG_OPTIONS
    EXPECT_EQ(log.lines.size(), 1u);
    VDebug::SetDebugModeEnable(false);
    VDebug::LogError("now quiet");
    VDebug::SetDebugModeEnable(true);
    EXPECT_EQ(log.lines.size(), 1u);
#else
    EXPECT_TRUE(log.lines.empty());
#endif
}
