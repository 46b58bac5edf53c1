/*
 * Drives booster timers first on their own, then through a headless game in which a use raised on
 * EventManager starts an active timer and a cooldown. Frames move both on, and a sweep about once
 * a second raises the end events, which EventLog records as text so that their order can be
 * compared. The restart tests run two games one after the other on a single preference store, so
 * the second one restores what the first one flushed. Cards, courts and timer lists are reached
 * through shared instances, so a test sets the values it relies on before it uses a booster.
 */
#include "tests/host/HeadlessGame.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "core/data/BoosterTimer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Tick sets the flag once the elapsed time reaches the lifetime, here at 0.6 + 0.4 = 1.0. A tick
// after that adds nothing, so the 5 s leave ElapsedTime at 1.0.
TEST(BoosterTimer, MarksItselfExpiredAtItsLifetimeAndThenStopsCounting) {
    GlobalBoosterTimer timer(8, 1.0f);
    timer.Tick(0.6f);
    EXPECT_FALSE(timer.IsTimeExpired);
    timer.Tick(0.4f);
    EXPECT_TRUE(timer.IsTimeExpired);
    timer.Tick(5.0f);
    EXPECT_FLOAT_EQ(timer.ElapsedTime, 1.0f);

    // Offline time may carry a timer past its lifetime and is not clamped: 10 - 12.5 leaves -2.5
    // s. Code that asks about expiry before the next Tick must use CheckIsTimeExpired, as the flag
    // is still false then.
    MapBoosterTimer away(2, 5, 10.0f);
    away.AddOfflineTime(12.5);
    EXPECT_TRUE(away.CheckIsTimeExpired()) << "expiry is read from the times";
    EXPECT_FALSE(away.IsTimeExpired) << "the flag is Tick's";
    EXPECT_FLOAT_EQ(away.RemainingTimeByFloat(), -2.5f);
}

TEST(BoosterTimer, EverySavedKindComesBackAsItsOwnKind) {
    // One row per timer kind, with different ids, flags and times, so that a field that is dropped
    // or swapped shows up. The rows cover a timer part way through (30.5 of 120 s), one that has
    // run out and one that has just begun.
    const std::vector<BoosterTimerProperties> cases = {
        {BoosterTimerType::MapBoosterTimer, 3, false, 5, 120, 30.5f},
        {BoosterTimerType::PlayerBoosterTimer, 41, true, 7, 120, 120},
        {BoosterTimerType::GlobalBoosterTimer, 0, false, 8, 300, 0},
    };
    for (const auto& saved : cases) {
        // The rows share the same expectation lines, so the trace tells which kind failed.
        SCOPED_TRACE(static_cast<int>(saved.TimerType));
        // FromSaved picks the class from TimerType. Asking the new object for its own type shows
        // which class was built, and SavedValues must then give the same fields back.
        const auto timer = BoosterTimer::FromSaved(saved);
        EXPECT_EQ(timer->TimerType(), saved.TimerType);
        const BoosterTimerProperties back = timer->SavedValues();
        EXPECT_EQ(back.Id, saved.Id);
        EXPECT_EQ(back.IsTimeExpired, saved.IsTimeExpired);
        EXPECT_EQ(back.BoosterId, saved.BoosterId);
        EXPECT_FLOAT_EQ(back.Lifetime, saved.Lifetime);
        EXPECT_FLOAT_EQ(back.ElapsedTime, saved.ElapsedTime);
    }
}

// The booster events as they are raised, one line each.
struct EventLog {
    std::vector<std::string> lines;
    EventLog() {
        // The log's own address is the key for each subscription, and the handlers capture it too.
        // A log therefore records from its construction on: one made after a use does not hold
        // that use's start events.
        EventManager::OnBoosterStarted.Subscribe(this, [this](Card_Booster_SO* c) { Add("started " + std::to_string(c->id)); });
        EventManager::OnBoosterEnded.Subscribe(this, [this](Card_Booster_SO* c) { Add("ended " + std::to_string(c->id)); });
        EventManager::OnGlobalBoosterStarted.Subscribe(this, [this](Card_Booster_SO*) { Add("global started"); });
        // This event carries no card, so the line can't tell which booster ended; the "ended" line
        // with the id does that.
        EventManager::OnGlobalBoosterEnded.Subscribe(this, [this] { Add("global ended"); });
        EventManager::OnMapBoosterStarted.Subscribe(this, [this](Card_Booster_SO*, Map_SO* m) { Add("court started " + std::to_string(m->id)); });
        EventManager::OnMapBoosterEnded.Subscribe(this, [this](Map_SO* m) { Add("court ended " + std::to_string(m->id)); });
        EventManager::OnPlayerBoosterEnded.Subscribe(this, [this](Card_Player_SO* p) { Add("player ended " + std::to_string(p->id)); });
        EventManager::OnBoosterCooldownEnded.Subscribe(this, [this] { Add("cooldown ended"); });
    }
    // Each subscription made in the constructor has to be removed here. A handler left behind
    // would write into a destroyed log when a later test raises the event.
    ~EventLog() {
        EventManager::OnBoosterStarted.Unsubscribe(this);
        EventManager::OnBoosterEnded.Unsubscribe(this);
        EventManager::OnGlobalBoosterStarted.Unsubscribe(this);
        EventManager::OnGlobalBoosterEnded.Unsubscribe(this);
        EventManager::OnMapBoosterStarted.Unsubscribe(this);
        EventManager::OnMapBoosterEnded.Unsubscribe(this);
        EventManager::OnPlayerBoosterEnded.Unsubscribe(this);
        EventManager::OnBoosterCooldownEnded.Unsubscribe(this);
    }
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // Hands over the lines and leaves the log empty, so each check sees what was raised since the
    // one before.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Returns the shared card itself, not a copy, so values set on it are the ones the game works
// with. An unknown id throws, which fails the test at once.
Card_Booster_SO& Booster(int id) {
    for (Card_Booster_SO* card : AllBoosterCards_SO::Instance().BoosterCards())
        if (card->id == id) return *card;
    throw std::out_of_range("no booster card " + std::to_string(id));
}

// Takes a position in the map list, not a map id. Events carry the id, so expected lines are built
// from Court(0).id; a position outside the list throws.
Map_SO& Court(int index) { return *AllMaps_SO::Instance().Map_SOs().at(index); }

constexpr int kAdsInCourt = 1, kCheerleader = 5, kEnergyDrink = 7, kIncome = 8;

// Booster cards with short times and cards in hand, in a started game.
class BoosterGameTest : public ::testing::Test {
protected:
    // Declared before the game so that it is destroyed after it: members go in reverse order, and
    // the game saves into this store.
    engine::MemoryPreferenceStore store;
    std::unique_ptr<HeadlessGame> game = std::make_unique<HeadlessGame>(store);

    void SetUp() override { game->StartUp(); }
    // Runs after the test body's locals are gone, so an EventLog in a test no longer listens when
    // the game quits.
    void TearDown() override {
        if (game->host) game->host->Quit();
    }

    // Call this before the use, so the timers start with these times. The default count of 3
    // leaves 2 after one use, which the tests check.
    static Card_Booster_SO& Card(int id, float active, float cooldown, int count = 3) {
        Card_Booster_SO& card = Booster(id);
        card.activeTime.SetValue(active);
        card.cooldownTime.SetValue(cooldown);
        card.cardCount.SetValue(count);
        return card;
    }
    // The global lists are the live timer lists.
    static GlobalVariablesHolder_SO& Timers() { return GlobalVariablesHolder_SO::Instance(); }
    // Steps whole frames until the time is reached: 9.5 s at 0.5 gives 19 frames. The small margin
    // keeps a rounding error in the sum from adding one frame more.
    void Run(double seconds, float dt) {
        for (double t = 0; t < seconds - 1e-6; t += dt) game->Frame(dt);
    }
    // Reads what has been flushed, not what is merely set. A key that was never flushed parses as
    // an empty object, so the size check fails instead of the parser throwing.
    json Flushed(std::string_view key) const { return json::parse(store.GetFlushedString(key, "{}")); }
};

TEST_F(BoosterGameTest, AUseTakesACardSavesBothTimersAtOnceAndEndsOnTime) {
    Card_Booster_SO& income = Card(kIncome, 10, 30);
    EventLog log;
    EventManager::UseGlobalBooster(&income);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"global started", "started 8"}));
    EXPECT_EQ(income.cardCount.Value(), 2);
    ASSERT_NE(income.GetActiveBoosterTimer(), nullptr);
    EXPECT_TRUE(income.IsOnCooldown());
    // A kill right after the use keeps the cooldown.
    EXPECT_EQ(Flushed(SaveManager::BoosterActiveTimerDataKey)["1"].size(), 1u);
    // Read before any frame has run, so the use itself must have flushed both lists.
    EXPECT_EQ(Flushed(SaveManager::BoosterCooldownTimerDataKey)["1"][0]["2"], kIncome);

    // At 2 frames a second the sweep frame's time still counts: the booster ends at 10 s, not 20 s.
    Run(9.5, 0.5f);
    EXPECT_TRUE(log.Take().empty());
    // Two more frames bring the run to 10.5 s, past the 10 s lifetime and far enough for the next
    // sweep to see it.
    Run(1.0, 0.5f);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"global ended", "ended 8"}));
    EXPECT_EQ(income.GetActiveBoosterTimer(), nullptr);
    ASSERT_NE(income.GetCooldownBoosterTimer(), nullptr);
    EXPECT_NEAR(income.GetCooldownBoosterTimer()->RemainingTime(), 20.0f, 1.0f) << "the cooldown runs on alongside";

    // Now 30.5 s have passed since the use, just over the 30 s cooldown.
    Run(20.0, 0.5f);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"cooldown ended"}));
    EXPECT_FALSE(income.IsOnCooldown());
}

TEST_F(BoosterGameTest, BoostersEndingInTheSameSecondEndAtOneSweepInStartOrder) {
    // The card used first has the longer time, 3.2 s against 3.1 s. Both run out between two
    // sweeps, so the expected order 5, 1 shows that the sweep follows the start order and not the
    // moment of expiry.
    Card_Booster_SO& cheer = Card(kCheerleader, 3.2f, 60);
    Card_Booster_SO& ads = Card(kAdsInCourt, 3.1f, 60);
    EventManager::UseMapBooster(&cheer, &Court(0));
    EventManager::UseMapBooster(&ads, &Court(0));
    EventLog log;
    Run(4.0, 0.25f);
    const int court = Court(0).id;
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"court ended " + std::to_string(court), "ended 5",
                                                    "court ended " + std::to_string(court), "ended 1"}));
}

TEST_F(BoosterGameTest, ASecondStartOnTheSameTargetDoesNotStack) {
    Card_Booster_SO& cheer = Card(kCheerleader, 100, 300);
    EventManager::UseMapBooster(&cheer, &Court(0));
    Run(5, 0.5f);
    EventLog log;
    // A start is refused when the same card already runs on the same court. After 5 s the timer
    // has 100 - 5 = 95 s left; a restart would show 100.
    EventManager::UseMapBooster(&cheer, &Court(0));
    EXPECT_TRUE(log.Take().empty()) << "refused: no start events";
    EXPECT_EQ(cheer.cardCount.Value(), 2) << "and no card taken";
    ASSERT_EQ(Timers().activeBoosterTimers.size(), 1u);
    EXPECT_NEAR(Timers().activeBoosterTimers[0]->RemainingTime(), 95.0f, 1.0f) << "the running time is kept";

    EventManager::UseMapBooster(&cheer, &Court(1));
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"court started " + std::to_string(Court(1).id), "started 5"}))
        << "another court is another target";
    EXPECT_EQ(Timers().activeBoosterTimers.size(), 2u);
    EXPECT_EQ(Timers().boosterCooldownTimers.size(), 1u) << "one cooldown per card, kept as it runs";
    // The use on the second court does not renew the cooldown either: 300 - 5 = 295 s are left.
    EXPECT_NEAR(cheer.GetCooldownBoosterTimer()->RemainingTime(), 295.0f, 1.0f);
}

TEST_F(BoosterGameTest, ASkippedCooldownGoesWithoutEventAndOthersStay) {
    Card_Booster_SO& cheer = Card(kCheerleader, 5, 300);
    Card_Booster_SO& income = Card(kIncome, 5, 300);
    EventManager::UseMapBooster(&cheer, &Court(0));
    EventManager::UseGlobalBooster(&income);
    EventLog log;
    // The skip goes by card id. It removes that card's cooldown silently, so a listener to the
    // cooldown event hears nothing of it.
    EventManager::BoosterCooldownSkipped(kCheerleader);
    EXPECT_FALSE(cheer.IsOnCooldown());
    EXPECT_TRUE(income.IsOnCooldown());
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(BoosterGameTest, TimeInTheBackgroundEndsABoosterAtTheFirstSweepAfterTheReturn) {
    Card_Booster_SO& income = Card(kIncome, 1800, 5000);
    Card_Booster_SO& ads = Card(kAdsInCourt, 600, 1200);
    EventManager::UseGlobalBooster(&income);
    EventManager::UseMapBooster(&ads, &Court(0));
    game->clock.AdvanceSeconds(40); // past the first 30 s of the run
    EventLog log;
    // Cooldowns that ran out are reported on the return itself, but active boosters wait for the
    // next sweep. After 3600 s both active times (1800 and 600 s) and the 1200 s cooldown are
    // over, while the 5000 s one still runs.
    game->Away(3600);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"cooldown ended"})) << "the cooldown of 1200 s is over";
    EXPECT_TRUE(income.IsOnCooldown());
    Run(1.0, 0.25f);
    // Income comes first because it was used first, although the court booster ran out earlier.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"global ended", "ended 8", "court ended " + std::to_string(Court(0).id), "ended 1"}));
}

// Quit with boosters running, be away, start again: the time away is counted on the unbiased clock,
// whatever the system clock was set to.
TEST(BoosterRestart, TheTimeAwayIsCountedAndWhatRanOutEndsAtStartUp) {
    // Outlives both games and is the link between them. The inner block ends the first game before
    // the second is built.
    engine::MemoryPreferenceStore store;
    double firstRun = 0;
    int court = 0, player = 0;
    {
        HeadlessGame first(store);
        first.StartUp();
        Card_Booster_SO& cheer = Booster(kCheerleader);
        cheer.activeTime.SetValue(100);
        cheer.cooldownTime.SetValue(300);
        cheer.cardCount.SetValue(2);
        Card_Booster_SO& income = Booster(kIncome);
        income.activeTime.SetValue(1000);
        income.cooldownTime.SetValue(2000);
        income.cardCount.SetValue(4);
        Card_Booster_SO& drink = Booster(kEnergyDrink);
        drink.activeTime.SetValue(50);
        drink.cooldownTime.SetValue(100);
        Card_Player_SO& somebody = *AllPlayerCards_SO::Instance().PlayerCards().at(0);
        court = Court(0).id;
        player = somebody.id;
        EventManager::UseMapBooster(&cheer, &Court(0));
        EventManager::UseGlobalBooster(&income);
        EventManager::UsePlayerBooster(&drink, &somebody);
        for (int i = 0; i < 20; ++i) first.Frame(0.5f); // 10 s of play
        // Taken before the game goes away; the second game has its own clock, which is set from
        // this value.
        firstRun = first.clock.Seconds();
        first.host->Quit();
    }
    // Drops whatever was not flushed, so the second start has to work from what Quit and the saves
    // before it really wrote.
    store.DiscardUnflushed();
    const json active = json::parse(store.GetFlushedString(SaveManager::BoosterActiveTimerDataKey, "{}"))["1"];
    ASSERT_EQ(active.size(), 3u);
    // Comparing the whole object also catches an added or missing field. The elapsed time "4" is
    // filled in from the saved value itself, because frame timing makes it inexact; the next check
    // bounds it.
    EXPECT_EQ(active[0], (json{{"tp", 0}, {"id", court}, {"1", false}, {"2", kCheerleader}, {"3", 100.0}, {"4", active[0]["4"]}}));
    EXPECT_NEAR(active[0]["4"].get<double>(), 10.0, 0.6);
    // The entries keep the order of use: court (0), global (2), player (1). The start-up events
    // below follow that order.
    EXPECT_EQ(active[1]["tp"], 2);
    EXPECT_EQ(active[2]["tp"], 1);
    EXPECT_EQ(active[2]["id"], player);

    HeadlessGame second(store);
    // Puts the new clock 200 s past the end of the first run, wherever it starts. If the first run
    // ended at 10 and this clock reads 0, it moves on by 210.
    second.clock.AdvanceSeconds(firstRun - second.clock.Seconds() + 200); // 200 s away
    second.clock.ShiftWall(engine::TimeSpan::FromDays(-2));            // and the system clock set back
    // Must exist before StartUp, since the restore raises its events there.
    EventLog log;
    second.StartUp();
    const auto lines = log.Take();
    // In saved order: the cheerleaders ran out (their court booster ends), the income booster starts
    // again, the energy drink ran out on its player; then the end of each booster that ran out.
    EXPECT_EQ(lines, (std::vector<std::string>{"court ended " + std::to_string(court), "global started", "started 8",
                                               "player ended " + std::to_string(player), "ended 5", "ended 7"}));

    auto& g = GlobalVariablesHolder_SO::Instance();
    ASSERT_EQ(g.activeBoosterTimers.size(), 1u);
    EXPECT_EQ(g.activeBoosterTimers[0]->BoosterId, kIncome);
    // 10 s of play + 200 s away = 210 of 1000 s, so this booster goes on. The same 210 s are more
    // than the 100 s of the cheerleaders and the 50 s of the energy drink.
    EXPECT_NEAR(g.activeBoosterTimers[0]->ElapsedTime, 210.0f, 2.0f) << "saved elapsed + time away";
    EXPECT_EQ(Booster(kIncome).cardCount.Value(), 3) << "a restore takes no card";
    EXPECT_EQ(Booster(kCheerleader).cardCount.Value(), 1);
    ASSERT_NE(Booster(kCheerleader).GetCooldownBoosterTimer(), nullptr) << "the cooldown carries the rest";
    // 300 - 210 = 90 s. The cooldown outlasts its booster and is restored although the active
    // timer is gone.
    EXPECT_NEAR(Booster(kCheerleader).GetCooldownBoosterTimer()->RemainingTime(), 90.0f, 2.0f);
    EXPECT_FALSE(Booster(kEnergyDrink).IsOnCooldown()) << "its 100 s cooldown ran out while away";
    EXPECT_EQ(g.boosterCooldownTimers.size(), 2u);
    second.host->Quit();
}

// Quit while a global and a court booster run, come back later: what still runs is applied again
// once and runs on for the rest of its time; what ran out is not applied at all.
TEST(BoosterRestart, ARunningBoosterComesBackWithItsChangeAppliedOnceForTheRestOfItsTime) {
    engine::MemoryPreferenceStore store;
    // Reads the court's stat anew at each call, so one helper serves before and after the restart.
    const auto courtMoney = [] { return Court(0).boosterPlayerStats.moneyPerShot.Value(); };
    auto& globals = GlobalVariablesHolder_SO::Instance();
    double firstRun = 0;
    {
        HeadlessGame first(store);
        first.StartUp();
        Court(0).boosterPlayerStats.moneyPerShot.SetValue(1); // neutral for a multiplied money stat
        Card_Booster_SO& income = Booster(kIncome);
        income.boostAmount.SetValue(2);
        income.activeTime.SetValue(300);
        income.cooldownTime.SetValue(600);
        income.cardCount.SetValue(2);
        Card_Booster_SO& ads = Booster(kAdsInCourt);
        ads.boostAmount.SetValue(1.5f);
        ads.activeTime.SetValue(100);
        ads.cooldownTime.SetValue(150);
        ads.cardCount.SetValue(2);
        EventManager::UseGlobalBooster(&income);
        EventManager::UseMapBooster(&ads, &Court(0));
        EXPECT_FLOAT_EQ(globals.boosterMoneyMultiplier.Value(), 2);
        // Neutral 1 times the boost of 1.5. The global booster changes the separate multiplier, so
        // the two effects can be checked apart.
        EXPECT_DOUBLE_EQ(courtMoney(), 1.5);
        for (int i = 0; i < 20; ++i) first.Frame(0.5f); // 10 s of play
        firstRun = first.clock.Seconds();
        first.host->Quit();
    }
    store.DiscardUnflushed();

    // A new process: the court stats start neutral again (the global state resets with the game).
    Court(0).boosterPlayerStats.moneyPerShot.SetValue(1);
    HeadlessGame second(store);
    // 120 s away after 10 s of play makes 130 s: income has 300 - 130 = 170 s left, the court
    // booster's 100 s are over, and its cooldown has 150 - 130 = 20 s left.
    second.clock.AdvanceSeconds(firstRun - second.clock.Seconds() + 120); // 120 s away
    second.StartUp();
    Card_Booster_SO& income = Booster(kIncome);
    Card_Booster_SO& ads = Booster(kAdsInCourt);
    EXPECT_FLOAT_EQ(globals.boosterMoneyMultiplier.Value(), 2) << "applied again, once";
    EXPECT_DOUBLE_EQ(courtMoney(), 1.0) << "the court booster ran out while away";
    ASSERT_NE(income.GetActiveBoosterTimer(), nullptr);
    EXPECT_NEAR(income.GetActiveBoosterTimer()->ElapsedTime, 130.0f, 1.0f) << "it ran for the time away";
    EXPECT_EQ(income.cardCount.Value(), 1) << "a restore takes no card";

    // The court booster's cooldown still runs: the screens keep its use closed, and a use that comes
    // anyway (a booster for an ad) leaves the cooldown's time as it is.
    ASSERT_TRUE(ads.IsOnCooldown());
    const float cooldownLeft = ads.GetCooldownBoosterTimer()->RemainingTime();
    EXPECT_NEAR(cooldownLeft, 20.0f, 1.0f);
    // A running cooldown does not block the use at this level: the boost is applied, and the
    // cooldown is neither restarted nor extended. Keeping the player from it is left to the
    // screens.
    EventManager::UseMapBooster(&ads, &Court(0));
    EXPECT_DOUBLE_EQ(courtMoney(), 1.5);
    EXPECT_FLOAT_EQ(ads.GetCooldownBoosterTimer()->RemainingTime(), cooldownLeft);
    EventManager::BoosterCooldownSkipped(kAdsInCourt);
    EXPECT_FALSE(ads.IsOnCooldown());

    EventLog log;
    // 342 frames of 0.5 s are 171 s: the 170 s that are left plus one for the sweep. The court
    // booster used again above lasts 100 s, so it ends in this stretch too and its stat returns to
    // 1.
    for (int i = 0; i < 342; ++i) second.Frame(0.5f); // the income booster's last 170 s, and a sweep
    EXPECT_FLOAT_EQ(globals.boosterMoneyMultiplier.Value(), 1);
    EXPECT_DOUBLE_EQ(courtMoney(), 1.0);
    const auto lines = log.Take();
    // Looks for the one line instead of comparing the whole log, which also holds the court
    // booster's end.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "global ended"), lines.end());
    second.host->Quit();
}

} // namespace
