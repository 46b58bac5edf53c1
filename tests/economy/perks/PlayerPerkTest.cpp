#include "core/data/Card_Booster_SO.h"
#include "core/data/DataAsset.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "core/events/UIEventManager.h"
#include "economy/perks/PlayerPassiveAbilityController.h"
#include "economy/perks/Player_PassiveAbility_SO.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/text/Localization.h"
#include "tests/economy/perks/PerkWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Area = Player_PassiveAbility_Base_SO::BonusEffectArea;

float Cell(Card_Player_SO& card, StatType stat) {
    Stats_SO& v = card.PassiveAbilityStatValues();
    switch (stat) {
    case StatType::MONEY_PER_BASKET: return static_cast<float>(v.moneyPerShot.Value());
    case StatType::SPEED: return v.speed.Value();
    case StatType::ACCURACY: return v.accuracy.Value();
    case StatType::CRITICAL: return v.criticalChance.Value();
    }
    return 0;
}

TEST(PlayerPerkFactorTest, PercentExceptPlainCriticalAndRemovalRestores) {
    struct Case {
        StatType stat;
        float amount;
        bool percentage;
        float factor;
    };
    const Case cases[] = {
        {StatType::MONEY_PER_BASKET, 25, false, 1.25f},
        {StatType::SPEED, 10, false, 1.1f},
        {StatType::ACCURACY, -20, false, 0.8f},
        {StatType::CRITICAL, 20, true, 1.2f},
        {StatType::CRITICAL, 20, false, 20.0f}, // a plain factor outside percentage mode
    };
    for (const Case& c : cases) {
        PerkWorld world;
        Card_Player_SO& owner = world.Card(1);
        Player_PassiveAbility_DirectBonus_SO definition;
        definition.statType = c.stat;
        definition.amount = c.amount;
        definition.isPercentageBonus = c.percentage;
        auto perk = CopyFor(owner, definition);
        perk->Activate();
        perk->Activate(); // a repeated start adds nothing
        EXPECT_FLOAT_EQ(Cell(owner, c.stat), c.factor) << static_cast<int>(c.stat) << " " << c.amount;
        perk->Deactivate();
        EXPECT_FLOAT_EQ(Cell(owner, c.stat), 1.0f);
        EXPECT_EQ(world.finalStatRequests, (std::vector<std::string>{"1:" + std::to_string(static_cast<int>(c.stat)),
                                                                    "1:" + std::to_string(static_cast<int>(c.stat))}));
    }
}

TEST(PlayerPerkAreaTest, AreasReachTheirCardsAndTheCourtWalkStopsAtAnEmptySeat) {
    struct Case {
        Area area;
        std::vector<float> speeds; // cards in slots 0, 1, 3, 4 (owner in slot 1; slot 2 empty)
    };
    const Case cases[] = {
        {Area::Self, {1, 1.5f, 1, 1}},
        {Area::Adjacents, {1.5f, 1, 1, 1}},
        {Area::SelfAndAdjacents, {1.5f, 1.5f, 1, 1}},
        {Area::Court, {1.5f, 1.5f, 1, 1}},
    };
    for (const Case& c : cases) {
        PerkWorld world;
        Card_Player_SO& a = world.Card(1);
        Card_Player_SO& owner = world.Card(2);
        Card_Player_SO& d = world.Card(4);
        Card_Player_SO& e = world.Card(5);
        world.Seat(a, 0);
        world.Seat(owner, 1);
        world.Seat(d, 3);
        world.Seat(e, 4);
        Player_PassiveAbility_TimedBonusByBasket_SO definition;
        definition.statType = StatType::SPEED;
        definition.amount = 50;
        definition.activeTime = 1;
        definition.bonusEffectArea = c.area;
        auto perk = CopyFor(owner, definition);
        perk->Activate();
        EventManager::Basket(2);
        const std::vector<float> speeds = {Cell(a, StatType::SPEED), Cell(owner, StatType::SPEED), Cell(d, StatType::SPEED),
                                           Cell(e, StatType::SPEED)};
        EXPECT_EQ(speeds, c.speeds) << static_cast<int>(c.area);
        perk->Tick(1);
        for (Card_Player_SO* card : {&a, &owner, &d, &e}) EXPECT_FLOAT_EQ(Cell(*card, StatType::SPEED), 1.0f);
    }
}

// Each step raises shot or seating events and then checks the owner's money cell.
struct Step {
    std::function<void(PerkWorld&, Player_PassiveAbility_Base_SO&)> act;
    float money;
    const char* what;
};

void RunSteps(PerkWorld& world, Player_PassiveAbility_Base_SO& perk, Card_Player_SO& owner, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        step.act(world, perk);
        EXPECT_FLOAT_EQ(Cell(owner, StatType::MONEY_PER_BASKET), step.money) << step.what;
    }
}

auto Basket(int id) {
    return [id](PerkWorld&, Player_PassiveAbility_Base_SO&) { EventManager::Basket(id); };
}
auto Miss(int id) {
    return [id](PerkWorld&, Player_PassiveAbility_Base_SO&) { EventManager::MissedBasket(id); };
}
auto Tick(float dt) {
    return [dt](PerkWorld&, Player_PassiveAbility_Base_SO& perk) { perk.Tick(dt); };
}

TEST(PlayerPerkKindTest, AirBallAndBrickFollowTheShotReports) {
    PerkWorld world;
    Card_Player_SO& owner = world.Card(1);
    Player_PassiveAbility_AirBall_SO airBallDef;
    airBallDef.amount = 100;
    auto airBall = CopyFor(owner, airBallDef);
    airBall->Activate();
    RunSteps(world, *airBall, owner,
             {
                 {[](auto&, auto&) { EventManager::Basket(1); EventManager::HoopBackboardNotHit(1); }, 1, "a swish is no air ball"},
                 {[](auto&, auto&) { EventManager::MissedBasket(1); EventManager::HoopBackboardHit(1); }, 1, "a brick is no air ball"},
                 {[](auto&, auto&) { EventManager::MissedBasket(2); EventManager::HoopBackboardNotHit(2); }, 1, "another card"},
                 {[](auto&, auto&) { EventManager::MissedBasket(1); EventManager::HoopBackboardNotHit(1); }, 2, "air ball"},
                 {[](auto&, auto&) { EventManager::MissedBasket(1); EventManager::HoopBackboardNotHit(1); }, 2, "no second bonus"},
                 {Basket(1), 1, "the next basket takes it"},
             });
    airBall->Deactivate();
    airBall->Deactivate();

    Player_PassiveAbility_Brick_SO brickDef;
    brickDef.amount = 100;
    auto brick = CopyFor(owner, brickDef);
    brick->Activate();
    RunSteps(world, *brick, owner,
             {
                 {[](auto&, auto&) { EventManager::MissedBasket(1); EventManager::HoopBackboardNotHit(1); }, 1, "an air ball is no brick"},
                 {[](auto&, auto&) { EventManager::MissedBasket(1); EventManager::HoopBackboardHit(1); }, 2, "brick"},
                 {Basket(1), 1, "the next basket takes it"},
             });
}

TEST(PlayerPerkKindTest, TimedWindows) {
    PerkWorld world;
    Card_Player_SO& owner = world.Card(1);

    Player_PassiveAbility_TimedBonusByMissedBasket_SO missDef;
    missDef.amount = 100;
    missDef.maxStack = 2;
    missDef.activeTime = 5;
    auto missed = CopyFor(owner, missDef);
    missed->Activate();
    RunSteps(world, *missed, owner,
             {
                 {Miss(1), 2, "t=0 opens the window"},
                 {Tick(3), 2, "t=3"},
                 {Miss(1), 4, "t=3 stacks and lengthens the window to t=10"},
                 {Miss(1), 4, "the stack is full"},
                 {Tick(6.9f), 4, "t=9.9 still open"},
                 {Tick(0.1f), 1, "t=10 closes and removes both"},
             });
    EXPECT_EQ(missed->stack, 0);
    missed->Deactivate();

    Player_PassiveAbility_TimedBonusBasketInARow_SO rowDef;
    rowDef.amount = 100;
    rowDef.requiredBasketCount = 3;
    rowDef.activeTime = 5;
    auto row = CopyFor(owner, rowDef);
    row->Activate();
    RunSteps(world, *row, owner,
             {
                 {Basket(1), 1, "1"},
                 {Basket(1), 1, "2"},
                 {Miss(1), 1, "a miss resets the run"},
                 {Basket(1), 1, "1"},
                 {Basket(1), 1, "2"},
                 {Basket(1), 2, "3 opens"},
                 {Miss(1), 2, "a miss does not close a running window"},
                 {Tick(5), 1, "closes"},
             });
    row->Deactivate();

    Player_PassiveAbility_BonusByBasketOrMissed_SO eitherDef;
    eitherDef.amount = 100;
    eitherDef.negativeBonusAmount = -50;
    eitherDef.activeTime = 2;
    auto either = CopyFor(owner, eitherDef);
    either->Activate();
    RunSteps(world, *either, owner,
             {
                 {Miss(1), 0.5f, "a miss lowers"},
                 {Basket(1), 0.5f, "no second window"},
                 {Tick(2), 1, "the lowering goes"},
                 {Basket(1), 2, "a basket raises"},
                 {Tick(2), 1, "the raise goes"},
             });
}

TEST(PlayerPerkKindTest, BoosterBonusLastsWhileABoosterOfTheTypeRuns) {
    PerkWorld world;
    Card_Player_SO& owner = world.Card(1);
    Card_Booster_SO dj, dj2, trainer;
    dj.boosterType = dj2.boosterType = BoosterType::DJ;
    trainer.boosterType = BoosterType::Trainer;
    Player_PassiveAbility_BonusByBooster_SO definition;
    definition.amount = 100;
    definition.requiredBooster = &dj;
    auto perk = CopyFor(owner, definition);
    perk->Activate();
    RunSteps(world, *perk, owner,
             {
                 {[&](auto&, auto&) { EventManager::BoosterStarted(&trainer); }, 1, "another type"},
                 {[&](auto&, auto&) { EventManager::BoosterStarted(&dj); }, 2, "the type starts"},
                 {[&](auto&, auto&) { EventManager::BoosterStarted(&dj2); }, 2, "a second one adds nothing"},
                 {[&](auto&, auto&) { EventManager::BoosterEnded(&trainer); }, 2, "another type ending keeps it"},
                 {[&](auto&, auto&) { EventManager::BoosterEnded(&dj); }, 2, "one of the type still runs"},
                 {[&](auto&, auto&) { EventManager::BoosterEnded(&dj2); }, 1, "the last one of the type ends"},
             });
}

TEST(PlayerPerkKindTest, SeatingKinds) {
    PerkWorld world;
    Card_Player_SO& owner = world.Card(1);
    Card_Player_SO& epic = world.Card(2, Rarity::EPIC);
    world.Seat(owner, 2);

    Player_PassiveAbility_BonusByAdjacentRarity_SO rarityDef;
    rarityDef.amount = 100;
    rarityDef.requiredRarity = Rarity::EPIC;
    auto rarity = CopyFor(owner, rarityDef);
    rarity->Activate();
    RunSteps(world, *rarity, owner,
             {
                 {[&](auto& w, auto&) { w.Seat(epic, 4); EventManager::AssignCharacterToSlotCompleted(104, 2, false); }, 1, "not adjacent"},
                 {[&](auto& w, auto&) { w.Unseat(4); w.Seat(epic, 3); EventManager::AssignCharacterToSlotCompleted(103, 2, false); }, 2, "adjacent"},
                 {[&](auto& w, auto&) { w.Unseat(3); EventManager::RemovePlayerFromSlot(103, 2); }, 1, "the neighbour leaves"},
             });
    rarity->PlayerRemovedFromSlot();

    // Seated in slot 2 of the court; the first basket of anyone on its court grants it once per seat.
    world.Seat(world.Card(9), 0);
    Player_PassiveAbility_BonusInSlotByBasket_SO slotDef;
    slotDef.amount = 100;
    slotDef.slotIndex = 2;
    slotDef.selectedCourts = {&world.court};
    auto inSlot = CopyFor(owner, slotDef);
    RunSteps(world, *inSlot, owner,
             {
                 {[](auto&, auto& p) { p.Activate(); }, 1, "seated"},
                 {Basket(5), 1, "a basket on another court"},
                 {Basket(9), 2, "any basket on its court"},
                 {Basket(1), 2, "once"},
                 {[](auto&, auto& p) { p.PlayerRemovedFromSlot(); }, 1, "leaving takes it"},
                 {[](auto&, auto& p) { p.Activate(); }, 1, "seated again"},
                 {Basket(1), 2, "one bonus, not two"},
             });
    inSlot->Deactivate();

    Player_PassiveAbility_BonusBySlot_SO bySlotDef;
    bySlotDef.amount = 100;
    bySlotDef.slotIndex = 2;
    auto bySlot = CopyFor(owner, bySlotDef);
    bySlot->Activate();
    EXPECT_FLOAT_EQ(Cell(owner, StatType::MONEY_PER_BASKET), 1) << "no selected court never matches";
}

struct PerkDescriptionTest : ::testing::Test {
    engine::Localization& texts = engine::Localization::Default();
    void SetUp() override {
        texts.SetTable("perks-test", {{"D", "{BonusAmount}|{BonusType}|{RarityName}{PlayerName}{SlotIndex}{ActiveTime}"
                                            "{NegativeBonusAmount}{BasketCount}{StackCount}{BoosterName}{MapName}"},
                                      {"SPEED", "Speed"}, {"EPIC", "Epic"}, {"ORDINAL3", "third"}});
    }
    void TearDown() override {
        ShippedContent::Use();
        texts.SetLanguage("en");
    }
};

TEST_F(PerkDescriptionTest, EachKindFillsItsParametersInCapitals) {
    PerkWorld world;
    Card_Player_SO& partner = world.Card(3);
    partner.card_Name = "Ace Hart";
    Card_Booster_SO dj;
    dj.card_Name = "DJ Max";
    world.court.courtName = "Dock Yard";

    auto prepare = [](Player_PassiveAbility_Base_SO& perk) {
        perk.localizationKey = "D";
        perk.statType = StatType::SPEED;
        perk.amount = 12.5f;
        return perk.LocalizedDescription();
    };
    Player_PassiveAbility_BonusByAdjacentRarity_SO rarity;
    rarity.requiredRarity = Rarity::EPIC;
    Player_PassiveAbility_BonusByAdjacent_SO adjacent;
    adjacent.requiredPlayer = &partner;
    Player_PassiveAbility_BonusBySlot_SO bySlot;
    bySlot.slotIndex = 2;
    Player_PassiveAbility_BonusInSlotByBasket_SO inSlot;
    inSlot.slotIndex = 2;
    Player_PassiveAbility_BonusByBasketOrMissed_SO either;
    either.activeTime = 4;
    either.negativeBonusAmount = -5;
    Player_PassiveAbility_TimedBonusBasketInARow_SO row;
    row.requiredBasketCount = 3;
    row.activeTime = 0.25f;
    Player_PassiveAbility_TimedBonusByMissedBasket_SO missed;
    missed.activeTime = 6;
    Player_PassiveAbility_BonusByBooster_SO booster;
    booster.requiredBooster = &dj;
    Player_PassiveAbility_BonusByMap_SO byMap;
    byMap.map = &world.court;
    Player_PassiveAbility_DirectBonus_SO direct;

    struct Case {
        Player_PassiveAbility_Base_SO* perk;
        const char* text;
    };
    const Case cases[] = {
        {&direct, "12.5|SPEED|{RARITYNAME}{PLAYERNAME}{SLOTINDEX}{ACTIVETIME}{NEGATIVEBONUSAMOUNT}{BASKETCOUNT}{STACKCOUNT}{BOOSTERNAME}{MAPNAME}"},
        {&rarity, "12.5|SPEED|EPIC{PLAYERNAME}{SLOTINDEX}{ACTIVETIME}{NEGATIVEBONUSAMOUNT}{BASKETCOUNT}{STACKCOUNT}{BOOSTERNAME}{MAPNAME}"},
        {&adjacent, "12.5|SPEED|{RARITYNAME}ACE HART{SLOTINDEX}{ACTIVETIME}{NEGATIVEBONUSAMOUNT}{BASKETCOUNT}{STACKCOUNT}{BOOSTERNAME}{MAPNAME}"},
        {&bySlot, "12.5|SPEED|{RARITYNAME}{PLAYERNAME}THIRD{ACTIVETIME}{NEGATIVEBONUSAMOUNT}{BASKETCOUNT}{STACKCOUNT}{BOOSTERNAME}{MAPNAME}"},
        {&inSlot, "12.5|SPEED|{RARITYNAME}{PLAYERNAME}2{ACTIVETIME}{NEGATIVEBONUSAMOUNT}{BASKETCOUNT}{STACKCOUNT}{BOOSTERNAME}{MAPNAME}"},
        {&either, "12.5|SPEED|{RARITYNAME}{PLAYERNAME}{SLOTINDEX}4-5{BASKETCOUNT}{STACKCOUNT}{BOOSTERNAME}{MAPNAME}"},
        {&row, "12.5|SPEED|{RARITYNAME}{PLAYERNAME}{SLOTINDEX}0.25{NEGATIVEBONUSAMOUNT}3{STACKCOUNT}{BOOSTERNAME}{MAPNAME}"},
        {&missed, "12.5|SPEED|{RARITYNAME}{PLAYERNAME}{SLOTINDEX}6{NEGATIVEBONUSAMOUNT}{BASKETCOUNT}0{BOOSTERNAME}{MAPNAME}"},
        {&booster, "12.5|SPEED|{RARITYNAME}{PLAYERNAME}{SLOTINDEX}{ACTIVETIME}{NEGATIVEBONUSAMOUNT}{BASKETCOUNT}{STACKCOUNT}DJ MAX{MAPNAME}"},
        {&byMap, "12.5|SPEED|{RARITYNAME}{PLAYERNAME}{SLOTINDEX}{ACTIVETIME}{NEGATIVEBONUSAMOUNT}{BASKETCOUNT}{STACKCOUNT}{BOOSTERNAME}DOCK YARD"},
    };
    for (const Case& c : cases) EXPECT_EQ(prepare(*c.perk), c.text);

    direct.isPercentageBonus = false;
    EXPECT_EQ(direct.FileName(), "x12.5 SPEED Direct Bonus");
    EXPECT_EQ(rarity.FileName(), "%12.5 SPEED By Adjacent Rarity EPIC");
    EXPECT_EQ(byMap.FileName(), "%12.5 SPEED if in Dock Yard");
}

TEST(PlayerPerkControllerTest, PerksStartAsTheStarsReachTheirSteps) {
    ShippedContent::Use();
    GameContstansHolder_SO& constants = GameContstansHolder_SO::Instance();
    const std::vector<int> shippedStars = constants.playerPerkUnlockStars;
    constants.playerPerkUnlockStars = {1, 3, 5};

    PerkWorld world;
    Card_Player_SO& owner = world.Card(1);
    owner.starLevel.SetValue(3);
    Player_PassiveAbility_DirectBonus_SO money, speed, accuracy;
    money.amount = speed.amount = accuracy.amount = 100;
    money.statType = StatType::MONEY_PER_BASKET;
    speed.statType = StatType::SPEED;
    accuracy.statType = StatType::ACCURACY;
    owner.passiveAbilities = {&money, &speed, &accuracy};
    owner.PassiveAbilityStatValues().speed.SetValue(7); // an authored value: the controller starts from neutral

    const CalculatorHelper_SO& helper = CalculatorHelper_SO::Instance();
    EXPECT_TRUE(helper.GetPlayerPerkInstances(owner).empty()) << "no controller";
    {
        PlayerPassiveAbilityController controller(&owner);
        const auto listed = helper.GetPlayerPerkInstances(owner);
        ASSERT_EQ(listed.size(), 3u) << "the query service lists the controller's copies";
        EXPECT_EQ(listed[2], controller.PassiveAbilityInstances()[2].get());
        EXPECT_FLOAT_EQ(Cell(owner, StatType::SPEED), 1) << "nothing before placement";
        controller.PlayerPlacedInSlot();
        EXPECT_FLOAT_EQ(Cell(owner, StatType::MONEY_PER_BASKET), 2);
        EXPECT_FLOAT_EQ(Cell(owner, StatType::SPEED), 2);
        EXPECT_FLOAT_EQ(Cell(owner, StatType::ACCURACY), 1);
        owner.starLevel.SetValue(5);
        UIEventManager::PlayerStarUp(&owner);
        EXPECT_FLOAT_EQ(Cell(owner, StatType::ACCURACY), 2);
        EXPECT_FLOAT_EQ(Cell(owner, StatType::SPEED), 2) << "started perks stay single";
        controller.PlayerRemovedFromSlot();
        for (StatType stat : {StatType::MONEY_PER_BASKET, StatType::SPEED, StatType::ACCURACY}) EXPECT_FLOAT_EQ(Cell(owner, stat), 1);
        ASSERT_EQ(controller.PassiveAbilityInstances().size(), 3u);
        EXPECT_NE(controller.PassiveAbilityInstances()[0].get(), &money);
    }
    UIEventManager::PlayerStarUp(&owner); // the controller is gone and must not be called
    EXPECT_TRUE(helper.GetPlayerPerkInstances(owner).empty());
    constants.playerPerkUnlockStars = shippedStars;
}

} // namespace
