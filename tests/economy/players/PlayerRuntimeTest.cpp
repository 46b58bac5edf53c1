// The runtime player of one card: loot, unlock at the first star, and the hand-over between the
// off-screen income and the figure on the shown court. Cards of tests/fixtures/players (id 21
// COMMON, unlocked after 2 cards; id 22 RARE after 1).
#include "PlayerUpgradeWorld.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "economy/players/ITickable.h"
#include "economy/players/Player.h"
#include "economy/players/PlayerCourtPresence.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using playertest::PlayerFixtureRoot;

struct CountingTick final : ITickable {
    float* total;
    explicit CountingTick(float* sink) : total(sink) {}
    void Tick(float dt) override { *total += dt; }
};

// Court play as the player sees it: off-screen drivers that count their time, and figures that
// load only when the test says so.
struct FakePresence final : PlayerCourtPresence {
    float offscreenTime = 0;
    int driversCreated = 0;
    std::vector<Player*> waiting;
    int released = 0;
    FakePresence() { Install(this); }
    ~FakePresence() override { Install(nullptr); }
    std::unique_ptr<ITickable> CreateInactiveIncome(ReferenceManager&, Card_Player_SO&) override {
        ++driversCreated;
        return std::make_unique<CountingTick>(&offscreenTime);
    }
    void SpawnFigure(Player& player, engine::GameObject&) override { waiting.push_back(&player); }
    void ReleaseFigure(Player&) override { ++released; }
};

class PlayerRuntimeTest : public ::testing::Test {
protected:
    PlayerFixtureRoot root;
    ReferenceManager refs;
    FakePresence presence;
    engine::Scene scene;
    engine::GameObject& slotPoint = scene.CreateGameObject("SlotPoint");
    Slot_SO seat; // a seat on no court: no court stats to bind

    void Seat(Player& player) {
        seat.id = 3;
        player._Player().Slot(&seat);
        player.PlacedInSlot(seat.id);
    }
};

TEST_F(PlayerRuntimeTest, LootUnlocksAtTheFirstStarAndThenOnlyCounts) {
    Card_Player_SO& common = PlayerFixtureRoot::Player(21);
    common.SetLockStatus(LockStatus::LOCKED);
    common.StarLevel().SetValue(0);
    Player player(refs, common);
    int ready = 0;
    EventManager::OnPlayerStarUpReady.Subscribe(this, [&](Card_Player_SO*) { ++ready; });

    player.IncreaseCardAmount();
    EXPECT_EQ(common.GetLockStatus(), LockStatus::LOCKED) << "one of two cards";
    EXPECT_EQ(common.cardCount.Value(), 1);
    player.IncreaseCardAmount();
    EXPECT_EQ(common.GetLockStatus(), LockStatus::UNLOCKED);
    EXPECT_EQ(common.StarLevel().Value(), 1);
    EXPECT_GT(common.CurrentStatValues().moneyPerShot.Value(), 0) << "the first star gives the card its income";
    EXPECT_GT(common.StatMaxLevelsSo().moneyPerShot_Level.Value(), 0) << "and its stat caps";
    EXPECT_EQ(common.unlockTimeInt, common.LastCardUpdate() + 1);

    // Cards towards the next star only count, and the star-up is reported once when it is ready.
    const int needed = common.StarUpRequiredCardCount();
    for (int i = 0; i < needed + 2; ++i) player.IncreaseCardAmount();
    EXPECT_EQ(common.StarLevel().Value(), 1);
    EXPECT_EQ(ready, 1);
    EventManager::OnPlayerStarUpReady.Unsubscribe(this);

    Card_Player_SO& rare = PlayerFixtureRoot::Player(22);
    rare.SetLockStatus(LockStatus::LOCKED_BUT_UNLOCKABLE);
    Player other(refs, rare);
    const int before = rare.cardCount.Value();
    other.IncreaseCardAmount();
    EXPECT_EQ(rare.GetLockStatus(), LockStatus::LOCKED_BUT_UNLOCKABLE);
    EXPECT_EQ(rare.cardCount.Value(), before + 1);
}

TEST_F(PlayerRuntimeTest, TheFigureTakesOverAndACourtChangeHandsBackToTheSameOffscreenDriver) {
    Card_Player_SO& card = PlayerFixtureRoot::Player(21);
    Player player(refs, card);
    player.Tick(1);
    EXPECT_EQ(presence.offscreenTime, 0) << "an unseated player earns nothing";

    Seat(player);
    player.Tick(1);
    EXPECT_EQ(presence.offscreenTime, 1);

    // A court change while off-screen keeps the running driver (its timers go on).
    EventManager::ChangeMap(1);
    EXPECT_EQ(presence.driversCreated, 1);
    player.Tick(1);
    EXPECT_EQ(presence.offscreenTime, 2);

    float figureTime = 0;
    CountingTick figure(&figureTime);
    player.InitPlayerInCourt(slotPoint);
    ASSERT_EQ(presence.waiting.size(), 1u);
    player.Tick(1);
    EXPECT_EQ(presence.offscreenTime, 3) << "off-screen income goes on until the figure has loaded";
    player.FigureReady(figure);
    EXPECT_TRUE(player.IsPlayerActive());
    EXPECT_FALSE(player.HasInactiveIncome());
    player.Tick(1);
    EXPECT_EQ(figureTime, 1);
    EXPECT_EQ(presence.offscreenTime, 3);

    EventManager::ChangeMap(2);
    EXPECT_FALSE(player.IsPlayerActive());
    EXPECT_EQ(presence.released, 1) << "the figure is given back with its court";
    player.Tick(1);
    EXPECT_EQ(presence.offscreenTime, 4);
    EXPECT_EQ(figureTime, 1);
}

TEST_F(PlayerRuntimeTest, AFigureThatLoadsAfterItsCourtWentIsDropped) {
    Card_Player_SO& card = PlayerFixtureRoot::Player(21);
    Player player(refs, card);
    Seat(player);
    float figureTime = 0;
    CountingTick figure(&figureTime);
    player.InitPlayerInCourt(slotPoint);
    EventManager::ChangeMap(1); // the court is switched while the figure loads
    player.FigureReady(figure);
    EXPECT_FALSE(player.IsPlayerActive());
    player.Tick(1);
    EXPECT_EQ(figureTime, 0);
    EXPECT_EQ(presence.offscreenTime, 1);

    player.InitPlayerInCourt(slotPoint);
    player.PlayerRemovedFromSlot();
    player.FigureReady(figure);
    EXPECT_FALSE(player.IsPlayerActive());
}

} // namespace
