// Every player and court perk kind through one card's life on a court: seated (and, for the kinds
// that need one, given its shot or booster), starred up twice, its court off screen and back,
// unseated. The perk value records and the final stats computed from them follow each step; nothing
// is left behind at the end, and a later seating elsewhere does not bring anything back.
#include "core/data/Card_Booster_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "core/events/UIEventManager.h"
#include "economy/perks/MapPassiveAbilityController.h"
#include "economy/perks/Map_PassiveAbility_SO.h"
#include "economy/perks/PlayerPassiveAbilityController.h"
#include "economy/perks/Player_PassiveAbility_SO.h"
#include "economy/stats/PlayerStatsCalculator.h"
#include "tests/economy/perks/PerkWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Area = Player_PassiveAbility_Base_SO::BonusEffectArea;

// The owner and the neighbour sit in adjacent slots, which the adjacency kinds depend on. The
// later card takes a seat only after the owner has left.
constexpr int kOwnerSlot = 0, kNeighbourSlot = 1, kLaterSlot = 3;

// The perk world with real stat layers: every final-stat request recomputes the named card.
struct LifeWorld : PerkWorld {
    // The base world is built before these members, so Card can be called here. The references
    // name cards that belong to that world.
    Card_Player_SO& owner = Card(1, Rarity::RARE);
    Card_Player_SO& neighbour = Card(2, Rarity::RARE);
    Card_Player_SO& later = Card(3);
    Card_Booster_SO dj;
    // One calculator per card. The map's address also serves as the subscriber key for the
    // final-stat event.
    std::map<Card_Player_SO*, std::unique_ptr<PlayerStatsCalculator>> stats;

    // Gives the three cards known base values, connects the final-stat event to the calculators
    // and seats the neighbour. The owner stays unseated so that a test can set up perks first.
    LifeWorld() {
        court.isUnlocked = true;
        dj.boosterType = BoosterType::DJ;
        for (Card_Player_SO* card : {&owner, &neighbour, &later}) {
            // One star is enough for the first perk position under the thresholds the fixture
            // sets.
            card->starLevel.SetValue(1);
            stats[card] = std::make_unique<PlayerStatsCalculator>(*card);
            card->currentStatValues.moneyPerShot.SetValue(40);
            card->currentStatValues.speed.SetValue(4);
            card->currentStatValues.accuracy.SetValue(0.5f);
            card->currentStatValues.criticalChance.SetValue(0.1f);
            stats[card]->CalculateAllFinalStats();
        }
        // A perk only asks for a recalculation; this handler carries it out, so final values
        // follow a perk change without further calls. at() throws for a card outside the three.
        EventManager::OnCalculatePlayerFinalStat.Subscribe(&stats, [this](Card_Player_SO* card, StatType stat) {
            stats.at(card)->CalculateFinalStat(stat);
        });
        SeatAt(neighbour, kNeighbourSlot);
    }
    // The handler captures this world, so it must not stay on the shared event once the world is
    // gone.
    ~LifeWorld() { EventManager::OnCalculatePlayerFinalStat.Unsubscribe(&stats); }

    // As the slots and the players do it: the seat, then the completed report, then the stats.
    void SeatAt(Card_Player_SO& card, int slot) {
        Seat(card, slot);
        EventManager::AssignCharacterToSlotCompleted(slots[slot].Id(), card.Id(), false);
        stats.at(&card)->CalculateAllFinalStats();
    }
    // The slot lets the card go first; the player stops its perks and recomputes; then the others hear it.
    void UnseatOwner(PlayerPassiveAbilityController* perks) {
        // The seat is emptied before the perks stop, and the event comes last, so other perks that
        // hear it already see the slot without the owner.
        Unseat(kOwnerSlot);
        // Passing null skips the perk stop, for a card without a controller.
        if (perks) perks->PlayerRemovedFromSlot();
        stats.at(&owner)->CalculateAllFinalStats();
        EventManager::RemovePlayerFromSlot(slots[kOwnerSlot].Id(), owner.Id());
    }
    // Strips the base money and the court multiplier from the final value, which leaves the
    // product of the perk factors. With one 10 percent perk, 40 * k * 1.1 / (40 * k) = 1.1.
    double FinalMoneyFactor(Card_Player_SO& card) const {
        // A card without a slot has no court, so its multiplier is 1.
        const double k = card.Slot() ? card.Slot()->Map()->CourtMultiplier() : 1.0;
        // 40 has to match the base money set in the constructor.
        return card.finalStatValues.moneyPerShot.Value() / (40 * k);
    }
};

// The card's own perk record, before any court factor.
double OwnMoney(Card_Player_SO& card) { return card.passiveAbilityStatValues.moneyPerShot.Value(); }
// The court's perk record, shared by the cards seated there.
double CourtMoney(Map_SO& court) { return court.passiveAbilityStatValues.moneyPerShot.Value(); }

// Checks all three cards rather than just the receiver, so a bonus left on a neighbour or handed
// to the later card is caught too.
void ExpectAllNeutral(LifeWorld& w, const std::string& when) {
    for (Card_Player_SO* card : {&w.owner, &w.neighbour, &w.later}) {
        const Stats_SO& v = card->passiveAbilityStatValues;
        EXPECT_DOUBLE_EQ(v.moneyPerShot.Value(), 1) << when << ", card " << card->Id();
        EXPECT_FLOAT_EQ(v.speed.Value(), 1) << when << ", card " << card->Id();
        EXPECT_FLOAT_EQ(v.accuracy.Value(), 1) << when << ", card " << card->Id();
        EXPECT_FLOAT_EQ(v.criticalChance.Value(), 1) << when << ", card " << card->Id();
        // The final value is checked besides the record: a record put back without a recalculation
        // would still leave the old money here.
        EXPECT_NEAR(w.FinalMoneyFactor(*card), 1, 1e-6) << when << ", card " << card->Id();
        // The flags are indexed by stat; 0 is money, the stat used by these perks.
        EXPECT_FALSE(card->HasPlayerPassiveAbility[0]) << when << ", card " << card->Id();
    }
}

// One row per perk kind. The test runs the same life for each row and lets these fields decide
// what to trigger and where to look for the bonus.
struct PlayerKindCase {
    const char* kind;
    std::function<std::unique_ptr<Player_PassiveAbility_Base_SO>(LifeWorld&)> make; // a money perk of 10 %
    // Called again after the court returns and after the owner has left, so it must work more than
    // once.
    std::function<void(LifeWorld&)> give; // what it needs once seated, beyond the seat
    bool toNeighbour;                     // the bonus goes to the neighbour rather than the owner
    bool livesOnShots = false;            // the bonus comes from shot reports, which need the court on screen
};

// Builds a perk worth 10 percent money, a factor of 1.1. The optional set function runs last and
// fills in the fields that only this kind has.
template <typename Kind>
std::unique_ptr<Player_PassiveAbility_Base_SO> Money(std::function<void(Kind&)> set = {}) {
    auto perk = std::make_unique<Kind>();
    perk->statType = StatType::MONEY_PER_BASKET;
    perk->amount = 10;
    // An empty std::function tests false, so kinds without extra fields can leave the argument
    // out.
    if (set) set(*perk);
    return perk;
}

// For kinds whose condition is met by the seating alone.
void Nothing(LifeWorld&) {}

// The table is built once, on the first call. Rows receive the world as a parameter and keep none,
// so they can be used with a new world for each kind.
const std::vector<PlayerKindCase>& PlayerKinds() {
    static const std::vector<PlayerKindCase> cases = {
        {"AirBall", [](LifeWorld&) { return Money<Player_PassiveAbility_AirBall_SO>(); },
         [](LifeWorld& w) {
             // The miss alone does not tell the two kinds apart. The backboard report that follows
             // does: not hit for AirBall, hit for Brick.
             EventManager::MissedBasket(w.owner.Id());
             EventManager::HoopBackboardNotHit(w.owner.Id());
         }, false, true},
        {"Brick", [](LifeWorld&) { return Money<Player_PassiveAbility_Brick_SO>(); },
         [](LifeWorld& w) {
             EventManager::MissedBasket(w.owner.Id());
             EventManager::HoopBackboardHit(w.owner.Id());
         }, false, true},
        {"BonusByAdjacentRarity",
         [](LifeWorld&) {
             return Money<Player_PassiveAbility_BonusByAdjacentRarity_SO>([](auto& p) { p.requiredRarity = Rarity::RARE; });
         }, Nothing, false},
        {"BonusByAdjacent",
         [](LifeWorld& w) {
             // The required player is a card of the current world, so the definition must not be
             // used after that world.
             return Money<Player_PassiveAbility_BonusByAdjacent_SO>([&w](auto& p) { p.requiredPlayer = &w.neighbour; });
         }, Nothing, false},
        {"BonusRarityByCourt",
         [](LifeWorld&) {
             // The neighbour has the required rarity, so this row looks for the bonus there
             // instead of on the owner.
             return Money<Player_PassiveAbility_BonusRarityByCourt_SO>([](auto& p) { p.requiredRarity = Rarity::RARE; });
         }, Nothing, true},
        {"BonusByBasketOrMissed",
         [](LifeWorld&) {
             return Money<Player_PassiveAbility_BonusByBasketOrMissed_SO>([](auto& p) {
                 // The miss side gets the opposite sign, so a basket counted as a miss could not
                 // produce the expected 1.1.
                 p.negativeBonusAmount = -10;
                 // Long enough that the bonus does not run out between the checks.
                 p.activeTime = 100;
             });
         },
         [](LifeWorld& w) { EventManager::Basket(w.owner.Id()); }, false, true},
        {"BonusByBooster",
         [](LifeWorld& w) { return Money<Player_PassiveAbility_BonusByBooster_SO>([&w](auto& p) { p.requiredBooster = &w.dj; }); },
         [](LifeWorld& w) { EventManager::BoosterStarted(&w.dj); }, false},
        {"BonusByMap",
         [](LifeWorld& w) { return Money<Player_PassiveAbility_BonusByMap_SO>([&w](auto& p) { p.map = &w.court; }); }, Nothing,
         false},
        {"BonusBySlot",
         [](LifeWorld& w) {
             return Money<Player_PassiveAbility_BonusBySlot_SO>([&w](auto& p) {
                 p.slotIndex = kOwnerSlot;
                 p.selectedCourts = {&w.court};
             });
         }, Nothing, false},
        {"BonusInSlotByBasket",
         [](LifeWorld& w) {
             return Money<Player_PassiveAbility_BonusInSlotByBasket_SO>([&w](auto& p) {
                 // The perk belongs to the owner's slot, but the basket in this row is scored by
                 // the neighbour, and the owner still receives the bonus.
                 p.slotIndex = kOwnerSlot;
                 p.selectedCourts = {&w.court};
             });
         },
         [](LifeWorld& w) { EventManager::Basket(w.neighbour.Id()); }, false, true},
        {"DirectBonus", [](LifeWorld&) { return Money<Player_PassiveAbility_DirectBonus_SO>(); }, Nothing, false},
        {"TimedBonusBasketInARow",
         [](LifeWorld&) {
             return Money<Player_PassiveAbility_TimedBonusBasketInARow_SO>([](auto& p) {
                 // give reports two baskets, which completes one row of two and earns the bonus
                 // once.
                 p.requiredBasketCount = 2;
                 p.activeTime = 100;
                 // The neighbour benefits too, so the neutral checks on all three cards matter
                 // most for this row.
                 p.bonusEffectArea = Area::SelfAndAdjacents;
             });
         },
         [](LifeWorld& w) {
             EventManager::Basket(w.owner.Id());
             EventManager::Basket(w.owner.Id());
         }, false, true},
        {"TimedBonusByBasket",
         [](LifeWorld&) { return Money<Player_PassiveAbility_TimedBonusByBasket_SO>([](auto& p) { p.activeTime = 100; }); },
         [](LifeWorld& w) { EventManager::Basket(w.owner.Id()); }, false, true},
        {"TimedBonusByMissedBasket",
         [](LifeWorld&) {
             return Money<Player_PassiveAbility_TimedBonusByMissedBasket_SO>([](auto& p) {
                 // Two stacks are allowed but give reports one miss, so the expected factor is one
                 // stack, 1.1 and not 1.2.
                 p.maxStack = 2;
                 p.activeTime = 100;
             });
         },
         [](LifeWorld& w) { EventManager::MissedBasket(w.owner.Id()); }, false, true},
    };
    return cases;
}

// Sets simple unlock thresholds for stars and court levels in the shared constants and puts them
// back afterwards.
struct PerkLifecycle : ::testing::Test {
    std::vector<int> shippedStars;
    void SetUp() override {
        ShippedContent::Use();
        GlobalVariablesHolder_SO::Instance();
        auto& constants = GameContstansHolder_SO::Instance();
        // Saved before the overwrite, because the constants stay loaded and later tests read the
        // same object.
        shippedStars = constants.playerPerkUnlockStars;
        // The perk under test is at index 0, so it is unlocked from star 1 and stays unlocked
        // through the star-ups.
        constants.playerPerkUnlockStars = {1, 3, 5};
        constants.courtPerkUnlockLevels["Test Court"].levels = {1, 3, 5};
    }
    void TearDown() override {
        auto& constants = GameContstansHolder_SO::Instance();
        constants.playerPerkUnlockStars = shippedStars;
        // This entry was added by SetUp, so it is removed rather than restored.
        constants.courtPerkUnlockLevels.erase("Test Court");
    }
};

// Follows one perk of each kind from seating to a later seat. The checks look for a bonus that is
// missing, applied twice, or left behind.
TEST_F(PerkLifecycle, EveryPlayerPerkKindGivesItsBonusOnceAndTakesAllOfItBack) {
    for (const PlayerKindCase& c : PlayerKinds()) {
        SCOPED_TRACE(c.kind);
        LifeWorld w;
        // Declared after the world and before the controller, so the controller is destroyed
        // first, while the definition still exists.
        auto definition = c.make(w);
        w.owner.passiveAbilities = {definition.get()};
        PlayerPassiveAbilityController perks(&w.owner);
        Card_Player_SO& receiver = c.toNeighbour ? w.neighbour : w.owner;

        // SeatAt is not used here because the perks have to start between the seating and the
        // completed report.
        w.Seat(w.owner, kOwnerSlot);
        perks.PlayerPlacedInSlot();
        EventManager::AssignCharacterToSlotCompleted(w.slots[kOwnerSlot].Id(), w.owner.Id(), false);
        // Recomputes once more for the new seat, since the court multiplier now applies to the
        // owner.
        w.stats.at(&w.owner)->CalculateAllFinalStats();
        c.give(w);
        const std::string seated = "seated";
        // The bonus is followed from the perk record to the final money and the flag, then to the
        // running copy itself.
        EXPECT_FLOAT_EQ(OwnMoney(receiver), 1.1f) << seated;
        EXPECT_NEAR(w.FinalMoneyFactor(receiver), 1.1, 1e-6) << seated;
        EXPECT_TRUE(receiver.HasPlayerPassiveAbility[0]) << seated;
        EXPECT_TRUE(perks.PassiveAbilityInstances()[0]->isActive) << seated;

        for (int star : {2, 3}) {
            // The star level is set before the event, so a perk restarted by the event sees the
            // new value. A bonus stacked by the restart would show here as more than 1.1.
            w.owner.starLevel.SetValue(star);
            UIEventManager::PlayerStarUp(&w.owner);
            const std::string starred = "star " + std::to_string(star);
            EXPECT_FLOAT_EQ(OwnMoney(receiver), 1.1f) << starred;
            EXPECT_NEAR(w.FinalMoneyFactor(receiver), 1.1, 1e-6) << starred;
        }

        // Its court leaves the screen: what shots gave goes; back on screen, shots give it again, once.
        perks.CourtLeftScreen();
        // The other kinds skip this branch, so the check after it shows that leaving the screen
        // took nothing from them.
        if (c.livesOnShots) {
            ExpectAllNeutral(w, "off screen");
            // Triggers the bonus again from a neutral state; 1.1 afterwards means it came back
            // once.
            c.give(w);
        }
        EXPECT_FLOAT_EQ(OwnMoney(receiver), 1.1f) << "on screen again";

        w.UnseatOwner(&perks);
        ExpectAllNeutral(w, "unseated");
        EXPECT_FALSE(perks.PassiveAbilityInstances()[0]->isActive);

        // Another seat completes and shots fly: an owner that left hears none of it.
        w.SeatAt(w.later, kLaterSlot);
        // The trigger is repeated with the owner gone. A perk still subscribed to shots or
        // boosters would put its bonus back and fail the next check.
        c.give(w);
        ExpectAllNeutral(w, "a later seat");
    }
}

// The court version of the table row: the perk is on the court, so its factor reaches the seated
// cards through the court's record.
struct CourtKindCase {
    const char* kind;
    std::function<std::unique_ptr<Map_PassiveAbilityBase_SO>(LifeWorld&)> make;
    std::function<void(LifeWorld&)> give;
    bool endsWithTheSeat; // its condition is the owner's seat
};

// The same 10 percent money perk as Money builds, made from a court perk kind.
template <typename Kind>
std::unique_ptr<Map_PassiveAbilityBase_SO> CourtMoneyPerk(std::function<void(Kind&)> set = {}) {
    auto perk = std::make_unique<Kind>();
    perk->statType = StatType::MONEY_PER_BASKET;
    perk->amount = 10;
    if (set) set(*perk);
    return perk;
}

// Checks one perk of each court kind through the owner's seating, star-ups, court level-ups and
// leaving, with the neighbour seated throughout.
TEST_F(PerkLifecycle, EveryCourtPerkKindReachesTheSeatedCardOnceAndLeavesItWithTheSeat) {
    const std::vector<CourtKindCase> cases = {
        {"BonusByBoosterType",
         [](LifeWorld&) { return CourtMoneyPerk<Map_PassiveAbility_BonusByBoosterType_SO>([](auto& p) { p.requiredBoosterType = BoosterType::DJ; }); },
         [](LifeWorld& w) { EventManager::BoosterStarted(&w.dj); }, false},
        {"BonusByBooster",
         [](LifeWorld& w) { return CourtMoneyPerk<Map_PassiveAbility_BonusByBooster_SO>([&w](auto& p) { p.requiredBooster = &w.dj; }); },
         [](LifeWorld& w) { EventManager::BoosterStarted(&w.dj); }, false},
        {"BonusByFame",
         [](LifeWorld&) { return CourtMoneyPerk<Map_PassiveAbility_BonusByFame_SO>([](auto& p) { p.requiredFameLevel = 1; }); }, Nothing,
         false},
        {"BonusByPlayer",
         [](LifeWorld& w) { return CourtMoneyPerk<Map_PassiveAbility_BonusByPlayer_SO>([&w](auto& p) { p.requiredPlayer = &w.owner; }); },
         Nothing, true},
        {"BonusByRarityCount",
         [](LifeWorld&) {
             return CourtMoneyPerk<Map_PassiveAbility_BonusByRarityCount_SO>([](auto& p) {
                 p.requiredRarity = Rarity::RARE;
                 // The neighbour and the owner are the two RARE cards, so the condition holds only
                 // while the owner is seated.
                 p.requiredRarityCount = 2;
             });
         }, Nothing, true},
        {"DirectBonus", [](LifeWorld&) { return CourtMoneyPerk<Map_PassiveAbility_DirectBonus_SO>(); }, Nothing, false},
    };
    for (const CourtKindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        LifeWorld w;
        auto definition = c.make(w);
        // The court's list is set before the controller is built, because the controller makes its
        // running copies from it.
        w.court.passiveAbilities = {definition.get()};
        MapPassiveAbilityController courtPerks(&w.court);
        PlayerPassiveAbilityController ownerPerks(&w.owner); // a card with no perks of its own

        w.SeatAt(w.owner, kOwnerSlot);
        ownerPerks.PlayerPlacedInSlot();
        // Called after the seating, so the booster kinds start with both cards already on the
        // court.
        c.give(w);
        // The factor is in the court's record and reaches the owner's final money. The owner's own
        // flag stays false, as it has no perk of its own.
        EXPECT_FLOAT_EQ(CourtMoney(w.court), 1.1f) << "seated";
        EXPECT_NEAR(w.FinalMoneyFactor(w.owner), 1.1, 1e-6) << "seated";
        EXPECT_TRUE(w.owner.HasMapPassiveAbility[0]);
        EXPECT_FALSE(w.owner.HasPlayerPassiveAbility[0]);

        // One number serves as both star and court level. Neither a star-up nor a level-up may
        // stack the factor.
        for (int step : {2, 3}) {
            w.owner.starLevel.SetValue(step);
            UIEventManager::PlayerStarUp(&w.owner);
            w.court.mapLevel.SetValue(step);
            EventManager::CourtLevelUp(&w.court, step);
            EXPECT_FLOAT_EQ(CourtMoney(w.court), 1.1f) << "step " << step;
            EXPECT_NEAR(w.FinalMoneyFactor(w.owner), 1.1, 1e-6) << "step " << step;
        }

        w.UnseatOwner(&ownerPerks);
        // A card without a slot takes no court factor, so the owner returns to 1 even when the
        // perk itself goes on.
        EXPECT_NEAR(w.FinalMoneyFactor(w.owner), 1, 1e-6) << "the court's factors leave with the seat";
        EXPECT_FALSE(w.owner.HasMapPassiveAbility[0]);
        // Only the kinds that needed the owner lose their bonus; the others keep 1.1 for the
        // neighbour.
        EXPECT_FLOAT_EQ(CourtMoney(w.court), c.endsWithTheSeat ? 1.0f : 1.1f);
        EXPECT_NEAR(w.FinalMoneyFactor(w.neighbour), c.endsWithTheSeat ? 1.0 : 1.1, 1e-6) << "the card still seated";

        // The perk ends (as a reroll ends it): the court's record is neutral again.
        courtPerks.PassiveAbilityInstances()[0]->SetStateAsDeactive();
        // For the kinds that ended with the seat this is a second stop. The record must stay at 1
        // and not be reduced again.
        EXPECT_FLOAT_EQ(CourtMoney(w.court), 1.0f);
        EXPECT_NEAR(w.FinalMoneyFactor(w.neighbour), 1, 1e-6);
    }
}

// The speed cell holds seconds per shot: a speed perk makes the card shoot faster, within 0.5 s.
TEST_F(PerkLifecycle, SpeedPerksRaiseTheShotRateWithinTheStatsBounds) {
    LifeWorld w;
    w.SeatAt(w.owner, kOwnerSlot);
    const float halved = w.owner.finalStatValues.speed.Value();
    ASSERT_FLOAT_EQ(halved, 2.0f) << "4 s halved";
    // The records are written directly, without a perk, so the stats are recomputed by hand below.
    // The court and card factors multiply: 1.25 * 1.6 = 2, and 2 s / 2 = 1 s.
    w.court.passiveAbilityStatValues.speed.SetValue(1.25f);
    w.owner.passiveAbilityStatValues.speed.SetValue(1.6f);
    w.stats.at(&w.owner)->CalculateAllFinalStats();
    EXPECT_FLOAT_EQ(w.owner.finalStatValues.speed.Value(), 1.0f) << "twice the rate: half the seconds";
    // The combined factor is now 1.25 * 8 = 10, which would give 0.2 s, so the lower bound
    // decides.
    w.owner.passiveAbilityStatValues.speed.SetValue(8);
    w.stats.at(&w.owner)->CalculateAllFinalStats();
    EXPECT_FLOAT_EQ(w.owner.finalStatValues.speed.Value(), 0.5f) << "never below 0.5 s";
    // Index 1 is the speed stat. Both flags are set because both records differ from 1.
    EXPECT_TRUE(w.owner.HasMapPassiveAbility[1]);
    EXPECT_TRUE(w.owner.HasPlayerPassiveAbility[1]);

    // Accuracy and critical chance take both factors too.
    w.court.passiveAbilityStatValues.accuracy.SetValue(1.2f);
    // Only one side is changed for each stat, so the results are 0.5 * 1.2 = 0.6 and 0.1 * 1.5 =
    // 0.15.
    w.owner.passiveAbilityStatValues.criticalChance.SetValue(1.5f);
    w.stats.at(&w.owner)->CalculateAllFinalStats();
    EXPECT_FLOAT_EQ(w.owner.finalStatValues.accuracy.Value(), 0.6f);
    EXPECT_FLOAT_EQ(w.owner.finalStatValues.criticalChance.Value(), 0.15f);
}

} // namespace
