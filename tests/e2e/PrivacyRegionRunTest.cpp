// The game's own answer to where the player is: with the region left to the device, a time zone in
// the consent law's area asks for consent at the first start, one outside it does not, and a device
// that names no place is asked as the law's area is; the setting still decides over the device.
// Without a window nobody can answer, so a run that would ask plays on with consent unanswered.
#include "core/save/SaveManager.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "tests/support/GameProcess.h"
#include "tests/support/RunGame.h"
#include "tests/support/StatusLine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

constexpr const char* kUnanswered = "playing with consent unanswered";

// Sets (or, given none, unsets) an environment variable for the game started next, and puts the old
// value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct Case {
    const char* region;
    const char* timeZone;
    const char* locale;
    bool asked;
};

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(PrivacyRegionRun, TheDeviceSaysWhetherTheFirstStartAsksUnlessTheSettingDecides) {
    const Case cases[] = {
        {"auto", "Europe/Madrid", "en_US.UTF-8", true},
        {"auto", "America/Chicago", "de_DE.UTF-8", false},
        {"auto", "UTC", "C.UTF-8", true}, // nothing known: asked, as in the law's area
        {"nonEu", "Europe/Madrid", "es_ES.UTF-8", false},
        {"eu", "America/Chicago", "en_US.UTF-8", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.region) + " " + c.timeZone + " " + c.locale);
        qvtest::TempDir dir;
        const auto script = dir / "consent.script";
        // headless: the panel never stands in the way; the log says when it would have asked
        std::ofstream(script) << "2.0 expect UI/ConsentPanel hidden\n";
        const ScopedVariable region("QUORVALE_PRIVACY_REGION", c.region);
        const ScopedVariable zone("TZ", c.timeZone);
        const ScopedVariable locale("LC_ALL", c.locale);
        const qvtest::RunResult run = qvtest::RunGame("--headless --seconds 3 --script " + script.string() +
                                                      " --data-dir " + (dir / "data").string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("input script played to its end"), std::string::npos) << run.output;
        EXPECT_EQ(Count(run.output, kUnanswered), c.asked ? 1u : 0u) << run.output;
    }
}

// A machine that names no region, with no setting: the headless run plays as any other does (its
// taps score and pay) instead of standing still behind a panel nobody can see, says once why it was
// not asked, and keeps nothing that would stop a later start in the window from asking.
TEST(PrivacyRegionRun, AHeadlessRunOnAMachineThatNamesNoRegionPlaysAndEarns) {
    qvtest::TempDir dir;
    std::string taps;
    for (int t = 2; t < 30; ++t) taps += std::to_string(t) + " tap 270 480\n";
    const auto script = dir.Write("taps.script", taps);
    const ScopedVariable region("QUORVALE_PRIVACY_REGION", nullptr);
    const ScopedVariable zone("TZ", "UTC");
    const ScopedVariable locale("LC_ALL", "C.UTF-8");
    std::vector<qvtest::StatusLine> shown;
    qvtest::GameProcess game({"--headless", "--seconds", "35", "--fixed-dt", "0.05", "--data-dir",
                              (dir / "data").string(), "--script", script.string()});
    while (const auto line = game.ReadLine())
        if (const auto status = qvtest::ReadStatusLine(*line)) shown.push_back(*status);
    const int status = game.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << game.output();
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ASSERT_FALSE(shown.empty()) << game.output();
    EXPECT_GT(shown.back().session, 30.0) << "the game's time runs at its full pace";
    EXPECT_GT(shown.back().cash, 0.0) << game.output();
    EXPECT_EQ(Count(game.output(), kUnanswered), 1u) << game.output();
    engine::SqlitePreferenceStore store(dir / "data" / "preferences.db");
    const auto global = nlohmann::json::parse(store.GetString(SaveManager::GlobalDataKey, "{}"));
    EXPECT_EQ(global.value("30", -1), 0) << "the consent stays unknown, so a start in the window asks";
    EXPECT_EQ(global.value("31", -1), 0) << "no consent record counts as written";
}

} // namespace
