/*
 * Plays scripted UI steps against a small canvas and checks both their effect and the exact
 * message when one fails. Play parses the text, builds a driver over the scene, event system and
 * named values, and advances it frame by frame until the time is up or a step throws. Presses go
 * through the event system, so a control that is covered is not clicked. The fixture's members are
 * built in order, the canvas before the controls placed on it.
 */
#include "../ui/UiTestSupport.h"

#include "engine/input/ScriptedUiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

#include <string>

namespace {

using engine::input::InputScript;
using engine::input::InputScriptError;
using engine::input::ScriptedUiDriver;
using engine::input::ScriptValues;

// A canvas with a button, a shade over the lower half of the screen that starts hidden, and a
// value "cash" the steps can read.
struct ScriptedUiDriverTest : uitest::UiFixture {
    engine::EventSystem events{scene};
    std::string clicks;
    double cash = 250;
    engine::GameObject& canvas = MakeCanvas("UI");
    engine::GameObject& buy = MakeImage("Buy", canvas, {100, 100}, {100, 50});
    // Lies over the whole of Buy, which spans 100 to 200 across and 100 to 150 up, so making it
    // active is enough to block a press.
    engine::GameObject& shade = MakeImage("Shade", canvas, {0, 0}, {540, 480});

    ScriptedUiDriverTest() {
        buy.AddComponent<engine::Button>().onClick.AddListener([this] { clicks += "Buy;"; });
        shade.SetActive(false);
    }

    ScriptValues Values() {
        // Hands over a function and not the number, so a step sees `cash` as it is when the step
        // is due.
        return {{"cash", [this] { return cash; }}};
    }

    // Plays the script at 60 frames a second for the given seconds; the message of the step that
    // failed, or "" when every step held.
    std::string Play(const std::string& text, double seconds = 2) {
        try {
            // Stands inside the try because parsing and building the driver can throw as well as
            // advancing it; Play returns the message in either case.
            ScriptedUiDriver driver(InputScript::Parse(text, "ui.script"), scene, events, Values());
            // The default of 2 seconds gives 120 frames. A step due later than that leaves the
            // driver unfinished, which Play reports as such.
            for (int frame = 0; frame < seconds * 60; ++frame) driver.Advance(1.0f / 60);
            return driver.finished() ? "" : "unfinished";
        } catch (const InputScriptError& e) {
            return e.what();
        }
    }
};

TEST_F(ScriptedUiDriverTest, APressClicksAShownControlAndFailsOnACoveredOrHiddenOne) {
    EXPECT_EQ(Play("0.1 press UI/Buy\n"), "");
    EXPECT_EQ(clicks, "Buy;");

    shade.SetActive(true);
    EXPECT_EQ(Play("# covered\n0.1 press UI/Buy\n"),
              "ui.script:2: press UI/Buy: the press landed elsewhere: something covers it or it takes no pointers");
    // The shade is still active, yet the message changes from covered to hidden: a control that is
    // not drawn fails for that reason first.
    canvas.GetComponent<engine::Canvas>()->SetEnabled(false);
    EXPECT_EQ(Play("0.1 press UI/Buy"), "ui.script:1: press UI/Buy: it is hidden");
    EXPECT_EQ(Play("0.1 press UI/Sell"), "ui.script:1: press UI/Sell: no UI control at that path");
    EXPECT_EQ(clicks, "Buy;");
}

TEST_F(ScriptedUiDriverTest, ShownMeansActiveInTheHierarchyAndDrawnByItsCanvas) {
    // A path with nothing at it passes as hidden. The same path expected to be shown fails, with a
    // message of its own.
    EXPECT_EQ(Play("0.1 expect UI/Buy shown\n0.1 expect UI/Shade hidden\n0.1 expect UI/Gone hidden"), "");
    EXPECT_EQ(Play("0.1 expect UI/Shade shown"), "ui.script:1: expect UI/Shade shown: it is hidden");
    EXPECT_EQ(Play("0.1 expect UI/Gone shown"), "ui.script:1: expect UI/Gone shown: nothing is at that path");
    EXPECT_EQ(Play("0.1 expect UI/Buy hidden"), "ui.script:1: expect UI/Buy hidden: it is shown");

    canvas.GetComponent<engine::Canvas>()->SetEnabled(false); // the nodes stay active
    EXPECT_EQ(Play("0.1 expect UI/Buy hidden\n0.1 expect UI hidden"), "");
}

TEST_F(ScriptedUiDriverTest, AnExpectationComparesTheNamedValueWhenItsTimeComes) {
    struct Case {
        const char* step;
        bool holds;
    };
    // `cash` is 250, so the cases sit on the limit and just beside it, which tells >= from > and
    // <= from <.
    const Case cases[] = {
        {">= 250", true}, {">= 251", false}, {"<= 250", true}, {"<= 249", false}, {"== 250", true},
        {"== 250.5", false}, {"> 249.5", true}, {"> 250", false}, {"< 250.5", true}, {"< 250", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(Play(std::string("1 expect cash ") + c.step),
                  c.holds ? "" : std::string("ui.script:1: expect cash ") + c.step + ": found 250");
    }

    // The value is read in the first frame ending at or after the step's time, not before.
    ScriptedUiDriver driver(InputScript::Parse("1 expect cash >= 300", "ui.script"), scene, events, Values());
    // 59 frames end at about 0.98 seconds with `cash` still at 250. Had the step been read by
    // then, it would have thrown; the 60th frame reaches 1 second and sees 300.
    for (int frame = 0; frame < 59; ++frame) driver.Advance(1.0f / 60);
    cash = 300;
    driver.Advance(1.0f / 60);
    EXPECT_TRUE(driver.finished());
}

TEST_F(ScriptedUiDriverTest, AnExpectationOnAValueNoOneNamedFailsBeforeTheRun) {
    // The bad step is due at 5 seconds, beyond the 2 that Play runs, so the error can only come
    // from a check made ahead. The press at 0.1 seconds must not have happened either.
    EXPECT_EQ(Play("0.1 press UI/Buy\n5 expect gold >= 1"), "ui.script:2: no value is named \"gold\" (known: cash)");
    EXPECT_EQ(clicks, "");
}

} // namespace
