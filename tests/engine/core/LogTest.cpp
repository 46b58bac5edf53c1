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

TEST(Log, AnExcerptOfAnOutsideTextIsCutQuotedAndCannotSteerTheTerminal) {
    struct Case {
        std::string text;
        std::size_t limit;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"plain", 120, "\"plain\""},
        {"red \x1B[31mALERT\x1B[0m", 120, "\"red \\x1B[31mALERT\\x1B[0m\""},
        {"two\nlines\r\tand a bell\a", 120, "\"two\\nlines\\r\\tand a bell\\x07\""},
        {"say \"hi\" \\ bye", 120, "\"say \\\"hi\\\" \\\\ bye\""},
        {std::string("nul\0and del\x7F", 12), 120, "\"nul\\x00and del\\x7F\""},
        {"csi \xC2\x9B" "2J and caf\xC3\xA9", 120, "\"csi \\xC2\\x9B2J and caf\xC3\xA9\""},
        {"abcdefghij", 4, "\"abcd\"... (10 bytes)"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::Log::Excerpt(c.text, c.limit), c.expected);

    const std::string huge(30'000'000, 'x');
    EXPECT_LT(engine::Log::Excerpt(huge).size(), 200u);
}
