// Scripted runs of the real game leave the analytics reports of what the player did in the
// JSON-lines files of the data folder: the first session, the court taps, an upgrade.

#include "tests/host/HeadlessGame.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

#include "core/data/AllMaps_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

std::string ReadAll(const std::filesystem::path& file) {
    // A file that cannot be opened reads as empty text, in which no search finds anything. The
    // search for the key below therefore only means something because Has also requires a line in
    // each of the same three files.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every line must be a JSON object with a time and a call.
std::vector<Json> Lines(const std::filesystem::path& file) {
    std::vector<Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // With exceptions off, a broken line becomes a discarded value, which is no object. The
        // check below then fails with the file and the line in its message, and reading goes on. A
        // missing file gives an empty list.
        Json parsed = Json::parse(line, nullptr, /*allow_exceptions=*/false);
        EXPECT_TRUE(parsed.is_object() && parsed.contains("time") && parsed.contains("call")) << file << ": " << line;
        lines.push_back(std::move(parsed));
    }
    return lines;
}

bool Has(const std::vector<Json>& lines, const char* member, const std::string& value) {
    for (const Json& line : lines)
        if (line.contains(member) && line[member] == value) return true;
    return false;
}

std::string Taps() {
    std::string script;
    // Twelve taps, from 2.0 to 7.5 s. A step of 0.5 is exact in binary, so no rounding adds or
    // drops one.
    for (double t = 2.0; t < 8.0; t += 0.5) script += std::to_string(t) + " tap 270 480\n";
    return script;
}

TEST(AnalyticsRun, AHeadlessRunRecordsTheFirstSessionAndNeverTheConsentKey) {
    qvtest::TempDir dir;
    const auto script = dir / "taps.script";
    // The temporary stream closes at the end of this statement, so the script is completely
    // written before the game starts.
    std::ofstream(script) << Taps();
    const std::string key = "consent-key-4f7e1d";
    setenv("QUORVALE_CONSENT_API_KEY", key.c_str(), 1);
    const auto run = qvtest::RunGame("--headless --seconds 9 --script " + script.string() + " --data-dir " +
                                     (dir / "data").string());
    // Unset before the first ASSERT, which returns from the test on failure and would leave the
    // variable to later tests in this process.
    unsetenv("QUORVALE_CONSENT_API_KEY");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto folder = dir / "data" / "analytics";
    const auto game = Lines(folder / "game_analytics.jsonl");
    const auto product = Lines(folder / "product_analytics.jsonl");
    const auto attribution = Lines(folder / "attribution.jsonl");
    EXPECT_TRUE(Has(game, "call", "initialise"));
    EXPECT_TRUE(Has(game, "event", "FirstLaunch"));
    EXPECT_TRUE(Has(attribution, "token", "qvfl01")) << "the first-launch token";
    EXPECT_TRUE(Has(product, "key", "players_in_court"));
    for (const char* file : {"game_analytics.jsonl", "product_analytics.jsonl", "attribution.jsonl"})
        EXPECT_EQ(ReadAll(folder / file).find(key), std::string::npos) << file;
    EXPECT_EQ(run.output.find(key), std::string::npos) << run.output;
}

TEST(AnalyticsRun, TapsAndACourtUpgradeAreReportedByEveryBackEnd) {
    qvtest::TempDir dir;
    engine::MemoryPreferenceStore store;
    // Declared before the game, which gets a pointer to it, and so destroyed after the game.
    engine::AnalyticsRecorders recorders(dir.Path());
    HeadlessGame game{store};
    game.analytics = &recorders;
    game.Create(engine::input::InputScript::Parse(Taps(), "taps"));
    game.StartUp();
    // 540 frames are nine seconds at 60 a second, which leaves time after the last tap at 7.5 s.
    for (int frame = 0; frame < 9 * 60; ++frame) game.Frame();

    // The floor button's request, as often as it takes to reach the part's next level.
    CurrencyManager_SO::Instance().AddCash(1e12);
    Map_SO* court = AllMaps_SO::Instance().Map_SOs().front();
    for (int press = 0; press < 200; ++press) {
        EventManager::UpgradeMap(court, MapUpgradeType::FLOOR);
        game.Frame();
    }
    // The recorders are still alive while their files are read, so what they hold has to be
    // written out first.
    recorders.Flush();
    const auto designs = Lines(dir.Path() / "game_analytics.jsonl");
    bool courtStats = false;
    for (const Json& line : designs)
        if (line.value("event", "").rfind("CourtStats:" + std::to_string(court->Id()) + ":", 0) == 0) courtStats = true;
    EXPECT_TRUE(courtStats) << "a CourtStats design event for the first court";
    EXPECT_TRUE(Has(designs, "event", "FirstLaunch"));
    const auto product = Lines(dir.Path() / "product_analytics.jsonl");
    EXPECT_TRUE(Has(product, "key", "players_in_court"));
}

// The store pressed open, closed and opened again: each show is a screen view, and the court view's
// bar, covered by the store and shown again when it closes, reports its own each time.
TEST(AnalyticsRun, EveryShowOfAPanelIsAScreenViewAlsoWhenItIsShownAgain) {
    qvtest::TempDir dir;
    const auto script = dir / "store.script";
    std::ofstream(script) << "2.0 press UI/UpperNavigationPanel/Bar/StoreButton\n"
                             "3.0 press UI/StorePanel/Content/CloseButton\n"
                             "4.0 press UI/UpperNavigationPanel/Bar/StoreButton\n"
                             "5.0 press UI/StorePanel/Content/CloseButton\n";
    setenv("QUORVALE_PRIVACY_REGION", "nonEu", 1); // no consent panel over the bars
    const auto run = qvtest::RunGame("--headless --seconds 6 --script " + script.string() + " --data-dir " +
                                     (dir / "data").string());
    unsetenv("QUORVALE_PRIVACY_REGION");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::vector<std::string> views;
    for (const Json& line : Lines(dir / "data" / "analytics" / "product_analytics.jsonl"))
        if (line.value("key", "") == "view") views.push_back(line.value("value", ""));
    // Only the last five views are compared, whatever start-up reported before them: with seven
    // views the first two are skipped. The min keeps the start within the list when there are
    // fewer than five, and the comparison then fails with the full list printed.
    const std::vector<std::string> sinceTheStart(views.end() - std::min<std::ptrdiff_t>(5, std::ssize(views)), views.end());
    // The first "main" is the view before any press; each of the four presses adds one more.
    EXPECT_EQ(sinceTheStart, (std::vector<std::string>{"main", "storepanel", "main", "storepanel", "main"}))
        << "every view: " << ::testing::PrintToString(views);
    // This goes over the whole list, so a bar reported under its own panel name during start-up
    // fails too.
    for (const std::string& view : views)
        EXPECT_TRUE(view != "uppernavigationpanel" && view != "playerlowernavigationpanel") << "an unreported screen: " << view;
}

} // namespace
