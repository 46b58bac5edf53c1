// Booster props in the real game scene: a court booster's prop stands on its own court only, a
// global booster's follows the player to every court, and a prop leaves when its booster ends.
#include "tests/host/HeadlessGame.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/Slot_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "court/scene/Booster3DManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct BoosterPropsTest : ::testing::Test {
    // The game is built on this store, so the store has to be declared first and be destroyed
    // last.
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};

    BoosterPropsTest() {
        game.StartUp();
        // The frames after start-up give the first court time to come up, so each test begins with
        // a court that is already shown.
        Frames(60);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) game.Frame();
    }
    // Looks the manager up on every call and dereferences the result at once, so it may be used
    // only after start-up.
    Booster3DManager& Props() { return *game.host->scene().FindObjectOfType<Booster3DManager>(); }
    Card_Booster_SO& Card(BoosterType type) {
        for (Card_Booster_SO* card : AllBoosterCards_SO::Instance().BoosterCards())
            if (card->GetBoosterType() == type) {
                // Each lookup sets the count to three, so a test can use the card whatever the
                // fresh save holds. A type without a card throws, which fails the test instead of
                // handing back a wrong card.
                card->CardCount().SetValue(3);
                return *card;
            }
        throw std::runtime_error("no such booster card");
    }
    bool InScene(const char* name) { return game.host->scene().Find(name) != nullptr; }
    Map_SO& Shown() { return *CalculatorHelper_SO::Instance().GetActiveMap(); }
    void ShowCourt(int index) {
        EventManager::LoadMap(index);
        // The active court changes before its scene is there, so reaching the index is not enough;
        // the 30 frames after the loop let the scene and its props follow. The 600 frames are an
        // upper bound that keeps a failed switch from looping forever.
        for (int i = 0; i < 600 && Shown().index != index; ++i) Frames(1);
        Frames(30);
    }
};

TEST_F(BoosterPropsTest, ACourtBoostersPropStaysOnItsCourtAndAGlobalOneFollows) {
    // Kept as a reference to the first court, because Shown() gives another court after a switch.
    Map_SO& first = Shown();
    EventManager::UseMapBooster(&Card(BoosterType::DJ), &first);
    EventManager::UseGlobalBooster(&Card(BoosterType::Income));
    Frames(10);
    ASSERT_TRUE(Props().PropOf(BoosterType::DJ));
    ASSERT_TRUE(Props().PropOf(BoosterType::Income));
    EXPECT_TRUE(InScene("DJ"));

    ShowCourt(1);
    // Two things are checked for each prop: what the manager has on record and what stands in the
    // scene. Either one could be left over without the other.
    EXPECT_FALSE(Props().PropOf(BoosterType::DJ)) << "the DJ plays on the first court";
    EXPECT_FALSE(InScene("DJ"));
    ASSERT_TRUE(Props().PropOf(BoosterType::Income)) << "the global booster's prop is rebuilt on the new court";
    EXPECT_TRUE(InScene("Income"));

    ShowCourt(0);
    // The DJ booster was never used again, so its prop comes back from the booster still running
    // on the first court.
    EXPECT_TRUE(Props().PropOf(BoosterType::DJ)) << "back on its court";
    EXPECT_TRUE(InScene("DJ"));
}

TEST_F(BoosterPropsTest, APropLeavesWithItsBooster) {
    Card_Booster_SO& dj = Card(BoosterType::DJ);
    EventManager::UseMapBooster(&dj, &Shown());
    Frames(10);
    ASSERT_TRUE(InScene("DJ"));
    // One long frame carries the timer a second past the booster's whole active time. The 90
    // normal frames after it leave room for the despawn, during which the object may still be in
    // the scene.
    game.Frame(dj.activeTime.Value() + 1); // the booster timers count frame time
    Frames(90);
    EXPECT_FALSE(Props().PropOf(BoosterType::DJ));
    EXPECT_FALSE(InScene("DJ")) << "gone after its despawn";
}

// An energy drink stands beside its player's slot, a little towards the hoop, and follows the
// player: to another slot of the shown court, and away when the player leaves that court.
TEST_F(BoosterPropsTest, AnEnergyDrinkStandsBesideItsPlayerAndFollowsIt) {
    Slot_SO* seat = EventManager::GetActiveSlot();
    ASSERT_TRUE(seat && seat->AssignedPlayer());
    Card_Player_SO& player = *seat->AssignedPlayer();
    EventManager::UsePlayerBooster(&Card(BoosterType::EnergyDrink), &player);
    Frames(10);
    // The pointer is kept so that the test can tell later whether the same object moved or a new
    // one was made.
    const engine::GameObject* drink = Props().PlayerPropOf(player.Id());
    ASSERT_TRUE(drink);
    EXPECT_FALSE(Props().PropOf(BoosterType::EnergyDrink)) << "a player's prop is not a court prop";

    const auto slotPoint = [&](const Slot_SO& slot) {
        // A slot with index 2 is found as "SlotPositions/Slot2". The path exists only in the
        // loaded court scene, so this works for slots of the shown court and no others.
        return game.host->scene().Find(("SlotPositions/Slot" + std::to_string(slot.Index())).c_str())->WorldPosition();
    };
    const engine::Vector3 hoop = EventManager::GetThrowTargetPosition();
    const auto expectBeside = [&](const Slot_SO& slot, const char* where) {
        const engine::Vector3 from = slotPoint(slot), at = drink->WorldPosition();
        const engine::Vector3 towards = hoop - from, offset = at - from;
        const float length = std::sqrt(engine::Vector3::Dot(towards, towards));
        // The dot product divided by the length is the part of the offset that points to the hoop,
        // and it must equal the offset's z. The full distance must be the hypotenuse of x and z,
        // which leaves exactly x for the sideways part. With x 3 and z 4 the drink would stand 4
        // towards the hoop and 5 away in all. Which side it stands on is not checked.
        EXPECT_NEAR(engine::Vector3::Dot(offset, towards) / length, Props().energyDrinkOffset.z, 1e-3f) << where;
        EXPECT_NEAR(std::sqrt(engine::Vector3::Dot(offset, offset)),
                    std::hypot(Props().energyDrinkOffset.x, Props().energyDrinkOffset.z), 1e-3f)
            << where;
    };
    expectBeside(*seat, "at its first slot");

    // There is no early exit, so the last free slot of the shown court is taken. It is unlocked
    // before the player is assigned to it.
    Slot_SO* other = nullptr;
    for (Slot_SO* slot : Shown().slots)
        if (slot != seat && !slot->AssignedPlayer()) other = slot;
    ASSERT_TRUE(other);
    other->SetLockStatus(LockStatus::UNLOCKED);
    EventManager::AssignCharacterToSlot(other->Id(), player.Id(), false, false, true);
    Frames(2);
    ASSERT_EQ(Props().PlayerPropOf(player.Id()), drink) << "the same prop moves";
    expectBeside(*other, "after the move");

    // The court at index 1 is not on screen. The player is still seated there, but a prop can
    // stand only in the shown court, so the drink has to go.
    Slot_SO& away = *AllMaps_SO::Instance().Map_SOs()[1]->slots.front();
    away.SetLockStatus(LockStatus::UNLOCKED);
    EventManager::AssignCharacterToSlot(away.Id(), player.Id(), false, false, true);
    Frames(2);
    EXPECT_FALSE(Props().PlayerPropOf(player.Id())) << "the player left the shown court";
    EXPECT_FALSE(InScene("EnergyDrink"));
}

// Seating another player in a slot pushes the one there out, and its drink goes with it.
TEST_F(BoosterPropsTest, APlayerPushedOutOfItsSlotTakesItsDrinkAlong) {
    Slot_SO* seat = EventManager::GetActiveSlot();
    ASSERT_TRUE(seat && seat->AssignedPlayer());
    Card_Player_SO& player = *seat->AssignedPlayer();
    EventManager::UsePlayerBooster(&Card(BoosterType::EnergyDrink), &player);
    Frames(10);
    ASSERT_TRUE(Props().PlayerPropOf(player.Id()));

    // Looks through the slots of every court, skipping empty entries, for a player who sits
    // nowhere. Someone seated elsewhere would turn this into a move between slots and not a plain
    // arrival.
    Card_Player_SO* newcomer = nullptr;
    for (Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards()) {
        bool seated = false;
        for (const Map_SO* map : AllMaps_SO::Instance().Map_SOs())
            for (const Slot_SO* slot : map->slots) seated = seated || (slot && slot->assignedPlayerId == card->Id());
        if (card != &player && !seated) newcomer = card;
    }
    ASSERT_TRUE(newcomer);
    newcomer->SetLockStatus(LockStatus::UNLOCKED);
    EventManager::AssignCharacterToSlot(seat->Id(), newcomer->Id(), false, false, false);
    Frames(2);
    // Makes sure the first player really lost the slot; without that, the checks below would say
    // nothing about a player who was pushed out.
    ASSERT_NE(seat->AssignedPlayer(), &player);
    EXPECT_FALSE(Props().PlayerPropOf(player.Id())) << "no drink beside a slot its player left";
    EXPECT_FALSE(InScene("EnergyDrink"));
}

} // namespace
