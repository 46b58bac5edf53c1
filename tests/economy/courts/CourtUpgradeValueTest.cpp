/*
 * Checks how a court part's level and sub-level become its value, and how that calculation is
 * triggered. Two courts built in memory with different base values go to the manager through Init;
 * the tests then change parts and send requests through EventManager. Results are read back from
 * the courts themselves, currentUpgradeValues before the booster and finalUpgradeValues after it.
 */
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "economy/courts/MapUpgradeValueCalculationManager.h"
#include "engine/core/Scene.h"
#include "tests/economy/courts/CourtWorld.h"

#include <gtest/gtest.h>

namespace {

using courttest::SetPart;

// The courts are declared before the scene, so they are destroyed after it and outlive the manager
// that was given their addresses.
struct CourtValueTest : ::testing::Test {
    Map_SO court, other;
    engine::Scene scene;
    MapUpgradeValueCalculationManager& manager = scene.CreateGameObject("values").AddComponent<MapUpgradeValueCalculationManager>();

    void SetUp() override {
        court.baseUpgradeValues.floor_UpgradeBaseValues.baseValue = 0.5f;
        court.baseUpgradeValues.spectator_UpgradeBaseValues.baseValue = 2;
        court.baseUpgradeValues.hoop_UpgradeBaseValues.baseValue = 4;
        other.baseUpgradeValues.floor_UpgradeBaseValues.baseValue = 1.5f;
        other.baseUpgradeValues.spectator_UpgradeBaseValues.baseValue = 3;
        other.baseUpgradeValues.hoop_UpgradeBaseValues.baseValue = 5;
    }
};

TEST_F(CourtValueTest, InitComputesTheValuesOfEveryCourt) {
    // The court managers' start-up requests come before this manager subscribes (their requests are lost).
    court.boosterSpectator.SetValue(2);
    manager.Init({&court, &other});
    // The expected values follow (base + sub-level x 0.1 + level x 10) x 0.1 with level and
    // sub-level both 1: the floor gives (0.5 + 0.1 + 10) x 0.1 = 1.06. EXPECT_EQ compares floats
    // exactly, so even a reordering of the single-precision steps can fail here.
    EXPECT_EQ(court.currentUpgradeValues.floor.Value(), 1.06000006f);
    EXPECT_EQ(court.currentUpgradeValues.spectator.Value(), 1.21000004f);
    EXPECT_EQ(court.currentUpgradeValues.hoop.Value(), 1.41000009f);
    EXPECT_EQ(court.finalUpgradeValues.floor.Value(), 1.06000006f);
    EXPECT_EQ(court.finalUpgradeValues.spectator.Value(), 1.21000004f * 2);
    EXPECT_EQ(court.finalUpgradeValues.hoop.Value(), 1.41000009f);
    EXPECT_EQ(other.currentUpgradeValues.floor.Value(), 1.16000009f);
    EXPECT_EQ(other.currentUpgradeValues.spectator.Value(), 1.31000006f);
    EXPECT_EQ(other.currentUpgradeValues.hoop.Value(), 1.50999999f);
    EXPECT_EQ(other.finalUpgradeValues.spectator.Value(), 1.31000006f);
}

TEST_F(CourtValueTest, ARequestComputesItsPartThenEveryFinalValue) {
    manager.Init({&court});
    // This sub-level would make the floor (0.5 + 0.6 + 10) x 0.1 = 1.11, but the request below
    // names only the hoop, which becomes (4 + 0.5 + 20) x 0.1 = 2.45.
    SetPart(court, MapUpgradeType::FLOOR, 1, 6);
    SetPart(court, MapUpgradeType::HOOP, 2, 5);
    court.boosterSpectator.SetValue(1.5f);
    EventManager::CalculateMapUpgradeValue(&court, MapUpgradeType::HOOP);
    EXPECT_EQ(court.currentUpgradeValues.hoop.Value(), 2.45000005f);
    EXPECT_EQ(court.currentUpgradeValues.floor.Value(), 1.06000006f) << "the floor keeps its value until its own request";
    EXPECT_EQ(court.finalUpgradeValues.hoop.Value(), 2.45000005f);
    EXPECT_EQ(court.finalUpgradeValues.spectator.Value(), 1.21000004f * 1.5f) << "every final value is recomputed";

    court.baseUpgradeValues.floor_UpgradeBaseValues.baseValue = 0;
    SetPart(court, MapUpgradeType::FLOOR, 1, 7);
    EventManager::CalculateMapUpgradeValue(&court, MapUpgradeType::FLOOR);
    // (0 + (7 x 0.1f + 10)) x 0.1: the bracket in single precision gives 1.06999993f, not 1.07000005f.
    EXPECT_EQ(court.currentUpgradeValues.floor.Value(), 1.06999993f);
    EXPECT_EQ(court.finalUpgradeValues.floor.Value(), 1.06999993f);
}

TEST_F(CourtValueTest, ServesTheRequestOnceAndStopsWhenDisabled) {
    manager.Init({&court});
    manager.Init({&court});
    EXPECT_EQ(EventManager::OnCalculateMapUpgradeValue.SubscriberCount(), 1u);
    // A null court and a kind outside the enum must both be ignored, leaving the computed floor
    // untouched.
    manager.CalculateStatValue(nullptr, MapUpgradeType::FLOOR);
    manager.CalculateStatValue(&court, static_cast<MapUpgradeType>(5));
    EXPECT_EQ(court.currentUpgradeValues.floor.Value(), 1.06000006f);
    manager.SetEnabled(false);
    EXPECT_FALSE(EventManager::OnCalculateMapUpgradeValue.HasSubscribers());
}

} // namespace
