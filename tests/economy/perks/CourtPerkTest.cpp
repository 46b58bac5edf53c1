/*
 * Checks court perks from a single run-time copy up to the controller, the reroller, the query
 * service and the shipped catalogue. The first tests put one perk on a PerkWorld court, drive it
 * with SetState or raised events, and read the resulting factor back through Cell. The fixture
 * tests swap in a five-perk catalogue and a scripted random source, then let
 * MapPassiveAbilityController start and reroll perks. The last tests load catalogues from folders
 * and check error messages and filled descriptions. Catalogues, events, texts and the random
 * source are shared by the process, so tests that replace them put them back.
 */
#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/DataAsset.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "economy/perks/AllMapPerks_SO.h"
#include "economy/perks/AllPlayerPerks_SO.h"
#include "economy/perks/MapPassiveAbilityController.h"
#include "economy/perks/Map_PassiveAbility_SO.h"
#include "economy/perks/Reroller_SO.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/platform/Random.h"
#include "engine/text/Localization.h"
#include "tests/economy/perks/PerkWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Reads the factor that the court's running perks have built up for one stat; 1 means no bonus.
// Money is cast down so that all four stats can be compared with EXPECT_FLOAT_EQ.
float Cell(Map_SO& court, StatType stat) {
    Stats_SO& v = court.passiveAbilityStatValues;
    switch (stat) {
    case StatType::MONEY_PER_BASKET: return static_cast<float>(v.moneyPerShot.Value());
    case StatType::SPEED: return v.speed.Value();
    case StatType::ACCURACY: return v.accuracy.Value();
    case StatType::CRITICAL: return v.criticalChance.Value();
    }
    // Reached only by a stat outside the four cases. 0 differs from the neutral 1, so such a stat
    // cannot pass as "no bonus".
    return 0;
}

// A run-time copy of definition on the court, as the controller makes it.
template <typename Kind>
std::unique_ptr<Kind> CourtCopy(Map_SO& court, Kind& definition) {
    // The definition has to be in the list before Init, because the copy is told only its index
    // and the court. The list keeps a pointer, so the definition must outlive the use of the
    // court's list.
    court.passiveAbilities.push_back(&definition);
    auto copy = std::make_unique<Kind>();
    copy->SetId(definition.Id());
    // Index of the entry just added: the first definition on a court gets 1 - 1 = 0.
    copy->Init(static_cast<int>(court.passiveAbilities.size()) - 1, &court);
    return copy;
}

// Starts, restarts and stops a direct perk for each stat, checking the factor and the
// recalculation requests that go with it.
TEST(CourtPerkFactorTest, PercentExceptTheCriticalChanceWhichIsAPlainFactor) {
    struct Case {
        StatType stat;
        float amount, factor;
    };
    // The first three amounts are percentages, so 20 becomes 1 + 20 / 100 = 1.2. The critical
    // amount is the factor itself: 1.5 stays 1.5.
    const Case cases[] = {
        {StatType::MONEY_PER_BASKET, 20, 1.2f},
        {StatType::SPEED, 10, 1.1f},
        {StatType::ACCURACY, 5, 1.05f},
        {StatType::CRITICAL, 1.5f, 1.5f},
    };
    for (const Case& c : cases) {
        // A new world per case keeps the factors at 1 and the request list empty at the start,
        // which the exact count below relies on.
        PerkWorld world;
        world.Seat(world.Card(1), 0);
        world.Seat(world.Card(3), 3);
        Map_PassiveAbility_DirectBonus_SO definition;
        definition.statType = c.stat;
        definition.amount = c.amount;
        auto perk = CourtCopy(world.court, definition);
        perk->SetState();
        perk->SetState(); // restarting removes and re-applies: still one factor
        EXPECT_FLOAT_EQ(Cell(world.court, c.stat), c.factor) << static_cast<int>(c.stat);
        perk->SetStateAsDeactive();
        EXPECT_FLOAT_EQ(Cell(world.court, c.stat), 1.0f);
        const std::string s = std::to_string(static_cast<int>(c.stat));
        // Each change asks for the final stats of every seated card.
        EXPECT_EQ(world.finalStatRequests.size(), 8u);
        // Eight is two cards times four changes: applied, removed and applied again by the second
        // SetState, removed by the deactivation. Requests follow the slots, so card 1 in slot 0
        // comes before card 3 in slot 3.
        EXPECT_EQ(world.finalStatRequests[0], "1:" + s);
        EXPECT_EQ(world.finalStatRequests[1], "3:" + s);
    }
}

// SetState is not called here: after Init the copy reacts to booster events by itself.
TEST(CourtPerkKindTest, BoosterTypeHoldsFromAMatchingStartUntilAnyBoosterEnds) {
    PerkWorld world;
    Card_Booster_SO dj, trainer;
    dj.boosterType = BoosterType::DJ;
    trainer.boosterType = BoosterType::Trainer;
    Map_PassiveAbility_BonusByBoosterType_SO definition;
    definition.statType = StatType::SPEED;
    // 100 percent gives 1 + 100 / 100 = 2, so a bonus applied twice would be easy to tell from one
    // applied once.
    definition.amount = 100;
    definition.requiredBoosterType = BoosterType::DJ;
    auto perk = CourtCopy(world.court, definition);
    struct Step {
        std::function<void()> act;
        float speed;
        const char* what;
    };
    const Step steps[] = {
        {[&] { EventManager::BoosterStarted(&trainer); }, 1, "another type"},
        {[&] { EventManager::BoosterStarted(&dj); }, 2, "DJ starts"},
        {[&] { EventManager::BoosterStarted(&dj); }, 2, "DJ again: removed and re-applied once"},
        {[&] { EventManager::BoosterStarted(&trainer); }, 1, "a Trainer start ends it"},
        {[&] { EventManager::BoosterStarted(&dj); }, 2, "DJ"},
        {[&] { EventManager::BoosterEnded(&trainer); }, 1, "any booster ending ends it"},
        {[&] { EventManager::BoosterEnded(&dj); }, 1, "nothing to end"},
    };
    // The steps share one perk and one court, so each expected speed depends on the steps before
    // it and their order matters.
    for (const Step& step : steps) {
        step.act();
        EXPECT_FLOAT_EQ(Cell(world.court, StatType::SPEED), step.speed) << step.what;
    }
}

// The perk counts the seated cards of the required rarity again whenever a card is seated or
// removed, and holds its bonus only while the count reaches the requirement.
TEST(CourtPerkKindTest, RarityCountFollowsTheSeats) {
    PerkWorld world;
    Card_Player_SO& first = world.Card(1, Rarity::EPIC);
    Card_Player_SO& second = world.Card(2, Rarity::EPIC);
    // A RARE card is seated from the start to show that other rarities do not count towards the
    // two EPIC ones.
    world.Seat(world.Card(3, Rarity::RARE), 0);
    Map_PassiveAbility_BonusByRarityCount_SO definition;
    // statType keeps its default, which is the money stat that the checks below read.
    definition.amount = 50;
    definition.requiredRarity = Rarity::EPIC;
    definition.requiredRarityCount = 2;
    auto perk = CourtCopy(world.court, definition);
    perk->SetState();
    // The seat changes before the event is raised, because the perk looks at the seats when it
    // hears the event. One EPIC card is below the required two, so the factor remains 1.
    world.Seat(first, 1);
    EventManager::AssignCharacterToSlotCompleted(101, 1, false);
    EXPECT_FLOAT_EQ(Cell(world.court, StatType::MONEY_PER_BASKET), 1);
    // The second EPIC card completes the pair: 1 + 50 / 100 = 1.5.
    world.Seat(second, 4);
    EventManager::AssignCharacterToSlotCompleted(104, 2, false);
    EXPECT_FLOAT_EQ(Cell(world.court, StatType::MONEY_PER_BASKET), 1.5f);
    EXPECT_EQ(perk->foundedPlayerCount, 2);
    // Back to one EPIC card, so the bonus is taken away although the other one is still seated.
    world.Unseat(1);
    EventManager::RemovePlayerFromSlot(101, 1);
    EXPECT_FLOAT_EQ(Cell(world.court, StatType::MONEY_PER_BASKET), 1);
}

// Gives six perk kinds the same template with all the placeholders, so the result shows which ones
// a kind fills and which it leaves standing.
TEST(CourtPerkKindTest, DescriptionsFillTheirParameters) {
    engine::Localization& texts = engine::Localization::Default();
    texts.SetTable("perks-test", {{"D", "{BonusAmount} {BonusType}: {BoosterType}{BoosterName}{FameLevel}{PlayerName}{RarityCount}{RarityName}"},
                                  {"CRITICAL", "Crit"}, {"BOOSTER_ENERGYDRINK_NAME", "Energy"}, {"LEGENDARY", "Legend"}});
    Card_Booster_SO mascot;
    mascot.card_Name = "Mascot Max";
    Card_Player_SO star;
    star.card_Name = "Vic Lane";
    Map_PassiveAbility_BonusByBoosterType_SO type;
    // The booster type is shown through its own text key, BOOSTER_ENERGYDRINK_NAME, while a
    // booster or player perk shows the card_Name of the card it points to.
    type.requiredBoosterType = BoosterType::EnergyDrink;
    Map_PassiveAbility_BonusByBooster_SO booster;
    booster.requiredBooster = &mascot;
    Map_PassiveAbility_BonusByFame_SO fame;
    fame.requiredFameLevel = 12;
    Map_PassiveAbility_BonusByPlayer_SO player;
    player.requiredPlayer = &star;
    Map_PassiveAbility_BonusByRarityCount_SO rarity;
    rarity.requiredRarity = Rarity::LEGENDARY;
    rarity.requiredRarityCount = 2;
    Map_PassiveAbility_DirectBonus_SO direct;
    struct Case {
        Map_PassiveAbilityBase_SO* perk;
        const char* text;
    };
    // The finished text is upper-cased as a whole, after the filling. That is why unfilled
    // placeholders appear as {BOOSTERNAME}, and why "Crit" and "Mascot Max" come out in capitals.
    const Case cases[] = {
        {&type, "1.5 CRIT: ENERGY{BOOSTERNAME}{FAMELEVEL}{PLAYERNAME}{RARITYCOUNT}{RARITYNAME}"},
        {&booster, "1.5 CRIT: {BOOSTERTYPE}MASCOT MAX{FAMELEVEL}{PLAYERNAME}{RARITYCOUNT}{RARITYNAME}"},
        {&fame, "1.5 CRIT: {BOOSTERTYPE}{BOOSTERNAME}12{PLAYERNAME}{RARITYCOUNT}{RARITYNAME}"},
        {&player, "1.5 CRIT: {BOOSTERTYPE}{BOOSTERNAME}{FAMELEVEL}VIC LANE{RARITYCOUNT}{RARITYNAME}"},
        {&rarity, "1.5 CRIT: {BOOSTERTYPE}{BOOSTERNAME}{FAMELEVEL}{PLAYERNAME}2LEGEND"},
        {&direct, "1.5 CRIT: {BOOSTERTYPE}{BOOSTERNAME}{FAMELEVEL}{PLAYERNAME}{RARITYCOUNT}{RARITYNAME}"},
    };
    for (const Case& c : cases) {
        c.perk->localizationKey = "D";
        c.perk->statType = StatType::CRITICAL;
        // A fractional amount must keep its decimals: 1.5 is printed as "1.5".
        c.perk->amount = 1.5f;
        EXPECT_EQ(c.perk->LocalizedDescription(), c.text);
    }
    // The default Localization is shared, so the shipped texts and the language are set again for
    // the tests that follow.
    ShippedContent::Use();
    texts.SetLanguage("en");
}

// Court perk catalogue and reroller from tests/fixtures/perks/good: perks A..E with ids 1..5
// (A, B direct; C by fame level 1; D two epics; E while a DJ runs), all five rerollable.
struct CourtPerkControllerTest : ::testing::Test {
    PerkWorld world;
    std::vector<int> refreshed; // 0 for CourtPerkRefreshed, 1 for RerolledMapPassiveAbility
    // Returns the pushed values in order in place of real randomness, so a test decides which perk
    // is drawn.
    engine::ScriptedRandom script;
    engine::IRandomSource* previousSource = nullptr;

    // Loads the shipped constants first, then points the loader at the fixture folder and drops
    // catalogues already in memory.
    void SetUp() override {
        ShippedContent::Use();
        // Both holders are read while the shipped root is still set; after the root moves, a first
        // load would look in the fixture folder.
        GlobalVariablesHolder_SO::Instance();
        // One level per perk position: index 0 starts at court level 1, index 1 at level 3 and
        // index 2 at level 6.
        GameContstansHolder_SO::Instance().courtPerkUnlockLevels["Test Court"].levels = {1, 3, 6};
        engine::ResourceLoader::SetDefaultRoot(std::filesystem::path(QV_TEST_FIXTURES) / "perks" / "good");
        // An earlier game in this process may have read the shipped catalogues: read the fixture's.
        DataAsset<AllRerollers_SO>::Unload();
        DataAsset<AllMapPerks_SO>::Unload();
        EventManager::OnCourtPerkRefreshed.Subscribe(this, [this] { refreshed.push_back(0); });
        EventManager::OnRerolledMapPassiveAbility.Subscribe(this, [this] { refreshed.push_back(1); });
        // The previous source is kept so that TearDown can put it back before script is destroyed.
        previousSource = engine::Random::SetSource(&script);
    }
    void TearDown() override {
        engine::Random::SetSource(previousSource);
        // The handlers capture this fixture, so they must be gone before it is destroyed.
        EventManager::OnCourtPerkRefreshed.Unsubscribe(this);
        EventManager::OnRerolledMapPassiveAbility.Unsubscribe(this);
        DataAsset<AllRerollers_SO>::Unload();
        DataAsset<AllMapPerks_SO>::Unload();
        // Unloading the constants also drops the "Test Court" levels that SetUp wrote into them.
        DataAsset<GameContstansHolder_SO>::Unload();
        ShippedContent::Use();
    }
    Map_PassiveAbilityBase_SO* Perk(int id) { return AllMapPerks_SO::Instance().GetPerkById(id); }
    // Ids in list order, so a comparison also checks that a reroll keeps the perk's position.
    std::vector<int> CourtIds() const {
        std::vector<int> ids;
        for (const auto* perk : world.court.passiveAbilities) ids.push_back(perk->Id());
        return ids;
    }
};

// Follows one controller through a locked court, the unlocking and a level-up, then through events
// that must change nothing.
TEST_F(CourtPerkControllerTest, PerksStartByCourtLevelAndOnlyOnAHigherLevel) {
    world.court.passiveAbilities = {Perk(1), Perk(2), Perk(3)};
    // Level 3 reaches the first two thresholds but not the third, 6.
    world.court.mapLevel.SetValue(3);
    MapPassiveAbilityController controller(&world.court);
    EXPECT_TRUE(refreshed.empty()) << "a locked court starts nothing";
    EXPECT_FLOAT_EQ(Cell(world.court, StatType::MONEY_PER_BASKET), 1);

    world.court.isUnlocked = true;
    EventManager::MapUnlocked(world.court.Id());
    EXPECT_EQ(refreshed, std::vector<int>{0});
    // Both started perks keep their factor (starting one does not reset the other's).
    EXPECT_FLOAT_EQ(Cell(world.court, StatType::MONEY_PER_BASKET), 1.1f);
    EXPECT_FLOAT_EQ(Cell(world.court, StatType::SPEED), 1.1f);
    EXPECT_FLOAT_EQ(Cell(world.court, StatType::ACCURACY), 1) << "perk 2 waits for level 6";

    // The level is stored before the event is raised, as the event only reports a change already
    // made.
    world.court.mapLevel.SetValue(6);
    EventManager::CourtLevelUp(&world.court, 6);
    EXPECT_FLOAT_EQ(Cell(world.court, StatType::ACCURACY), 1.1f);
    EXPECT_FLOAT_EQ(Cell(world.court, StatType::MONEY_PER_BASKET), 1.1f) << "restarted, not stacked";
    EXPECT_EQ(refreshed, std::vector<int>{0}) << "a level-up raises no refresh";

    Map_SO other;
    other.id = 8;
    // Level 6 again, a drop to 4 and a level-up of another court must all leave the factor at 1.1.
    for (int level : {6, 4}) EventManager::CourtLevelUp(&world.court, level);
    EventManager::CourtLevelUp(&other, 9);
    EXPECT_FLOAT_EQ(Cell(world.court, StatType::MONEY_PER_BASKET), 1.1f);
}

// Feeds boundary values to the draw to pin down how a random number maps to a candidate.
TEST_F(CourtPerkControllerTest, RerollDrawsUniformlyOverPerksNeitherOnTheCourtNorDrawnBefore) {
    world.court.isUnlocked = true;
    struct Case {
        double u;
        int drawn;
    };
    // Court {A, B}, previous draw C: the draw is over D and E.
    for (const Case& c : {Case{0.0, 4}, Case{0.49, 4}, Case{0.5, 5}, Case{1.0, 5}}) {
        // The list is filled again before the controller is built, since the reroll of the
        // previous round has replaced its first entry.
        world.court.passiveAbilities = {Perk(1), Perk(2)};
        MapPassiveAbilityController controller(&world.court);
        controller.previousMapPassiveAbility = Perk(3);
        script.Push(c.u);
        controller.Reroll(1);
        // The drawn perk takes the place of perk 1 at index 0. The court's list, the running copy
        // and the remembered previous perk must all name it.
        EXPECT_EQ(CourtIds(), (std::vector<int>{c.drawn, 2})) << c.u;
        EXPECT_EQ(controller.PassiveAbilityInstances()[0]->Id(), c.drawn);
        EXPECT_EQ(controller.previousMapPassiveAbility, Perk(c.drawn));
    }
}

// Runs two rerolls through the event, so the second shows that the excluded set comes from the
// court as it is now.
TEST_F(CourtPerkControllerTest, RerollReplacesThePerkAndItsFactorThenExcludesTheNewSet) {
    world.court.isUnlocked = true;
    world.court.passiveAbilities = {Perk(1), Perk(2)};
    MapPassiveAbilityController controller(&world.court);
    // Drops what the controller's start recorded, so that only the rerolls count.
    refreshed.clear();

    script.Push(0.0); // over {C, D, E}: C (fame level 1, accuracy)
    EventManager::RerollMapPassiveAbility(world.court.Id(), 1);
    EXPECT_EQ(CourtIds(), (std::vector<int>{3, 2}));
    EXPECT_FLOAT_EQ(Cell(world.court, StatType::MONEY_PER_BASKET), 1) << "the old perk's bonus is gone";
    EXPECT_FLOAT_EQ(Cell(world.court, StatType::ACCURACY), 1.1f) << "the new perk is started";
    EXPECT_EQ(refreshed, std::vector<int>{1});

    script.Push(0.5); // court {C, B}, previous C: over {A, D, E}: D
    // 0.5 * 3 = 1.5 lands on index 1 of {A, D, E}, which is D. A can be drawn again because it has
    // left the court and is no longer the previous draw.
    EventManager::RerollMapPassiveAbility(world.court.Id(), 2);
    EXPECT_EQ(CourtIds(), (std::vector<int>{3, 4}));

    // A request for another court, or for a perk the court does not have, changes nothing.
    EventManager::RerollMapPassiveAbility(world.court.Id() + 1, 3);
    EventManager::RerollMapPassiveAbility(world.court.Id(), 1);
    EXPECT_EQ(CourtIds(), (std::vector<int>{3, 4}));
    // Both pushed values were used, one per successful reroll.
    EXPECT_EQ(script.Remaining(), 0u);
}

// Four perks on the court and the fifth as the previous draw exclude the whole catalogue of five.
TEST_F(CourtPerkControllerTest, RerollWithNoCandidateLeftKeepsThePerk) {
    world.court.isUnlocked = true;
    world.court.passiveAbilities = {Perk(1), Perk(2), Perk(3), Perk(4)};
    MapPassiveAbilityController controller(&world.court);
    controller.previousMapPassiveAbility = Perk(5);
    refreshed.clear();
    EventManager::RerollMapPassiveAbility(world.court.Id(), 2); // the script is empty: a draw would throw
    EXPECT_EQ(CourtIds(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(refreshed.empty());
    EXPECT_FLOAT_EQ(Cell(world.court, StatType::MONEY_PER_BASKET), 1.1f) << "the started perk still runs";
}

// The service finds the running copies only while a controller for that court exists, so the inner
// block bounds the controller's life.
TEST_F(CourtPerkControllerTest, TheQueryServiceListsTheRunningCopiesOfTheCourtsController) {
    const CalculatorHelper_SO& helper = CalculatorHelper_SO::Instance();
    world.court.passiveAbilities = {Perk(1), Perk(2)};
    EXPECT_TRUE(helper.GetMapPerkInstances(world.court).empty()) << "no controller";
    {
        MapPassiveAbilityController controller(&world.court);
        const auto perks = helper.GetMapPerkInstances(world.court);
        ASSERT_EQ(perks.size(), 2u);
        EXPECT_EQ(perks[0], controller.PassiveAbilityInstances()[0].get()) << "the copies, not the definitions";
        EXPECT_EQ(perks[1]->Id(), 2);
        Map_SO other;
        EXPECT_TRUE(helper.GetMapPerkInstances(other).empty());
    }
    EXPECT_TRUE(helper.GetMapPerkInstances(world.court).empty()) << "the controller is gone";
}

// A bad catalogue must fail to load with a message that leads to the mistake: asset name, path of
// the field and the offending value.
TEST(PerkCatalogueTest, BrokenFixturesNameFileAndField) {
    struct Case {
        const char* folder;
        std::function<void()> load;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"broken_stat", [] { AllMapPerks_SO::Instance(); }, {"AllMapPerks", "mapPerks[1].statType", "STAMINA"}},
        {"broken_link", [] { AllRerollers_SO::Instance(); }, {"AllRerollers", "rerollers[0].allPerks[2]", "99"}},
    };
    for (const Case& c : cases) {
        // Moving the root alone is not enough; the unloads at the end of each round make the next
        // Instance call read from the new folder.
        engine::ResourceLoader::SetDefaultRoot(std::filesystem::path(QV_TEST_FIXTURES) / "perks" / c.folder);
        try {
            c.load();
            // Reached only if the load did not throw. It records a failure and lets the loop go on
            // to the clean-up.
            ADD_FAILURE() << c.folder << " loaded";
        } catch (const std::exception& e) {
            for (const std::string& part : c.parts) EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
        DataAsset<AllRerollers_SO>::Unload();
        DataAsset<AllMapPerks_SO>::Unload();
    }
    ShippedContent::Use();
}

// Loads the real data, collects the descriptions of court and player perks, and checks that no
// placeholder is left in them.
TEST(PerkCatalogueTest, ShippedPerksLoadAndEveryDescriptionIsFilled) {
    ShippedContent::Use();
    std::vector<std::string> descriptions;
    for (const Map_PassiveAbilityBase_SO* perk : AllMapPerks_SO::Instance().MapPerks()) descriptions.push_back(perk->LocalizedDescription());
    ASSERT_EQ(AllRerollers_SO::Instance().rerollers.size(), 1u);
    const auto* reroller = dynamic_cast<const CourtPerkReroller_SO*>(AllRerollers_SO::Instance().rerollers[0]);
    // The cast gives null for another kind of reroller; the assertion stops the test before the
    // pointer is used.
    ASSERT_NE(reroller, nullptr);
    EXPECT_EQ(reroller->Id(), 0);
    EXPECT_GE(reroller->allPerks.size(), 3u) << "a court of two perks must leave a draw";
    // Loading this catalogue is what gives the cards their perks, so it has to come before the
    // loop over the cards.
    AllPlayerPerks_SO::Instance();
    std::size_t withPerks = 0;
    for (Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards()) {
        if (card->PassiveAbilities().empty()) continue;
        ++withPerks;
        // A perk beyond the number of star thresholds would have no star level to unlock it.
        EXPECT_LE(card->PassiveAbilities().size(), GameContstansHolder_SO::Instance().PlayerPerkUnlockStars().size()) << card->Id();
        for (const Player_PassiveAbility_Base_SO* perk : card->PassiveAbilities()) descriptions.push_back(perk->LocalizedDescription());
    }
    // Guards against an empty pass: without any card with perks, the loop above would have checked
    // nothing.
    EXPECT_GT(withPerks, 0u);
    for (const std::string& text : descriptions) EXPECT_EQ(text.find('{'), std::string::npos) << text;
    // The texts are already copied into strings, so the perks can go. Unloading must also clear
    // them from the cards.
    DataAsset<AllPlayerPerks_SO>::Unload();
    for (Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards()) EXPECT_TRUE(card->PassiveAbilities().empty());
    DataAsset<AllRerollers_SO>::Unload();
    DataAsset<AllMapPerks_SO>::Unload();
}

} // namespace
