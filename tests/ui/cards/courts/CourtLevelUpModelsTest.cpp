// The court level-up popup's 3D stage in the real game scene, headless: which part models it
// stages for a level rise, where they stand, and that a close lets every one of them go.
#include "tests/host/HeadlessGame.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "court/scene/CourtUpgradePanel3DController.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "ui/cards/courts/CourtLevelUpPanel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test gets its own game, run for 180 frames before the stage and the popup are looked up.
// The tests then raise a part's level, let frames pass while the models load, and compare the
// stage with the addresses built here. The store is declared before the game because the game is
// constructed on it and must be destroyed first.
struct CourtLevelUpModelsTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    CourtUpgradePanel3DController* stage = nullptr;
    CourtLevelUpPanel* popup = nullptr;

    CourtLevelUpModelsTest() {
        game.StartUp();
        Frames(3 * 60);
        stage = &game.host->scene().FindWithTag("Manager")->GetComponent<ReferenceManager>()->CourtUpgradePanel3DController();
        popup = game.host->scene().Find("UI/CourtLevelUpPanel")->GetComponent<CourtLevelUpPanel>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) game.Frame();
    }
    // The level variables belong to this shared active map, so a value set through it is the one
    // the popup and the stage work from.
    Map_SO& Court() { return *CalculatorHelper_SO::Instance().GetActiveMap(); }
    std::string Address(MapUpgradeType kind, int level) {
        // A hoop at level 3 gives PanelModels/, the court's scene name, then /HOOP/3.json; any
        // kind other than HOOP falls to FLOOR.
        return std::string("PanelModels/") + Court().sceneName + "/" + (kind == MapUpgradeType::HOOP ? "HOOP" : "FLOOR") + "/" + std::to_string(level) + ".json";
    }
    // The part stands at `from` and rises by one, as the court economy announces it.
    void RiseFrom(MapUpgradeType kind, int from) {
        // The level is written before the event, since listeners take it as the level already
        // reached: from 3, the variable holds 4 when the event fires, and a hoop's old model is
        // the one for 4 - 1 = 3.
        Court().upgradeLevels.GetLevelByUpgradeType(kind)->SetValue(from + 1);
        EventManager::MapUpgradeLevelUp(&Court(), kind);
    }
    // The handle reads null once its object is destroyed, where a raw pointer kept over the close
    // would dangle.
    bool Alive(const engine::Handle<engine::GameObject>& model) const { return model.Get() != nullptr; }
};

TEST_F(CourtLevelUpModelsTest, AFloorRiseStagesTheNewLevelAloneAndTheCloseReleasesIt) {
    RiseFrom(MapUpgradeType::FLOOR, 3);
    // The popup opens and its model loads over several frames, so the stage is not complete right
    // after the event.
    Frames(6);
    ASSERT_TRUE(popup->IsShown);
    EXPECT_TRUE(stage->stage->activeSelf());
    EXPECT_TRUE(stage->renderTexture.IsCreated());
    EXPECT_EQ(stage->FirstAddress(), Address(MapUpgradeType::FLOOR, 4));
    EXPECT_EQ(stage->SecondAddress(), "") << "one model for the floor";
    ASSERT_NE(stage->First(), nullptr);
    EXPECT_EQ(stage->First()->parent(), stage->firstSpawnPosition.Get());
    // Taken while the model is still staged, so that after the close the object itself can be
    // checked, not just the stage's own pointer to it.
    const engine::Handle<engine::GameObject> model(stage->First());

    UIEventManager::CloseCourtLevelUpPanel();
    Frames(2);
    EXPECT_FALSE(Alive(model)) << "released at the close";
    EXPECT_FALSE(stage->stage->activeSelf());
    EXPECT_FALSE(stage->renderTexture.IsCreated());
}

TEST_F(CourtLevelUpModelsTest, AHoopRiseStagesTheOldThenTheNewHoopSideBySideAndTurnsThem) {
    RiseFrom(MapUpgradeType::HOOP, 3);
    // Two more frames than for the floor, as there are two models to load here.
    Frames(8);
    ASSERT_TRUE(popup->IsShown);
    EXPECT_EQ(stage->FirstAddress(), Address(MapUpgradeType::HOOP, 3));
    EXPECT_EQ(stage->SecondAddress(), Address(MapUpgradeType::HOOP, 4));
    ASSERT_NE(stage->First(), nullptr);
    ASSERT_NE(stage->Second(), nullptr);
    EXPECT_EQ(stage->First()->parent(), stage->firstSpawnPosition.Get());
    EXPECT_EQ(stage->Second()->parent(), stage->secondSpawnPosition.Get());
    // The stage's camera looks back along -z: its left is +x.
    EXPECT_GT(stage->First()->WorldPosition().x, stage->Second()->WorldPosition().x) << "side by side, the old one on the left";
    // A copy, so the frames that follow cannot change the value it is compared with.
    const engine::Quaternion before = stage->secondSpawnPosition->localRotation;
    Frames(10);
    const engine::Quaternion after = stage->secondSpawnPosition->localRotation;
    // Taking the absolute difference accepts a turn either way; only the second spawn point is
    // measured.
    EXPECT_GT(std::abs(after.y - before.y), 1e-3f) << "the pair turns";

    const engine::Handle<engine::GameObject> old(stage->First()), current(stage->Second());
    UIEventManager::CloseCourtLevelUpPanel();
    Frames(2);
    EXPECT_FALSE(Alive(old));
    EXPECT_FALSE(Alive(current));
}

// Closed while the models are still on their way: neither ever appears, on the stage or anywhere.
TEST_F(CourtLevelUpModelsTest, ACloseBeforeTheModelsArriveLeavesNoneBehind) {
    RiseFrom(MapUpgradeType::HOOP, 3);
    // Exactly one frame: with more, the hoops could already be staged and the close would no
    // longer fall within the load. The IsLoading assertion below confirms that it does.
    game.Frame(); // the popup opens and asks for the first hoop
    ASSERT_TRUE(popup->IsShown);
    ASSERT_TRUE(stage->IsLoading());
    UIEventManager::CloseCourtLevelUpPanel();
    // Longer than the 8 frames in which the test above sees both hoops staged, so a late arrival
    // would have time to show itself.
    Frames(10);
    EXPECT_EQ(stage->First(), nullptr);
    EXPECT_EQ(stage->Second(), nullptr);
    EXPECT_FALSE(stage->IsLoading());
    // Looks at the spawn points too, which catches a model attached there without being recorded
    // as First or Second.
    EXPECT_TRUE(stage->firstSpawnPosition->children().empty());
    EXPECT_TRUE(stage->secondSpawnPosition->children().empty());
}

TEST_F(CourtLevelUpModelsTest, AMissingModelLeavesThePopupWithItsTexts) {
    // Level 99 stands for a level without a floor model; the address is still asked for, and the
    // load comes to nothing.
    Court().upgradeLevels.GetLevelByUpgradeType(MapUpgradeType::FLOOR)->SetValue(99);
    EventManager::MapUpgradeLevelUp(&Court(), MapUpgradeType::FLOOR);
    Frames(6);
    ASSERT_TRUE(popup->IsShown);
    EXPECT_EQ(stage->First(), nullptr);
    // A failed load must also end the loading state, or the stage would wait for a model that
    // never comes.
    EXPECT_FALSE(stage->IsLoading());
    EXPECT_NE(popup->nextLevelLocalize->text().find("99"), std::string::npos);
    UIEventManager::CloseCourtLevelUpPanel();
    Frames(2);
    EXPECT_FALSE(popup->IsShown);
}

} // namespace
