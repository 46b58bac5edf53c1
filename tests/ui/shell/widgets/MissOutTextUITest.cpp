/*
 * Checks a countdown that holds back a claim button: the text at each second, the release at the
 * end, a restart midway and the case where ads are bought off. StartCount changes text and button
 * at once; the seconds after that pass only through the loop, which Run steps by tenths while
 * noting what changes.
 */
#include "tests/engine/ui/UiTestSupport.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "engine/core/Loop.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/shell/widgets/MissOutTextUI.h"

#include <string>
#include <vector>

namespace {

// Outlives every scene's texts, which keep listening to it.
engine::Localization& Words() {
    // The seconds left take the place of {Time}; the second entry is the text once the count is
    // over.
    static engine::Localization words{"en", {{"MISS_OUT_IN", "Plain claim in {Time} s"}, {"MISS_OUT", "Miss out"}}};
    return words;
}

// A claim button under its countdown text, on a loop that runs the one-second waits.
struct MissOutTextUITest : uitest::UiFixture {
    // The loop's own clock stands still at 0, so the waits advance by the step given to each
    // frame.
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::GameObject& popup = MakeCanvas("Popup");
    engine::Button& claim = MakeImage("Claim", popup, {0, 0}, {50, 50}).AddComponent<engine::Button>();
    engine::Text& text = MakeNode("MissOut", popup, {0, 60}, {200, 30}).AddComponent<engine::Text>();
    MissOutTextUI& missOut = popup.AddComponent<MissOutTextUI>();

    MissOutTextUITest() {
        text.SetLocalization(Words());
        missOut.textField = &text;
        missOut.buttonToEnable = &claim;
        missOut.countFrom = 3;
    }
    // The flag lives in a shared holder and would otherwise stay set for later tests.
    ~MissOutTextUITest() override { GlobalVariablesHolder_SO::Instance().isNoAdsBought.SetValue(false); }
    // The text and the button's state after each tenth of a second.
    std::vector<std::string> Run(double seconds) {
        std::vector<std::string> seen;
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            loop.RunFrame(0.1f);
            const std::string now = text.text() + (claim.interactable ? " (on)" : " (off)");
            // Only changes are kept, so the 35 frames of a 3.5 s run come down to four entries.
            if (seen.empty() || seen.back() != now) seen.push_back(now);
        }
        return seen;
    }
};

TEST_F(MissOutTextUITest, TheButtonWaitsWhileTheSecondsAreCountedDown) {
    missOut.StartCount();
    EXPECT_FALSE(claim.interactable) << "held back from the start";
    EXPECT_EQ(text.text(), "Plain claim in 3 s");
    EXPECT_EQ(Run(3.5), (std::vector<std::string>{"Plain claim in 3 s (off)", "Plain claim in 2 s (off)",
                                                   "Plain claim in 1 s (off)", "Miss out (on)"}));
    EXPECT_FALSE(missOut.IsCounting());
}

TEST_F(MissOutTextUITest, AStartDuringTheCountBeginsAgainFromTheTop) {
    missOut.StartCount();
    Run(1.5);
    missOut.StartCount();
    EXPECT_EQ(text.text(), "Plain claim in 3 s");
    // The first count would have ended 1.5 s after the restart and the second ends after 3 s. At
    // 2.5 s the button is therefore still off only if the first count was dropped.
    Run(2.5);
    EXPECT_FALSE(claim.interactable) << "the first count's end does not free the button";
    Run(1);
    EXPECT_TRUE(claim.interactable);
}

TEST_F(MissOutTextUITest, WithTheAdsRemovedNothingIsHeldBack) {
    GlobalVariablesHolder_SO::Instance().isNoAdsBought.SetValue(true);
    missOut.StartCount();
    EXPECT_TRUE(claim.interactable);
    EXPECT_EQ(text.text(), "");
    EXPECT_FALSE(missOut.IsCounting());
}

} // namespace
