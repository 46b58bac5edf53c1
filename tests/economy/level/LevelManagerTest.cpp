/*
 * Checks how experience turns into levels, and levels into milestone tiers, together with the
 * events and saves that go with them. A conversion test covers the level-to-tier mapping alone.
 * The other tests start a LevelManager on their own globals through StartAt, feed it with AddXp,
 * and compare the globals and a log of events. Each log entry also holds the number of store
 * flushes so far, so one list of strings proves both the order of the events and the moment of the
 * save.
 */
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "economy/level/LevelManager.h"
#include "engine/core/Scene.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "tests/economy/stats/EconomyFixture.h"
#include "tests/support/ScopedPlatformServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Fixture constants: tiers of 3, 5 and 5 levels (milestones 1 to 3; the last two of rank PRO,
// numbered 2 and 3), levelMultiplier 1.3 (a float), baseXp 10.
double Requirement(int level) { return std::pow(static_cast<double>(1.3f), level) * 10.0; }

TEST(FameTierTest, LevelsConvertToMilestoneAndLevelWithinTier) {
    EconomyFixtureRoot root;
    struct Case {
        int level, milestone, subLevel;
    };
    // Tiers of 3, 5 and 5 levels start at levels 1, 4 and 9. Level 8 is therefore the fifth of
    // tier 2 (8 - 3 = 5), and level 9 opens tier 3. Level 0 falls back to the very first level
    // instead of failing.
    const Case cases[] = {
        {1, 1, 1}, {3, 1, 3}, {4, 2, 1}, {8, 2, 5}, {9, 3, 1}, {13, 3, 5},
        {14, 3, 5}, {200, 3, 5}, // past the list: the top of the last tier
        {0, 1, 1},
    };
    for (const Case& c : cases) {
        const FameLevel tier = LevelManager::ConvertLevelToFame(c.level);
        EXPECT_EQ(tier.milestone, c.milestone) << "level " << c.level;
        EXPECT_EQ(tier.subLevel, c.subLevel) << "level " << c.level;
    }
    const FameLevel ninth = LevelManager::ConvertLevelToFame(9);
    EXPECT_EQ(ninth.fame, Fame::PRO);
    EXPECT_EQ(ninth.numerical, 3);
    EXPECT_EQ(ninth.badge3D, "B3_P3");
}

// Member order matters: the fixture data root comes first, and the store and globals precede the
// scene, so they still exist while the scene and its manager are destroyed.
struct LevelManagerTest : ::testing::Test {
    EconomyFixtureRoot root;
    engine::MemoryPreferenceStore store;
    ScopedPlatformServices services{PlatformServices{&store}}; // nothing left pointing at this test's store
    GlobalVariablesHolder_SO globals;
    engine::Scene scene;
    LevelManager& manager = scene.CreateGameObject("level").AddComponent<LevelManager>();
    std::vector<std::string> events;
    std::size_t flushBase = 0; // flushes before the case

    void SetUp() override {
        // Builds one handler per event. An entry reads "name level:milestone/sub-level saved n",
        // where n counts the flushes since flushBase at the moment the event fires, not at the end
        // of the gain.
        auto record = [this](const char* name) {
            return [this, name](Fame_SO* fame) {
                events.push_back(std::string(name) + " " + std::to_string(fame->actualLevel) + ":" + std::to_string(fame->fameLevel) +
                                 "/" + std::to_string(fame->subLevel) + " saved " + std::to_string(store.FlushCount() - flushBase));
            };
        };
        UIEventManager::OnOpenMilestonePanel.Subscribe(this, record("MilestonePanel"));
        UIEventManager::OnOpenSmallLevelUpPopUp.Subscribe(this, record("SmallLevelUp"));
        EventManager::OnFameLevelIncreased.Subscribe(this, record("FameLevelIncreased"));
        EventManager::OnLevelIncreased.Subscribe(this, record("LevelIncreased"));
    }
    // The events are static and outlive the test, so a handler left behind would be called with a
    // destroyed fixture. The manager's own player-level provider is removed for the same reason.
    void TearDown() override {
        UIEventManager::OnOpenMilestonePanel.Unsubscribe(this);
        UIEventManager::OnOpenSmallLevelUpPopUp.Unsubscribe(this);
        EventManager::OnFameLevelIncreased.Unsubscribe(this);
        EventManager::OnLevelIncreased.Unsubscribe(this);
        EventManager::OnGetPlayerLevel.Unsubscribe(&manager);
    }

    // The globals must be filled before Init, which derives the requirement and the tier from
    // them. Calling it again restarts the same manager at another level.
    void StartAt(int level, double xp = 0) {
        globals.level.SetValue(level);
        globals.XPGainedInCurrentLevel.SetValue(xp);
        manager.Init(globals);
    }
    double Xp() const { return globals.XPGainedInCurrentLevel.Value(); }
};

TEST_F(LevelManagerTest, InitDerivesRequirementAndTierWithoutEffects) {
    const int levels[] = {1, 2, 10};
    for (const int level : levels) {
        StartAt(level, 3);
        EXPECT_DOUBLE_EQ(globals.XPRequiredForNextLevel.Value(), Requirement(level)) << "level " << level;
    }
    EXPECT_EQ(globals.fame.fameLevel, 3);
    EXPECT_EQ(globals.fame.subLevel, 2);
    EXPECT_EQ(globals.fame.actualLevel, 10);
    EXPECT_DOUBLE_EQ(Xp(), 3);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(store.FlushCount(), 0u);
    EXPECT_EQ(EventManager::OnGetPlayerLevel.SubscriberCount(), 1u) << "one provider after repeated starts";
    EXPECT_EQ(EventManager::GetPlayerLevel(), &globals.fame);

    manager.SetEnabled(false);
    EXPECT_FALSE(EventManager::OnGetPlayerLevel.HasSubscribers());
}

TEST_F(LevelManagerTest, DoubleXpMultiplierScalesEveryGain) {
    globals.doubleXpRewardedMultiplier.SetValue(2);
    StartAt(1);
    manager.AddXp(2);
    EXPECT_DOUBLE_EQ(Xp(), 4);
    EXPECT_EQ(globals.level.Value(), 1);
}

TEST_F(LevelManagerTest, ExactRequirementLevelsUpWithNothingLeft) {
    StartAt(1);
    // The largest double below the requirement must not level up. The next call adds exactly the
    // missing gap, so the total equals the requirement and the comparison has to include equality.
    manager.AddXp(std::nextafter(Requirement(1), 0.0));
    EXPECT_EQ(globals.level.Value(), 1);
    manager.AddXp(Requirement(1) - Xp());
    EXPECT_EQ(globals.level.Value(), 2);
    EXPECT_DOUBLE_EQ(Xp(), 0);
    EXPECT_DOUBLE_EQ(globals.XPRequiredForNextLevel.Value(), Requirement(2));
}

TEST_F(LevelManagerTest, TierEffectsComeInOrderAndTheRecordIsSavedBeforeTheLevelEvent) {
    struct Case {
        std::string name;
        int from;
        int lastRewardedMilestone;
        std::vector<std::string> expected;
    };
    // Going from 3 to 4 enters tier 2, so the milestone panel replaces the small pop-up. From 4 to
    // 5 the tier stays the same, and the panel follows the pop-up only while the last rewarded
    // milestone (1) is behind the current one (2). From 13 to 14 the tier position stays 3/5, so
    // only the level event remains.
    const std::vector<Case> cases = {
        {"into a new milestone", 3, 1, {"MilestonePanel 4:2/1 saved 0", "FameLevelIncreased 4:2/1 saved 0", "LevelIncreased 4:2/1 saved 1"}},
        {"within a tier, reward unclaimed", 4, 1, {"SmallLevelUp 5:2/2 saved 0", "MilestonePanel 5:2/2 saved 0", "LevelIncreased 5:2/2 saved 1"}},
        {"within a tier, reward claimed", 4, 2, {"SmallLevelUp 5:2/2 saved 0", "LevelIncreased 5:2/2 saved 1"}},
        {"past the tier list", 13, 3, {"LevelIncreased 14:3/5 saved 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // Store and manager are shared by the cases, so the flush count is rebased here to let
        // each case expect its numbers from 0.
        flushBase = store.FlushCount();
        globals.LastRewardedFameLevel() = c.lastRewardedMilestone;
        StartAt(c.from);
        manager.AddXp(Requirement(c.from));
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(LevelManagerTest, BigGainCarriesOverSeveralLevels) {
    StartAt(2, 1);
    const double leftOver = 5;
    // The 1 XP already held is subtracted, so the total is the three requirements plus 5: about
    // 16.9 + 21.97 + 28.56 + 5. Levels 2, 3 and 4 are used up in turn and 5 XP remain at level 5.
    // The events show that each level runs its effects and its save before the next one begins.
    manager.AddXp(Requirement(2) + Requirement(3) + Requirement(4) - 1 + leftOver);
    EXPECT_EQ(globals.level.Value(), 5);
    EXPECT_NEAR(Xp(), leftOver, 1e-9);
    EXPECT_DOUBLE_EQ(globals.XPRequiredForNextLevel.Value(), Requirement(5));
    EXPECT_EQ(events, (std::vector<std::string>{"SmallLevelUp 3:1/3 saved 0", "LevelIncreased 3:1/3 saved 1",
                                                "MilestonePanel 4:2/1 saved 1", "FameLevelIncreased 4:2/1 saved 1",
                                                "LevelIncreased 4:2/1 saved 2", "SmallLevelUp 5:2/2 saved 2",
                                                "MilestonePanel 5:2/2 saved 2", "LevelIncreased 5:2/2 saved 3"}))
        << "milestone 2's reward is still unclaimed at level 5";
}

} // namespace
