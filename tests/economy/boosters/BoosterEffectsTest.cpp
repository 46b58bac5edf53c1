/*
 * Starts boosters by raising the EventManager events that the game uses, moves the BoosterManager
 * forward by hand and reads the result from court stats, player cards, timers and a log of events.
 * The cards, courts and globals are shared singletons, so the fixture loads and resets them before
 * a test and unloads the catalogues after it. A booster's change depends on the boost kind set for
 * its stat: a multiplied stat rests at 1, an added one at 0. The last tests join the manager to
 * the court stats refresher and try the manager of won cards.
 */
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/DataAsset.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/ShippedContent.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "economy/boosters/BoosterCardsManager.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/boosters/BoosterKinds.h"
#include "core/data/BoosterTimer.h"
#include "economy/boosters/CourtBoosterStatsRefresher.h"
#include "economy/boosters/IPlayerStatsCalculation.h"
#include "economy/stats/PlayerStatsCalculator.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "tests/support/ScopedPlatformServices.h"
#include "store/packs/AllPacks_SO.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The ids by which Card() looks up the booster cards; they also appear in the event log, as in
// "ended 5" for the cheerleaders.
constexpr int kAdsInCourt = 1, kDJ = 2, kTrainer = 3, kMascot = 4, kCheerleader = 5, kMarketing = 6, kEnergyDrink = 7,
              kIncome = 8;

// The booster events, one line each.
struct BoosterEvents {
    // Kept in the order the events were raised, so a test can check the order as well as the
    // events.
    std::vector<std::string> lines;
    // The object's own address is the key of its subscriptions, and the handlers capture it, so a
    // log must stay where it was built.
    BoosterEvents() {
        EventManager::OnBoosterStarted.Subscribe(this, [this](Card_Booster_SO* c) { Add("started " + std::to_string(c->id)); });
        EventManager::OnBoosterEnded.Subscribe(this, [this](Card_Booster_SO* c) { Add("ended " + std::to_string(c->id)); });
        EventManager::OnMapBoosterStarted.Subscribe(this, [this](Card_Booster_SO*, Map_SO*) { Add("court started"); });
        EventManager::OnMapBoosterEnded.Subscribe(this, [this](Map_SO*) { Add("court ended"); });
        EventManager::OnPlayerBoosterStarted.Subscribe(this, [this](Card_Booster_SO*, Card_Player_SO*) { Add("player started"); });
        EventManager::OnPlayerBoosterEnded.Subscribe(this, [this](Card_Player_SO*) { Add("player ended"); });
        EventManager::OnGlobalBoosterStarted.Subscribe(this, [this](Card_Booster_SO*) { Add("global started"); });
        EventManager::OnGlobalBoosterEnded.Subscribe(this, [this] { Add("global ended"); });
    }
    // The events outlive the log; a handler left behind would write into a destroyed object at the
    // next booster.
    ~BoosterEvents() {
        EventManager::OnBoosterStarted.Unsubscribe(this);
        EventManager::OnBoosterEnded.Unsubscribe(this);
        EventManager::OnMapBoosterStarted.Unsubscribe(this);
        EventManager::OnMapBoosterEnded.Unsubscribe(this);
        EventManager::OnPlayerBoosterStarted.Unsubscribe(this);
        EventManager::OnPlayerBoosterEnded.Unsubscribe(this);
        EventManager::OnGlobalBoosterStarted.Unsubscribe(this);
        EventManager::OnGlobalBoosterEnded.Unsubscribe(this);
    }
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // Hands over the lines and leaves the log empty, so each check sees only what was raised since
    // the one before.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// A booster manager on its own over the catalogues, with a device store and a fake clock. Each test
// sets the boost kinds and the card amounts it reads, and starts from neutral court stats.
class BoosterEffectsTest : public ::testing::Test {
protected:
    engine::MemoryPreferenceStore store;
    // No test here moves this clock: the time of the boosters passes through Tick alone.
    engine::ManualClock clock;
    engine::UnbiasedClock unbiasedClock{clock, clock, "test-boot"};
    // Holds pointers to the store and the clock above, so it must be declared after them and go
    // before them.
    ScopedPlatformServices services{PlatformServices{&store, &unbiasedClock}};
    ReferenceManager refs;
    std::unique_ptr<BoosterManager> manager;

    // The manager is built last, once the catalogues, the default globals and the references that
    // Init receives are in place.
    void SetUp() override {
        ShippedContent::Use();
        GlobalVariablesHolder_SO::Instance().SetToDefaultValues();
        refs.SetGlobalVariables(GlobalVariablesHolder_SO::Instance());
        manager = std::make_unique<BoosterManager>();
        manager->Init(refs);
        SetKinds(BoosterStatBoostType::Multiply, BoosterStatBoostType::Add, BoosterStatBoostType::Add, BoosterStatBoostType::Add);
    }
    // The manager goes first, while the cards and courts its boosters work on are still loaded.
    // The catalogues are unloaded because tests overwrite amounts, counts and even a card's type,
    // which the next test must not find.
    void TearDown() override {
        manager.reset();
        GlobalVariablesHolder_SO::Instance().SetToDefaultValues();
        DataAsset<GameContstansHolder_SO>::Unload();
        DataAsset<AllBoosterCards_SO>::Unload();
        DataAsset<AllPlayerCards_SO>::Unload();
        DataAsset<AllPacks_SO>::Unload(); // its packs point at the cards
        AllMaps_SO::Unload();
    }

    // The boost kinds of money, speed, accuracy and critical; every court back to neutral stats.
    static void SetKinds(BoosterStatBoostType money, BoosterStatBoostType speed, BoosterStatBoostType accuracy,
                         BoosterStatBoostType critical) {
        auto& kinds = GameContstansHolder_SO::Instance().boosterStatBoostTypes;
        kinds[StatType::MONEY_PER_BASKET] = money;
        kinds[StatType::SPEED] = speed;
        kinds[StatType::ACCURACY] = accuracy;
        kinds[StatType::CRITICAL] = critical;
        // Adding 0 or multiplying by 1 changes nothing, so this is the value a stat has with no
        // booster running.
        auto neutral = [](BoosterStatBoostType kind) { return kind == BoosterStatBoostType::Add ? 0.0f : 1.0f; };
        // The stats are overwritten outright, so call this only with no booster running: one that
        // ended later would take its change back from a value that no longer holds it.
        for (Map_SO* court : AllMaps_SO::Instance().Map_SOs()) {
            Stats_SO& stats = court->boosterPlayerStats;
            stats.moneyPerShot.SetValue(neutral(money));
            stats.speed.SetValue(neutral(speed));
            stats.accuracy.SetValue(neutral(accuracy));
            stats.criticalChance.SetValue(neutral(critical));
        }
    }
    // Sets up the shared catalogue card itself, not a copy, so a second call for the same id also
    // resets its count. Times are in seconds; by default a card has a cooldown of 1 second and 3
    // cards in hand.
    static Card_Booster_SO& Card(int id, float amount, float active, float cooldown = 1, int count = 3) {
        for (Card_Booster_SO* card : AllBoosterCards_SO::Instance().BoosterCards()) {
            if (card->id != id) continue;
            card->boostAmount.SetValue(amount);
            card->activeTime.SetValue(active);
            card->cooldownTime.SetValue(cooldown);
            card->cardCount.SetValue(count);
            return *card;
        }
        // A wrong id fails the test with its number.
        throw std::out_of_range("no booster card " + std::to_string(id));
    }
    // The index is the court's place in the catalogue, not its id; at() throws when it is out of
    // range.
    static Map_SO& Court(int index) { return *AllMaps_SO::Instance().Map_SOs().at(static_cast<std::size_t>(index)); }
    static Card_Player_SO& Player(int index) {
        return *AllPlayerCards_SO::Instance().PlayerCards().at(static_cast<std::size_t>(index));
    }
    static GlobalVariablesHolder_SO& Globals() { return GlobalVariablesHolder_SO::Instance(); }
    // Ticks in half seconds, so Run(10.5) makes 21 ticks. A time between two steps is rounded up,
    // 0.7 giving two ticks, and the small margin keeps a rounding error in the time from adding
    // another.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-6; t += 0.5) manager->Tick(0.5f);
    }
};

// Each kind changes its own target by its stat's boost kind for its active time, and the end
// takes the change back exactly.
TEST_F(BoosterEffectsTest, EachKindChangesItsStatForItsActiveTimeOnly) {
    using Kind = BoosterStatBoostType;
    // One row: the card, the four boost kinds, the card's amount, a reader of the stat it should
    // change and that stat's value before and during the boost.
    struct Case {
        const char* what;
        int card;
        Kind money, speed, accuracy, critical;
        float amount;
        std::function<double()> read;
        double before, during;
    };
    // The readers fetch the value at each call, so one reader serves for before, during and after.
    auto courtMoney = [] { return Court(0).boosterPlayerStats.moneyPerShot.Value(); };
    auto courtSpeed = [] { return double(Court(0).boosterPlayerStats.speed.Value()); };
    auto courtAccuracy = [] { return double(Court(0).boosterPlayerStats.accuracy.Value()); };
    auto courtCritical = [] { return double(Court(0).boosterPlayerStats.criticalChance.Value()); };
    auto multiplier = [] { return double(Globals().boosterMoneyMultiplier.Value()); };
    // Speeds are expected as 0.8f and 0.05f because the stat is a float: 0.8f widened to double is
    // about 0.800000012, too far from 0.8 for EXPECT_DOUBLE_EQ. Amounts such as 1.5 or 0.25 are
    // exact in both types and need no suffix. The income row reads the global multiplier, which
    // rests at 1 although the court's money is added and rests at 0.
    const Case cases[] = {
        {"DJ on a multiplied speed", kDJ, Kind::Multiply, Kind::Multiply, Kind::Add, Kind::Add, 0.8f, courtSpeed, 1, 0.8f},
        {"DJ on an added speed", kDJ, Kind::Multiply, Kind::Add, Kind::Add, Kind::Add, 0.05f, courtSpeed, 0, 0.05f},
        {"ads in court on a multiplied money", kAdsInCourt, Kind::Multiply, Kind::Add, Kind::Add, Kind::Add, 1.5f, courtMoney, 1,
         1.5},
        {"cheerleader on an added money", kCheerleader, Kind::Add, Kind::Add, Kind::Add, Kind::Add, 2.0f, courtMoney, 0, 2.0},
        {"trainer on an added accuracy", kTrainer, Kind::Multiply, Kind::Add, Kind::Add, Kind::Add, 0.25f, courtAccuracy, 0, 0.25},
        {"mascot on a multiplied critical", kMascot, Kind::Multiply, Kind::Add, Kind::Add, Kind::Multiply, 1.25f, courtCritical, 1,
         1.25},
        {"income multiplies even where money is added", kIncome, Kind::Add, Kind::Add, Kind::Add, Kind::Add, 2.0f, multiplier, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetKinds(c.money, c.speed, c.accuracy, c.critical);
        Card_Booster_SO& card = Card(c.card, c.amount, 10);
        EXPECT_DOUBLE_EQ(c.read(), c.before);
        // The card's category decides which event starts it; only a court booster is given a
        // court.
        if (Card_Booster_SO::CategoryOf(card.boosterType) == BoosterCategory::Global)
            EventManager::UseGlobalBooster(&card);
        else
            EventManager::UseMapBooster(&card, &Court(0));
        EXPECT_DOUBLE_EQ(c.read(), c.during);
        EXPECT_DOUBLE_EQ(Court(1).boosterPlayerStats.moneyPerShot.Value(), c.money == Kind::Add ? 0 : 1) << "other courts keep theirs";
        // The two runs close in on the active time of 10 seconds: at 9.5 the boost must still
        // hold, at 10.5 it must be gone.
        Run(9.5);
        EXPECT_DOUBLE_EQ(c.read(), c.during) << "still running";
        Run(1.0);
        EXPECT_DOUBLE_EQ(c.read(), c.before) << "taken back at the end";
        EXPECT_TRUE(Globals().activeBoosterTimers.empty());
        // Longer than the cooldown of 1 second, so a row that uses the same card as the one
        // before, as the second DJ row does, starts with none running.
        Run(2.0); // the cooldown runs out
    }
}

TEST_F(BoosterEffectsTest, CourtBoostersStackEachTakesBackItsOwnAndARunningOneDoesNotStackOnItself) {
    // The different active times, 10 and 20 seconds, let one booster end while the other still
    // runs.
    Card_Booster_SO& cheer = Card(kCheerleader, 1.5f, 10);
    Card_Booster_SO& ads = Card(kAdsInCourt, 2.0f, 20);
    const auto money = [] { return Court(0).boosterPlayerStats.moneyPerShot.Value(); };
    EventManager::UseMapBooster(&cheer, &Court(0));
    EventManager::UseMapBooster(&ads, &Court(0));
    // 1 x 1.5 x 2.0 = 3.0, from the neutral value of a multiplied stat.
    EXPECT_DOUBLE_EQ(money(), 3.0) << "both change the money per shot";

    // Subscribed only now, so the log leaves out the two starts above and would show one caused by
    // the repeated use.
    BoosterEvents events;
    EventManager::UseMapBooster(&cheer, &Court(0));
    EXPECT_DOUBLE_EQ(money(), 3.0) << "a second start of the running card changes nothing";
    EXPECT_TRUE(events.Take().empty());
    // The first start took one of the 3 cards; the refused one takes none.
    EXPECT_EQ(cheer.cardCount.Value(), 2);
    EXPECT_EQ(manager->GetBoosterInstances<Booster_Map_Base>().size(), 2u);

    // At 10.5 seconds the cheerleaders' 1.5 is gone and 1 x 2.0 is left. The court's event comes
    // before the card's.
    Run(10.5);
    EXPECT_DOUBLE_EQ(money(), 2.0) << "the cheerleaders took back only their own";
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"court ended", "ended 5"}));
    // 20.5 seconds in all, past the 20 of the ads, so the stat is neutral and no booster of any
    // category is left.
    Run(10.0);
    EXPECT_DOUBLE_EQ(money(), 1.0);
    EXPECT_TRUE(manager->GetBoosterInstances<Booster_Base>().empty());
}

// Two DJ cards on one court: 0.05 + 0.1 - 0.05 - 0.1 in single precision leaves 7e-9, which would
// keep the seated players marked as sped up with no booster running.
TEST_F(BoosterEffectsTest, TwoBoostersOnOneStatLeaveItExactlyNeutralOnceBothHaveEnded) {
    Card_Booster_SO& first = Card(kDJ, 0.05f, 5);
    Card_Booster_SO& second = Card(kMascot, 0.1f, 10);
    // Changing the type in the shared catalogue makes both cards work on the speed of one court
    // while their ids stay different, so the second is not taken for a repeat of the first.
    second.boosterType = BoosterType::DJ; // a second DJ card
    const FloatVariable& speed = Court(0).boosterPlayerStats.speed;
    EventManager::UseMapBooster(&first, &Court(0));
    EventManager::UseMapBooster(&second, &Court(0));
    EXPECT_NEAR(speed.Value(), 0.15f, 1e-6f);
    // Past the 5 seconds of the first card and short of the 10 of the second.
    Run(5.5);
    EXPECT_NEAR(speed.Value(), 0.1f, 1e-6f) << "the second keeps its boost";
    Run(5.0);
    // Compared exactly, unlike the sums above: a remainder within their tolerance of 1e-6 is just
    // what must not be left.
    EXPECT_EQ(speed.Value(), 0.0f);

    Card_Player_SO& player = Player(0);
    // A calculator reading the court's stats shows the effect on a player: with the speed at
    // exactly 0, the player is not marked as boosted.
    PlayerStatsCalculator calculator(player);
    calculator.SetMapBoosterPlayerStats(&Court(0).boosterPlayerStats);
    calculator.CalculateAllBoostedStats();
    EXPECT_FALSE(player.HasBoosterBoost[static_cast<std::size_t>(StatType::SPEED)]);
}

TEST_F(BoosterEffectsTest, TheEnergyDrinkFillsTheStaminaAndHoldsItUntilItEnds) {
    Card_Booster_SO& drink = Card(kEnergyDrink, 1, 5);
    Card_Player_SO& player = Player(0);
    // A stamina well below full and an open lock, so that both changes made by the drink can be
    // seen.
    player.stamina.SetValue(12);
    player.IsStaminaLocked = false;
    BoosterEvents events;
    EventManager::UsePlayerBooster(&drink, &player);
    EXPECT_FLOAT_EQ(player.stamina.Value(), 100);
    EXPECT_TRUE(player.IsStaminaLocked);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"player started", "started 7"}));
    ASSERT_EQ(Globals().activeBoosterTimers.size(), 1u);
    // For a player booster the timer's target is the player's id, where a court booster has a
    // court.
    EXPECT_EQ(Globals().activeBoosterTimers[0]->TargetId(), player.id);

    // Past the active time of 5 seconds: the lock is released, and the player's event again comes
    // before the card's.
    Run(5.5);
    EXPECT_FALSE(player.IsStaminaLocked);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"player ended", "ended 7"}));
}

TEST_F(BoosterEffectsTest, MarketingTakesACardAndRunsItsTimersWithoutChangingAStat) {
    // One card in hand, active for 5 seconds. The cooldown of 60 is far longer than the active
    // time, and both must be running right after the start.
    Card_Booster_SO& marketing = Card(kMarketing, 3, 5, 60, 1);
    const Stats_SO& stats = Court(0).boosterPlayerStats;
    BoosterEvents events;
    EventManager::UseMapBooster(&marketing, &Court(0));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"court started", "started 6"}));
    EXPECT_EQ(marketing.cardCount.Value(), 0) << "the last card leaves 0";
    EXPECT_NE(marketing.GetActiveBoosterTimer(), nullptr);
    EXPECT_TRUE(marketing.IsOnCooldown());
    // Still the neutral values of the kinds chosen in SetUp, 1 for the multiplied money and 0 for
    // the added stats; the amount of 3 must show in none of them.
    EXPECT_DOUBLE_EQ(stats.moneyPerShot.Value(), 1);
    EXPECT_FLOAT_EQ(stats.speed.Value(), 0);
    EXPECT_FLOAT_EQ(stats.accuracy.Value(), 0);
    EXPECT_FLOAT_EQ(stats.criticalChance.Value(), 0);
    Run(5.5);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"court ended", "ended 6"}));

    // A start with no card left (the manager is asked directly) never takes the count below 0.
    EventManager::UseMapBooster(&marketing, &Court(1));
    EXPECT_EQ(marketing.cardCount.Value(), 0);
}

TEST_F(BoosterEffectsTest, RunningBoostersAreListedCourtFirstThenGlobalThenPlayer) {
    // Started in the order player, global, court, so a list that merely kept the order of starting
    // would fail. The two court boosters do come in the order they were started.
    EventManager::UsePlayerBooster(&Card(kEnergyDrink, 1, 50), &Player(0));
    EventManager::UseGlobalBooster(&Card(kIncome, 2, 50));
    EventManager::UseMapBooster(&Card(kDJ, 0.1f, 50), &Court(0));
    EventManager::UseMapBooster(&Card(kTrainer, 0.1f, 50), &Court(0));
    std::vector<BoosterType> types;
    for (const Booster_Base* booster : manager->GetBoosterInstances<Booster_Base>()) types.push_back(booster->GetBoosterType());
    EXPECT_EQ(types, (std::vector<BoosterType>{BoosterType::DJ, BoosterType::Trainer, BoosterType::Income, BoosterType::EnergyDrink}));
    // The type asked for filters the list: a concrete class gives its own boosters, a base class
    // those of its whole category.
    ASSERT_EQ(manager->GetBoosterInstances<Booster_DJ>().size(), 1u);
    EXPECT_EQ(manager->GetBoosterInstances<Booster_DJ>()[0]->GetMap(), &Court(0));
    EXPECT_EQ(manager->GetBoosterInstances<Booster_Player_Base>().size(), 1u);
}

// The players manager's side of the court booster refresh, over real stat calculators.
class FakePlayers : public IPlayerStatsCalculation {
public:
    std::map<Card_Player_SO*, std::unique_ptr<PlayerStatsCalculator>> calculators;
    // Ids in the order of the calls. Seat() adds none, so the list starts empty and shows only
    // what the refresher asked for.
    std::vector<int> recalculated;

    // Puts the card on the slot and gives it a calculator that reads that court's booster stats.
    // The first calculation comes last, once the star and the court are set, so final and boosted
    // values exist before any booster starts.
    void Seat(Card_Player_SO& player, Map_SO& court, int slot) {
        player.StarLevel().SetValue(1); // an owned card
        court.slots.at(static_cast<std::size_t>(slot))->AssignedPlayer(&player);
        auto& calculator = calculators[&player];
        calculator = std::make_unique<PlayerStatsCalculator>(player);
        calculator->SetMapBoosterPlayerStats(&court.boosterPlayerStats);
        calculator->CalculateAllStatsValue();
    }
    // The id is noted before the lookup; at() throws for a card that was never seated, so a call
    // for a stranger fails the test.
    void CalculateAllStats(Card_Player_SO* card) override {
        recalculated.push_back(card->id);
        calculators.at(card)->CalculateAllStatsValue();
    }
};

// Follows a booster through the whole chain: its event changes the court's stats, the refresher
// picks the players seated on that court, and their calculators write the boosted values.
TEST_F(BoosterEffectsTest, ACourtBoosterReachesTheBoostedStatsOfThePlayersSeatedThere) {
    FakePlayers players;
    Card_Player_SO& here = Player(0);
    Card_Player_SO& there = Player(1);
    players.Seat(here, Court(0), 0);
    players.Seat(there, Court(1), 0);
    CourtBoosterStatsRefresher refresher;
    refresher.Start(players);

    const double final = here.finalStatValues.moneyPerShot.Value();
    // With a value of 0, the product with 1.5 would also be 0 and the checks below would prove
    // nothing.
    ASSERT_GT(final, 0);
    EXPECT_DOUBLE_EQ(here.boostedStatValues.moneyPerShot.Value(), final);
    EventManager::UseMapBooster(&Card(kAdsInCourt, 1.5f, 10), &Court(0));
    EXPECT_DOUBLE_EQ(here.boostedStatValues.moneyPerShot.Value(), final * 1.5);
    EXPECT_TRUE(here.HasBoosterBoost[static_cast<std::size_t>(StatType::MONEY_PER_BASKET)]);
    EXPECT_EQ(players.recalculated, std::vector<int>{here.id}) << "only the players of that court";

    // The end of the booster refreshes the same player once more, which takes the boosted value
    // back to the final one and clears the mark.
    Run(10.5);
    EXPECT_DOUBLE_EQ(here.boostedStatValues.moneyPerShot.Value(), final);
    EXPECT_FALSE(here.HasBoosterBoost[static_cast<std::size_t>(StatType::MONEY_PER_BASKET)]);
    EXPECT_EQ(players.recalculated, (std::vector<int>{here.id, here.id}));

    refresher.Stop();
    // The trainer would change this court too; the list staying at 2 shows that the refresher no
    // longer listens.
    EventManager::UseMapBooster(&Card(kTrainer, 0.1f, 10), &Court(0));
    EXPECT_EQ(players.recalculated.size(), 2u) << "stopped";
    // The slots were given pointers to player cards, and TearDown unloads those cards before the
    // courts, so the seats are emptied here.
    Court(0).slots[0]->AssignedPlayer(nullptr);
    Court(1).slots[0]->AssignedPlayer(nullptr);
}

TEST_F(BoosterEffectsTest, AWonBoosterCardIsAddedToTheCount) {
    // Two cards in hand, so one won card makes 3, while an event handled twice would make 4.
    Card_Booster_SO& dj = Card(kDJ, 1, 1, 1, 2);
    BoosterCardsManager cards;
    cards.Init(refs);
    cards.Init(refs); // started twice, still counted once
    EventManager::IncreaseBoosterCardAmountByLoot(&dj);
    EXPECT_EQ(dj.cardCount.Value(), 3);
    // One call ends the listening even after two starts: the next won card leaves the count at 3.
    cards.OnDisable();
    EventManager::IncreaseBoosterCardAmountByLoot(&dj);
    EXPECT_EQ(dj.cardCount.Value(), 3);
}

} // namespace
