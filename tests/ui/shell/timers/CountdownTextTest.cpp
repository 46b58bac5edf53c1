/*
 * Drives a countdown text by hand and checks which pair of units it shows, when it rewrites them
 * and when it leaves them alone. Start sets the fake counter and hands it to the setter, which
 * writes its texts at once. Run then lowers the counter and ticks the setter by the same step, so
 * the time left and the time gathered move together. A test that starts another countdown clears
 * the setter first.
 */
#include "ui/shell/timers/CounterTimeTextSetter.h"

#include "core/bootstrap/ICounter.h"
#include "core/data/ValueCells.h"
#include "core/text/StringHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Nothing here stops at zero, so a run past the end hands the setter a negative time.
struct FakeCounter : ICounter {
    double seconds = 0;
    engine::TimeSpan RemainingTimeByTimeSpan() const override { return engine::TimeSpan::FromSeconds(seconds); }
    float RemainingTimeByFloat() const override { return static_cast<float>(seconds); }
};

// A countdown text on four labels, driven by a counter that runs down with the ticks.
struct CountdownText : ::testing::Test {
    engine::Scene scene;
    // Member order matters: the scene makes this node, and the labels are created under it.
    engine::GameObject& node = scene.CreateGameObject("Countdown");
    engine::Text* first = &scene.CreateGameObject("First", &node).AddComponent<engine::Text>();
    engine::Text* second = &scene.CreateGameObject("Second", &node).AddComponent<engine::Text>();
    engine::Text* firstUnit = &scene.CreateGameObject("FirstUnit", &node).AddComponent<engine::Text>();
    engine::Text* secondUnit = &scene.CreateGameObject("SecondUnit", &node).AddComponent<engine::Text>();
    CounterTimeTextSetter& setter = node.AddComponent<CounterTimeTextSetter>();
    FakeCounter counter;

    CountdownText() {
        auto& texts = setter.TimerTextElements();
        texts.firstTimeText = first;
        texts.secondTimeText = second;
        texts.firstUnitText = firstUnit;
        texts.secondUnitText = secondUnit;
    }
    // Without a visibility variable the texts follow the time; with one, they wait while its value
    // is false.
    void Start(double seconds, const BoolVariable* visibility = nullptr) {
        counter.seconds = seconds;
        setter.Init(&counter, visibility, false);
    }
    void Run(double seconds, float step = 0.1f) {
        // The small slack keeps a rounding error in the summed steps from adding one step too
        // many.
        for (double t = 0; t < seconds - 1e-6; t += step) {
            counter.seconds -= step;
            setter.Tick(step);
        }
    }
    std::string Shown() const {
        return first->text() + " " + firstUnit->text() + " " + second->text() + " " + secondUnit->text();
    }
    static std::string Reads(const char* a, const std::string& aUnit, const char* b, const std::string& bUnit) {
        return std::string(a) + " " + aUnit + " " + b + " " + bUnit;
    }
};

TEST_F(CountdownText, ThePairOfUnitsFollowsTheRemainingTimeWithExactHoursAndDaysInTheLargerPair) {
    const std::string& day = StringHelper::DayLocalizedString();
    const std::string& hour = StringHelper::HourLocalizedString();
    const std::string& minute = StringHelper::MinuteLocalizedString();
    const std::string& sec = StringHelper::SecondLocalizedString();
    struct Case {
        double seconds;
        std::string shown;
    };
    const Case cases[] = {
        {59, Reads("00", minute, "59", sec)},
        {59 * 60 + 30, Reads("59", minute, "30", sec)},
        {3600, Reads("01", hour, "00", minute)},
        {3599, Reads("59", minute, "59", sec)},
        {86400, Reads("01", day, "00", hour)},
        {86399, Reads("23", hour, "59", minute)},
        {2 * 86400 + 5 * 3600 + 3 * 60, Reads("02", day, "05", hour)},
        {0, Reads("00", minute, "00", sec)},
    };
    // Units below the shown pair are cut, not rounded: 86399 s is 23 h 59 min 59 s and reads 23
    // and 59.
    for (const Case& c : cases) {
        // The extra hundredth keeps a whole second from falling just short and reading one lower.
        Start(c.seconds + 0.01);
        EXPECT_EQ(Shown(), c.shown) << c.seconds << " s";
        setter.Clear(); // the next Init holds a counter anew
    }
}

TEST_F(CountdownText, SecondsAreRewrittenEverySecondLargerUnitsEveryMinuteAndAPairRollsOverByItself) {
    Start(59 * 60 + 30.05);
    Run(1, 0.25f);
    EXPECT_EQ(second->text(), "30") << "not before a whole second";
    // The fifth tick brings the gathered time to 1.25 s. From 59 min 30.05 s that leaves 59 min
    // 28.8 s, so the text goes from 30 straight to 28.
    Run(0.25, 0.25f);
    EXPECT_EQ(second->text(), "28") << "seconds show, rewritten each second";

    setter.Clear();
    Start(3600 + 20.5); // hours and minutes
    EXPECT_EQ(setter.CurrentSmallestUnit(), SmallestUnitInTime::Minute);
    // 3620.5 s less 85 s is 3535.5 s, or 58 min 55.5 s. The run is longer than a minute, so a pair
    // rewritten only each minute still gets its turn, with no new Init.
    Run(85);
    EXPECT_EQ(setter.CurrentSmallestUnit(), SmallestUnitInTime::Second) << "once below an hour";
    EXPECT_EQ(first->text() + second->text(), "5855") << "58 min 55 s left";
}

TEST_F(CountdownText, AFinishedOrFrozenTimeNeverShowsANegativeOrMovingTime) {
    Start(1.5);
    // The run goes 2.5 s beyond the end.
    Run(4);
    EXPECT_LT(counter.seconds, 0);
    EXPECT_EQ(first->text() + second->text(), "0000") << "the last text stays; nothing negative is written";

    setter.SetFreeze(engine::TimeSpan::FromSeconds(90));
    setter.Disable();
    // The counter goes on falling during these ticks, while the text has to keep 90 s as 01 and
    // 30.
    Run(5);
    EXPECT_EQ(first->text() + second->text(), "0130") << "frozen at a fixed time";
}

TEST_F(CountdownText, AHiddenPanelKeepsItsTextAndCatchesUpAtOnceWhenShown) {
    BoolVariable visible{false};
    Start(50.05, &visible);
    Run(3);
    EXPECT_EQ(second->text(), "50") << "not rewritten while hidden";
    visible.SetValue(true);
    // 50.05 s less the 3 hidden seconds and this hundredth is 47.04 s. The tick itself is far too
    // short to bring a rewrite, so the hidden ticks must have been counted.
    counter.seconds -= 0.01;
    setter.Tick(0.01f);
    EXPECT_EQ(second->text(), "47") << "the time gathered while hidden refreshes at the next tick";
}

} // namespace
