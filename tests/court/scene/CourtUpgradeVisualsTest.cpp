// The court's part models and level materials over the fixture courts: the first court's scene is
// "SceneStreet", whose models (tests/fixtures/court_scenes/objects/SceneStreet) exist for floor
// levels 1 and 2, hoop level 1 and spectator levels 1 and 2, each named "<PART> <level>".
#include "tests/economy/courts/CourtWorld.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "court/scene/AllMapsManager.h"
#include "court/scene/CourtComponents.h"
#include "court/scene/MapUpgradeMaterialUpdater.h"
#include "court/scene/MapVisualManager.h"
#include "economy/players/PlayersManager.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/PrimitiveMesh.h"
#include "engine/core/Scene.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "tests/support/ScopedPlatformServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Nothing loads by itself here: a test raises a load or a level-up, steps the loop with Frames,
// and only then reads the shown models, the materials and the notices that the events left behind.
// The constructor stops short of allMaps->Init(), so a test can still set levels or subscribe
// before the first court loads.
struct CourtUpgradeVisualsTest : ::testing::Test {
    // The comma expression does its work as a member initialiser because members are built in
    // declaration order: shipped content is in use and the globals are back at their defaults
    // before root, the next member, is constructed.
    bool globalsReset = (ShippedContent::Use(), GlobalVariablesHolder_SO::Instance().SetToDefaultValues(), true);
    courttest::CourtFixtureRoot root;
    engine::MemoryPreferenceStore store;
    // Time stands still except in Frames. The same clock feeds both inputs of unbiasedClock and
    // the loop, so all of them agree on the time.
    engine::ManualClock clock;
    engine::UnbiasedClock unbiasedClock{clock, clock, "test-boot"};
    engine::LocalRemoteConfigService remoteConfig;
    ScopedPlatformServices services{PlatformServices{&store, &unbiasedClock, nullptr, &remoteConfig}};
    engine::ResourceLoader content{std::filesystem::path(QV_TEST_FIXTURES) / "court_scenes"};
    engine::ComponentRegistry components;
    engine::SceneManager scenes{scene, content, components};
    engine::Scene scene;
    engine::Loop loop{scene, [this] { return clock.Seconds(); }};
    engine::AssetCatalogue catalogue{loop, scenes, content};
    AllMapsManager* allMaps = nullptr;
    MapVisualManager* visuals = nullptr;
    std::vector<std::string> notices;

    CourtUpgradeVisualsTest() {
        RegisterCourtComponents(components, content);
        // The catalogue is installed statically and would outlive this fixture, so the destructor
        // sets it back to null before the catalogue member goes away.
        MapUpgradeMaterialUpdater::UseCatalogue(&catalogue);
        // Index 0 is the court that Shown() returns, so the court loaded by the tests and the one
        // they level up are the same.
        GlobalVariablesHolder_SO::Instance().lastActiveMapIndex = 0;
        auto& managers = scene.CreateGameObject("Managers");
        auto& references = managers.AddComponent<ReferenceManager>();
        references.SetPlayersManager(managers.AddComponent<PlayersManager>());
        allMaps = &managers.AddComponent<AllMapsManager>();
        references.SetAllMapsManager(*allMaps);
                allMaps->SetSceneLoading(catalogue, scenes);
        allMaps->InitWhenRemoteConfigIsDone(references);
        visuals = &managers.AddComponent<MapVisualManager>();
        visuals->SetAssetCatalogue(&catalogue);
        visuals->Init(references);

        // The events are static while the fixture lives for one test. The address of the fixture
        // is the key under which the destructor takes both listeners off again; without that, a
        // later event would call into a destroyed object.
        EventManager::OnMapAssetLoaded.Subscribe(this, [this] { notices.push_back("assets loaded"); });
        EventManager::OnMapUpgradeLevelUpModelLoaded.Subscribe(this, [this](Map_SO* court, MapUpgradeType kind) {
            notices.push_back("level-up model " + courttest::PartName(kind) + " of " + std::to_string(court->id));
        });
    }
    ~CourtUpgradeVisualsTest() override {
        EventManager::OnMapAssetLoaded.Unsubscribe(this);
        EventManager::OnMapUpgradeLevelUpModelLoaded.Unsubscribe(this);
        MapUpgradeMaterialUpdater::UseCatalogue(nullptr);
    }

    // The clock moves before the loop runs, so each frame already sees its own time. A step is
    // 1/60 s, which makes 12 frames a fifth of a second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.AdvanceSeconds(1.0 / 60);
            loop.RunFrame(1.0f / 60);
        }
    }
    Map_SO& Shown() { return courttest::CourtFixtureRoot::Court(0); }
    // The shown model's name, "" when none is shown.
    std::string Model(MapUpgradeType kind) {
        // There are two ways to have no model: the handle itself is null, or it exists but has no
        // instance yet. Both give the empty name, so callers need not tell them apart.
        const engine::AssetHandle& handle = visuals->ShownModel(kind);
        const engine::GameObject* instance = handle ? handle->instance() : nullptr;
        return instance ? instance->name() : "";
    }
    // Counts by name over the whole scene rather than asking the visual manager, so an old model
    // that is no longer reported as shown but was left behind is still found.
    int Instances(const std::string& name) {
        int count = 0;
        for (const engine::PrimitiveMesh* mesh : scene.FindObjectsOfType<engine::PrimitiveMesh>())
            count += mesh->gameObject().name() == name;
        return count;
    }
    // The level is stored before the event is raised, because a listener that looks up the level
    // of the court must find the new one.
    void LevelUp(Map_SO& court, MapUpgradeType kind, int level) {
        court.upgradeLevels.GetLevelByUpgradeType(kind)->SetValue(level);
        EventManager::MapUpgradeLevelUp(&court, kind);
    }
    void LoadFirstCourt() {
        allMaps->Init();
        // The models arrive one after another, and 12 frames are enough for all three parts.
        Frames(12);
    }
};

TEST_F(CourtUpgradeVisualsTest, ALoadedCourtShowsTheModelsOfItsLevelsThenSaysSoOnce) {
    std::vector<std::string> made;
    // A second listener under its own key watches for level-up notices during the plain load. It
    // holds a reference to a local vector, so it must come off before the test ends.
    EventManager::OnMapUpgradeLevelUpModelLoaded.Subscribe(&made, [&made](Map_SO*, MapUpgradeType) { made.push_back("?"); });
    // Set without raising a level-up, so floor model 2 can only come from the load reading the
    // stored level. The other parts stay at level 1.
    Shown().upgradeLevels.floorLevel.SetValue(2);
    LoadFirstCourt();
    EventManager::OnMapUpgradeLevelUpModelLoaded.Unsubscribe(&made);

    // The fixtures hold no hoop model of level 3; the path is put together from scene, part and
    // level without asking whether the asset exists.
    EXPECT_EQ(visuals->GetUpgradeAssetPath(MapUpgradeType::HOOP, 3), "SceneStreet/HOOP/3.json");
    EXPECT_EQ(Model(MapUpgradeType::FLOOR), "FLOOR 2");
    EXPECT_EQ(Model(MapUpgradeType::HOOP), "HOOP 1");
    EXPECT_EQ(Model(MapUpgradeType::SPECTATOR), "SPECTATOR 1");
    // Comparing the whole list shows that three models give a single notice, not one each.
    EXPECT_EQ(notices, (std::vector<std::string>{"assets loaded"}));
    EXPECT_TRUE(made.empty());
}

TEST_F(CourtUpgradeVisualsTest, ALevelUpOfTheShownCourtSwapsThatPartsModelOnly) {
    LoadFirstCourt();
    // Drops the "assets loaded" notice of the first load, so the checks below see only what the
    // level-ups cause.
    notices.clear();
    LevelUp(courttest::CourtFixtureRoot::Court(1), MapUpgradeType::FLOOR, 2); // not on show
    Frames(3);
    EXPECT_TRUE(notices.empty());

    LevelUp(Shown(), MapUpgradeType::FLOOR, 2);
    Frames(3);
    EXPECT_EQ(Model(MapUpgradeType::FLOOR), "FLOOR 2");
    EXPECT_EQ(Instances("FLOOR 1"), 0) << "the old model is released";
    EXPECT_EQ(Instances("FLOOR 2"), 1);
    EXPECT_EQ(Model(MapUpgradeType::SPECTATOR), "SPECTATOR 1");
    EXPECT_EQ(notices, (std::vector<std::string>{"level-up model FLOOR of 11"}));
}

TEST_F(CourtUpgradeVisualsTest, APartWhoseModelFailsToLoadKeepsItsLook) {
    LoadFirstCourt();
    notices.clear();
    // The stored level becomes 2 all the same, so after a failed load the level and the look of a
    // part may differ.
    LevelUp(Shown(), MapUpgradeType::HOOP, 2); // there is no hoop model of level 2
    Frames(3);
    EXPECT_EQ(Model(MapUpgradeType::HOOP), "HOOP 1");
    EXPECT_EQ(Instances("HOOP 1"), 1);
    EXPECT_TRUE(notices.empty()) << "no model was loaded";
}

// The court's models come one after another, so a level-up right after the court loads finishes
// before the court's own spectator model, made for the older level.
TEST_F(CourtUpgradeVisualsTest, ALateModelOfAnOlderLevelDoesNotCoverANewerOne) {
    allMaps->Init();
    // Stepping one frame at a time and stopping as soon as the floor model appears catches the
    // load halfway, with the spectator model still to come. The bound of 12 keeps a load that
    // never finishes from hanging the test.
    for (int i = 0; i < 12 && Model(MapUpgradeType::FLOOR).empty(); ++i) Frames(1);
    ASSERT_EQ(Model(MapUpgradeType::SPECTATOR), "") << "the court's spectator model is not there yet";
    LevelUp(Shown(), MapUpgradeType::SPECTATOR, 2);
    Frames(12);
    EXPECT_EQ(Model(MapUpgradeType::SPECTATOR), "SPECTATOR 2");
    // The late level 1 model has to be let go, not merely go unreported, so the scene is searched
    // as well.
    EXPECT_EQ(Instances("SPECTATOR 1"), 0);
    EXPECT_EQ(Instances("SPECTATOR 2"), 1);
}

struct MaterialCase {
    const char* what;
    int mapId;
    std::vector<int> levels; // the part's level, then each level-up
    // A key is the lowest level at which its materials apply, and they hold until the next key.
    // With keys 1 and 3, level 2 takes key 1 and level 5 takes key 3. Each entry gives a place in
    // the renderer and a material address.
    std::map<int, std::vector<MaterialWithIndex>> dict;
    engine::Color expected;
};

TEST_F(CourtUpgradeVisualsTest, TheHoopMaterialsFollowTheLevelOfTheirCourtOnly) {
    const engine::Color authored{0.5f, 0.5f, 0.5f, 1};
    const engine::Color red{0.9f, 0.1f, 0.1f, 1}, blue{0.1f, 0.1f, 0.9f, 1};
    const std::map<int, std::vector<MaterialWithIndex>> table{{1, {{0, "Materials/Red"}}}, {3, {{0, "Materials/Blue"}}}};
    // The row {2, 3} starts red from key 1 and turns blue when the level-up reaches key 3. Rows
    // that find no key, no matching court or no usable material must leave the authored grey
    // untouched.
    const MaterialCase cases[] = {
        {"the first key's material", 11, {1}, table, red},
        {"a level between keys keeps the lower key's", 11, {2}, table, red},
        {"a level-up onto the next key", 11, {2, 3}, table, blue},
        {"the top key holds above it", 11, {5}, table, blue},
        {"below the smallest key", 11, {1}, {{2, {{0, "Materials/Red"}}}}, authored},
        {"another court's scene", 12, {1, 3}, table, authored},
        {"an empty address", 11, {1}, {{1, {{0, ""}}}}, authored},
        {"a material that is not there", 11, {1}, {{1, {{0, "Materials/Missing"}}}}, authored},
        {"a place past the renderer's materials", 11, {1}, {{1, {{1, "Materials/Red"}}}}, authored},
    };
    LoadFirstCourt();
    for (const MaterialCase& c : cases) {
        // The first level is stored silently before the updater exists, so the updater has to read
        // it when it becomes active; only the later levels arrive as events.
        Shown().upgradeLevels.hoopLevel.SetValue(c.levels.front());
        auto& surface = scene.CreateGameObject("Backboard");
        surface.AddComponent<engine::PrimitiveMesh>().color = authored;
        // Kept inactive while the fields are filled in, since activation is what starts the first
        // load. An updater activated earlier would start with an empty dict.
        surface.SetActive(false);
        auto& updater = surface.AddComponent<MapUpgradeMaterialUpdater>();
        updater.map_Id = c.mapId;
        updater.mapUpgradeType = MapUpgradeType::HOOP;
        updater.targetRenderer = engine::Handle<engine::GameObject>(&surface);
        updater.dict = c.dict;
        surface.SetActive(true);
        Frames(2);
        for (std::size_t i = 1; i < c.levels.size(); ++i) {
            LevelUp(Shown(), MapUpgradeType::HOOP, c.levels[i]);
            Frames(2);
        }
        EXPECT_EQ(surface.GetComponent<engine::PrimitiveMesh>()->color, c.expected) << c.what;
        // Removed at once, so the updater of this row cannot answer the level-ups of the next.
        scene.DestroyImmediate(surface);
    }
}

// A court surface thrown away while its material still loads, also after the host let go of the
// catalogue it loads from: the late material reaches neither the destroyed updater nor the
// renderer it was meant for.
TEST_F(CourtUpgradeVisualsTest, AnUpdaterDestroyedWhileItsMaterialLoadsIsNeverCalledBack) {
    const engine::Color authored{0.5f, 0.5f, 0.5f, 1};
    LoadFirstCourt();
    Shown().upgradeLevels.hoopLevel.SetValue(1);
    // The renderer sits on a separate object from the updater, so it survives the destruction of
    // the holder and its colour can still be checked.
    auto& renderer = scene.CreateGameObject("Backboard");
    renderer.AddComponent<engine::PrimitiveMesh>().color = authored;
    for (const bool catalogueDetached : {false, true}) {
        SCOPED_TRACE(catalogueDetached ? "the catalogue was let go first" : "the catalogue still installed");
        auto& holder = scene.CreateGameObject("MaterialHolder");
        holder.SetActive(false);
        auto& updater = holder.AddComponent<MapUpgradeMaterialUpdater>();
        updater.map_Id = 11;
        updater.mapUpgradeType = MapUpgradeType::HOOP;
        updater.targetRenderer = engine::Handle<engine::GameObject>(&renderer);
        updater.dict = {{1, {{0, "Materials/Red"}}}};
        // The delay keeps the load pending when the holder is destroyed, and the six frames below
        // run past its end. It is set after the first court has loaded, so that load is not
        // slowed.
        catalogue.SetCompletionDelayFrames(3);
        holder.SetActive(true); // the load starts
        // In this round the updater is destroyed while no catalogue is installed, so whatever
        // cancels its callback has to work without the static pointer.
        if (catalogueDetached) MapUpgradeMaterialUpdater::UseCatalogue(nullptr);
        scene.DestroyImmediate(holder);
        // Put back before the frames run, so the late completion falls under the same conditions
        // in both rounds.
        MapUpgradeMaterialUpdater::UseCatalogue(&catalogue);
        Frames(6);
        EXPECT_EQ(renderer.GetComponent<engine::PrimitiveMesh>()->color, authored);
    }
}

} // namespace
