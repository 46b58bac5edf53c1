// The game's own answer to where the player is: with the region left to the device, a time zone in
// the consent law's area asks for consent at the first start, one outside it does not, and a device
// that names no place is asked as the law's area is; the setting still decides over the device.
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace {

// Sets an environment variable for the game started next, and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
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
        std::ofstream(script) << "2.0 expect UI/ConsentPanel " << (c.asked ? "shown" : "hidden") << "\n";
        const ScopedVariable region("QUORVALE_PRIVACY_REGION", c.region);
        const ScopedVariable zone("TZ", c.timeZone);
        const ScopedVariable locale("LC_ALL", c.locale);
        const qvtest::RunResult run = qvtest::RunGame("--headless --seconds 3 --script " + script.string() +
                                                      " --data-dir " + (dir / "data").string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("input script played to its end"), std::string::npos) << run.output;
    }
}

} // namespace
