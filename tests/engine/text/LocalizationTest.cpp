#include "engine/text/Localization.h"

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LogCapture {
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    engine::Log::Sink previous;
    LogCapture() {
        previous = engine::Log::SetSink(
            [this](engine::LogLevel level, std::string_view text) { lines.emplace_back(level, std::string(text)); });
    }
    ~LogCapture() { engine::Log::SetSink(previous); }
};

engine::Localization English() {
    return engine::Localization("en", {{"GREETING", "Hello {Name}, you have {Count} coins"},
                                       {"TITLE", "Coach"},
                                       {"BRACES", "{Unknown} and {Name} {"}});
}

} // namespace

TEST(Localization, NamedParametersAreSubstituted) {
    const auto l10n = English();
    EXPECT_EQ(l10n.Translate("GREETING", {{"Name", "Ada"}, {"Count", "12"}}), "Hello Ada, you have 12 coins");
    // Unknown names and a lone brace stay; a value is not scanned again.
    EXPECT_EQ(l10n.Translate("BRACES", {{"Name", "{Name}"}}), "{Unknown} and {Name} {");
    // A value may be a key of its own when asked.
    const engine::Localization::Parameter title[] = {{"Name", "TITLE"}};
    EXPECT_EQ(l10n.Substitute("Hi {Name}", title, true), "Hi Coach");
    EXPECT_EQ(l10n.Substitute("Hi {Name}", title, false), "Hi TITLE");
    EXPECT_THROW(l10n.Translate("GREETING", {{"Name", "a"}, {"Name", "b"}}), std::invalid_argument);
}

TEST(Localization, MissingKeyGivesTheKeyAndWarnsOnce) {
    const auto l10n = English();
    LogCapture log;
    EXPECT_EQ(l10n.Translate("NOT_THERE"), "NOT_THERE");
    EXPECT_EQ(l10n.Translate("NOT_THERE"), "NOT_THERE");
    EXPECT_EQ(l10n.Translate("NOT_THERE", {{"X", "1"}}), "NOT_THERE");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, engine::LogLevel::Warning);
    EXPECT_NE(log.lines[0].second.find("NOT_THERE"), std::string::npos);
}

TEST(Localization, SetLanguageLoadsTheTableAndNotifies) {
    qvtest::TempDir dir;
    dir.Write("en.json", R"({"BASKET": "Basket"})");
    dir.Write("fr.json", R"({"BASKET": "Panier"})");
    engine::Localization l10n(dir.Path());
    int notices = 0;
    l10n.OnLanguageChanged.Subscribe(&notices, [&] { ++notices; });

    l10n.SetLanguage("en");
    EXPECT_EQ(l10n.Translate("BASKET"), "Basket");
    l10n.SetLanguage("fr");
    EXPECT_EQ(l10n.CurrentLanguage(), "fr");
    EXPECT_EQ(l10n.Translate("BASKET"), "Panier");
    EXPECT_EQ(notices, 2);
}

TEST(Localization, BadTablesFailAndKeepTheCurrentOne) {
    qvtest::TempDir dir;
    dir.Write("en.json", R"({"BASKET": "Basket"})");
    dir.Write("broken.json", "{\n  \"BASKET\": \"Panier\"\n  \"TITLE\": \"x\"\n}");
    dir.Write("number.json", R"({"BASKET": 3})");
    engine::Localization l10n(dir.Path());
    l10n.SetLanguage("en");
    int notices = 0;
    l10n.OnLanguageChanged.Subscribe(&notices, [&] { ++notices; });

    try {
        l10n.SetLanguage("broken");
        FAIL() << "a malformed table loaded";
    } catch (const engine::LocalizationError& e) {
        EXPECT_EQ(e.Path(), dir / "broken.json");
        EXPECT_EQ(e.Line(), 3u);
        EXPECT_NE(std::string(e.what()).find((dir / "broken.json").string()), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos);
    }
    EXPECT_THROW(l10n.SetLanguage("number"), engine::LocalizationError);
    EXPECT_THROW(l10n.SetLanguage("missing"), engine::LocalizationError);
    EXPECT_THROW(l10n.SetLanguage("../en"), std::invalid_argument);
    EXPECT_EQ(l10n.CurrentLanguage(), "en");
    EXPECT_EQ(l10n.Translate("BASKET"), "Basket");
    EXPECT_EQ(notices, 0);
}
