// The overview in the real game scene: getting there and back by the buttons, its markers and
// their taps, the court switch by swipe and arrows, and the part upgrades on its bar.
#include "tests/host/HeadlessGame.h"

#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/data/ShippedContent.h"
#include "engine/assets/DataReader.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/input/Finger.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/shell/buttons/CourtUpgrade_Button.h"
#include "ui/shell/hud/AsyncImageSpriteSetter.h"
#include "ui/shell/hud/Overview3dSlotHud.h"
#include "ui/shell/hud/OverviewCourtSwitchController.h"
#include "ui/shell/hud/OverviewLowerNavigationPanel.h"
#include "ui/shell/hud/OverviewSlotPopups.h"
#include "ui/shell/hud/OverviewSlotsUI.h"
#include "ui/shell/hud/PlayerLowerNavigationPanel.h"
#include "ui/shell/hud/SwitchToGameViewOnClickOverview.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Each test boots a game of its own and drives it by invoking handlers, raising events and running
// frames. The two recorders below are filled by event subscriptions, so a test can tell that a
// request was made, and how often, apart from what the scene did with it.
struct OverviewTest : ::testing::Test {
    // Declared before game, because members are initialised in order of declaration and game takes
    // the store in its initialiser. It is also destroyed after the game.
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    int overviewRequests = 0;
    std::vector<int> courtChanges;

    void SetUp() override {
        game.StartUp();
        // The frames run before the subscriptions are made, so switches raised while the game
        // settles are not recorded.
        for (int i = 0; i < 30; ++i) game.Frame();
        EventManager::OnSwitchToOverview.Subscribe(this, [this] { ++overviewRequests; });
        EventManager::OnChangeMap.Subscribe(this, [this](int index) { courtChanges.push_back(index); });
    }
    void TearDown() override {
        // The lambdas hold this fixture's address and GoogleTest makes a new fixture for each
        // test, so a subscription left behind would call into a destroyed object.
        EventManager::OnSwitchToOverview.Unsubscribe(this);
        EventManager::OnChangeMap.Unsubscribe(this);
    }

    // The path must name an object in the scene that carries a T, since both lookups are
    // dereferenced straight away.
    template <typename T>
    T& Find(const std::string& path) {
        return *game.host->scene().Find(path)->GetComponent<T>();
    }
    OverviewLowerNavigationPanel& Bar() { return Find<OverviewLowerNavigationPanel>("UI/OverviewLowerNavigationPanel"); }
    PlayerLowerNavigationPanel& LowerBar() { return Find<PlayerLowerNavigationPanel>("UI/PlayerLowerNavigationPanel"); }
    OverviewSlotsUI& Slots() { return Find<OverviewSlotsUI>("UI/OverviewSlotsUI"); }
    // Calls the click handlers directly, without a pointer or a hit test, so neither the button's
    // place on screen nor what covers it plays a part.
    void Press(const std::string& path) { Find<engine::Button>(path).onClick.Invoke(); }
    // The condition is asked before each frame and once more at the end: one that already holds
    // costs no frame, and one that comes true on the last frame still counts. The limit turns an
    // endless wait into a failed check. The condition is called repeatedly, so it should have no
    // side effects.
    bool FramesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) game.Frame();
        return done();
    }
    // A failed ASSERT returns from this helper alone: the failure is recorded, but the calling
    // test goes on.
    void ToOverview() {
        Press("UI/PlayerLowerNavigationPanel/Navigation/OverviewButton");
        ASSERT_TRUE(FramesUntil([this] { return Bar().IsOpen; })) << "the bar opens when the camera arrives";
    }
};

TEST_F(OverviewTest, TheOverviewButtonSwitchesOnceAndTheCourtButtonComesBack) {
    Press("UI/PlayerLowerNavigationPanel/Navigation/OverviewButton");
    Press("UI/PlayerLowerNavigationPanel/Navigation/OverviewButton"); // a double click
    // No frame has run since the first press, so the request is raised and the lower bar closed by
    // the press itself, while the overview's bar has to be waited for.
    EXPECT_EQ(overviewRequests, 1);
    EXPECT_FALSE(LowerBar().IsOpen);
    ASSERT_TRUE(FramesUntil([this] { return Bar().IsOpen; }));
    EXPECT_EQ(GlobalVariablesHolder_SO::Instance().gameState.mainState, MainState::Overview);
    // The markers exist by the time the bar is open. The tests below rely on this when they index
    // the markers right after ToOverview.
    EXPECT_EQ(Slots().markers().size(), 5u);

    Press("UI/OverviewLowerNavigationPanel/Bar/GameViewButton");
    // Read before another frame runs: the bar closes and the markers go at the press, and the
    // lower bar is then given time to open.
    EXPECT_FALSE(Bar().IsOpen);
    EXPECT_TRUE(Slots().markers().empty()) << "markers go with the overview";
    ASSERT_TRUE(FramesUntil([this] { return LowerBar().IsOpen; }));
    EXPECT_EQ(GlobalVariablesHolder_SO::Instance().gameState.mainState, MainState::Game);
}

TEST_F(OverviewTest, TheBarShowsTheCourtsIconFromItsDataOnceLoaded) {
    ToOverview();
    auto& icon = Find<AsyncImageSpriteSetter>("UI/OverviewLowerNavigationPanel/Bar/CourtIcon");
    const Map_SO& court = *Bar().map();
    EXPECT_EQ(icon.assetReferenceSprite(), court.icon);
    ASSERT_TRUE(FramesUntil([&] { return icon.loaded(); })) << "loaded through the game's asset catalogue";
    // The icon's reference is also the name of its JSON file. Expected values are read from there
    // rather than written here, so new icon data needs no change to this test.
    std::ifstream file(ShippedContent::AssetsRoot() / "objects" / (court.icon + ".json"));
    const nlohmann::json document = nlohmann::json::parse(file);
    const engine::Image& image = *icon.image.Get();
    EXPECT_EQ(image.sprite, document["sprite"].get<std::string>());
    const engine::Color tint = datatables::ReadColor(engine::DataReader(document, court.icon)["color"]);
    EXPECT_FLOAT_EQ(image.color.r, tint.r);
    EXPECT_FLOAT_EQ(image.color.b, tint.b);
}

TEST_F(OverviewTest, AnOpeningPinchOrATapOnNothingGoesBackOncePerVisit) {
    ToOverview();
    int gameViews = 0;
    // The address of the local counter serves as the key, which keeps this subscription apart from
    // those the fixture makes under its own address.
    EventManager::OnSwitchToGameView.Subscribe(&gameViews, [&gameViews] { ++gameViews; });
    auto& empty = Find<SwitchToGameViewOnClickOverview>("UI/SwitchToGameViewOnClickOverview");
    engine::input::Finger overUi;
    overUi.startedOverUi = true;
    empty.OnSelect(&overUi); // a press that began on a control is the control's
    EXPECT_EQ(gameViews, 0);
    UIEventManager::PinchOpened();
    UIEventManager::PinchOpened(); // the second before the camera left: the visit is used up
    // Removed before the next ASSERT, which on failure would leave the test at once, with a
    // handler still holding the address of a dead local.
    EventManager::OnSwitchToGameView.Unsubscribe(&gameViews);
    EXPECT_EQ(gameViews, 1);
    EXPECT_FALSE(Bar().IsOpen);
    ASSERT_TRUE(FramesUntil([this] { return LowerBar().IsOpen; }));
    engine::input::Finger onCourt;
    empty.OnSelect(&onCourt); // in the court view: nothing
    EXPECT_EQ(GlobalVariablesHolder_SO::Instance().gameState.mainState, MainState::Game);
}

TEST_F(OverviewTest, MarkersShowTheSlotStatesAndTheirTapsGoWhereTheStateSays) {
    ToOverview();
    const auto& markers = Slots().markers();
    // An ASSERT, because the checks below index markers up to 4 and must not run on a shorter
    // list.
    ASSERT_EQ(markers.size(), 5u);
    EXPECT_EQ(markers[0]->state(), "SlotActive");
    EXPECT_EQ(markers[1]->state(), "SlotReadyToBuy");
    // The taps below take one marker of each state: 1 asks for the unlock popup, 3 shows the tip
    // and 0 opens the slot popup.
    for (int i = 2; i < 5; ++i) EXPECT_EQ(markers[i]->state(), "SlotLocked");

    std::vector<std::string> requests;
    UIEventManager::OnOpenUnlockSlotPopUp.Subscribe(&requests, [&](Slot_SO* s) { requests.push_back("unlock " + std::to_string(s->Index())); });
    markers[1]->OnSelect();
    UIEventManager::OnOpenUnlockSlotPopUp.Unsubscribe(&requests);
    EXPECT_EQ(requests, (std::vector<std::string>{"unlock 1"}));

    auto& tip = Find<OverviewSlotUnlockInfoPanel>("UI/OverviewSlotUnlockInfoPanel");
    markers[3]->OnSelect();
    EXPECT_TRUE(tip.IsOpen);
    for (int i = 0; i < 40; ++i) game.Frame();
    markers[3]->OnSelect(); // a second request restarts the second
    for (int i = 0; i < 40; ++i) game.Frame();
    // This is eighty frames after the first tap but forty after the second. Thirty more make
    // seventy, by which time the tip must be gone, so a timer still running from the first tap
    // would already have closed it here.
    EXPECT_TRUE(tip.IsOpen);
    for (int i = 0; i < 30; ++i) game.Frame();
    EXPECT_FALSE(tip.IsOpen);

    auto& popup = Find<OverviewSlotPopUpUI>("UI/OverviewSlotPopUpUI");
    markers[0]->OnSelect();
    EXPECT_TRUE(popup.IsOpen);
    EXPECT_EQ(popup.slot(), markers[0]->slot());
    EXPECT_TRUE(popup.swapPlayerButton->gameObject().activeSelf()) << "a seated slot offers the swap";
    EXPECT_FALSE(popup.assignButton->gameObject().activeSelf());
}

// The slot popup takes the first side of its marker with room for the whole of it: the marker at the
// right end of the court on screen gets it on its left, the one at the left end on its right, the
// pointer turned towards the marker each time, and no part of the popup off the screen.
TEST_F(OverviewTest, TheSlotPopupOpensOnTheSideOfItsMarkerWithRoom) {
    ToOverview();
    const auto& markers = Slots().markers();
    ASSERT_EQ(markers.size(), 5u);
    auto& popup = Find<OverviewSlotPopUpUI>("UI/OverviewSlotPopUpUI");
    const auto& box = Find<engine::RectTransform>("UI/OverviewSlotPopUpUI/Box");
    const engine::GameObject& pointer = *popup.bgImage.Get();
    const engine::camera::Camera* camera = engine::camera::Camera::Main(game.host->scene());
    ASSERT_NE(camera, nullptr);
    // Projects the marker into the screen coordinates that the popup's corners are also measured
    // in, so the two can be compared directly.
    const auto screenX = [&](std::size_t i) {
        return camera->WorldToScreenPoint(markers[i]->gameObject().WorldPosition()).x;
    };
    std::size_t rightmost = 0, leftmost = 0;
    for (std::size_t i = 1; i < markers.size(); ++i) {
        if (screenX(i) > screenX(rightmost)) rightmost = i;
        if (screenX(i) < screenX(leftmost)) leftmost = i;
    }
    // The screen is 540 wide, so beyond x = 320 fewer than 220 are left on the right. This guards
    // the premise of the test: with a marker further in, the popup might fit on the right and the
    // change of side would go untested.
    ASSERT_GT(screenX(rightmost), 540 - 220) << "a marker too near the right edge for the popup on its right";
    for (const std::size_t i : {rightmost, leftmost}) {
        SCOPED_TRACE(i == rightmost ? "the rightmost marker" : "the leftmost marker");
        // The slot is that of marker 0 in both passes and only the position differs, so a
        // different placing can come only from the position.
        UIEventManager::OpenOverviewSlotPopUpUI(markers[0]->slot(), markers[i]->gameObject().WorldPosition());
        game.Frame();
        ASSERT_TRUE(popup.IsOpen);
        const engine::Vector2 size = box.size(), pivot = box.pivot;
        // Local coordinates start at the pivot. For a box 200 wide, pivot x = 1 puts its edges at
        // -200 and 0, and pivot x = 0 puts them at 0 and 200.
        const engine::Vector2 low = box.LocalToScreen({-pivot.x * size.x, -pivot.y * size.y});
        const engine::Vector2 high = box.LocalToScreen({(1 - pivot.x) * size.x, (1 - pivot.y) * size.y});
        EXPECT_GE(low.x, 0);
        EXPECT_LE(high.x, 540);
        EXPECT_GE(low.y, 0);
        EXPECT_LE(high.y, 960);
        if (i == rightmost) {
            EXPECT_EQ(pivot.x, 1) << "on the marker's left";
            EXPECT_LE(high.x, screenX(i));
            // The z of a rotation about the z axis is the sine of half its angle: 1 for a half
            // turn, 0 for none. A half turn may come out as 1 or -1, both the same rotation, hence
            // the absolute value.
            EXPECT_NEAR(std::abs(pointer.localRotation.z), 1, 1e-4f) << "the pointer turned half round, to the right";
        } else {
            EXPECT_EQ(pivot.x, 0) << "on the marker's right";
            EXPECT_GE(low.x, screenX(i));
            EXPECT_NEAR(pointer.localRotation.z, 0, 1e-4f) << "the pointer as built, to the left";
        }
    }
}

TEST_F(OverviewTest, PlacingAPlayerSeatsItAndReturnsToTheCourtViewOnThatSlot) {
    Map_SO& court = *AllMaps_SO::Instance().Map_SOs().front();
    Slot_SO& second = *court.slots[1];
    // The slot and the player are unlocked before ToOverview, so the markers first appear with the
    // states this test needs.
    second.SetLockStatus(LockStatus::UNLOCKED);
    Card_Player_SO* player = nullptr;
    // The card seated in slot 0 is passed over, so the tap seats a new player and does not move
    // one.
    for (Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards())
        if (card != court.slots[0]->AssignedPlayer()) {
            player = card;
            break;
        }
    ASSERT_NE(player, nullptr);
    player->SetLockStatus(LockStatus::UNLOCKED);
    player->StarLevel().SetValue(1);
    // Starts at -1, which is no slot's index, so an event that never came cannot pass for one with
    // slot 0.
    int gameViewSlot = -1;
    EventManager::OnSwitchToGameViewWithSlot.Subscribe(&gameViewSlot, [&](int index) { gameViewSlot = index; });
    ToOverview();
    // Gives the next marker tap another meaning: it seats this player in the marker's slot instead
    // of following the slot's state.
    UIEventManager::SetOverviewSlotsUiToPlacingPlayer(player);
    Slots().markers()[1]->OnSelect();
    EventManager::OnSwitchToGameViewWithSlot.Unsubscribe(&gameViewSlot);
    EXPECT_EQ(second.AssignedPlayer(), player);
    EXPECT_EQ(gameViewSlot, 1);
    // No frame runs after the tap, so the seating, the event and the exchange of the two bars all
    // take place within it.
    EXPECT_FALSE(Bar().IsOpen);
    EXPECT_TRUE(LowerBar().IsOpen);
}

TEST_F(OverviewTest, SwipesChangeCourtOnlyWhenFarAndSidewaysAndNotDuringAChange) {
    ToOverview();
    auto& controller = Find<OverviewCourtSwitchController>("UI/OverviewLowerNavigationPanel");
    // Starts from the middle of the 540 by 960 screen and hands the finished swipe straight to the
    // controller, so dx and dy are the whole movement.
    auto swipe = [&](float dx, float dy) {
        engine::input::Finger finger;
        finger.release = engine::input::Release::Swipe;
        finger.startScreenPosition = {270, 480};
        finger.screenPosition = {270 + dx, 480 + dy};
        controller.Touch_OnFingerUp(finger);
    };
    swipe(300, 0); // one unlocked court: nowhere to go
    EXPECT_TRUE(courtChanges.empty());

    auto& courts = AllMaps_SO::Instance().Map_SOs();
    ASSERT_GE(courts.size(), 3u);
    courts[2]->isUnlocked = true; // courts 0 and 2 open: both ways lead to 2
    // One short of the distance that is accepted below. The next swipe is far enough sideways, 200
    // against 150, and is refused for its direction, as 260 up outweighs 200 across.
    swipe(149, 0);
    swipe(200, 260); // mostly vertical
    EXPECT_TRUE(courtChanges.empty());
    swipe(-150, 0);
    swipe(150, 0); // the first change is still under way
    // A second entry, whether 2 again or 0 for the way back, would mean that the swipe made during
    // the change was obeyed.
    EXPECT_EQ(courtChanges, std::vector<int>{2});
    // The courts belong to the shared AllMaps_SO instance and not to the fixture, so the flag is
    // put back.
    courts[2]->isUnlocked = false;
}

TEST_F(OverviewTest, HoldingAPartUpgradeOnTheBarBuysAndPaysEachStep) {
    ToOverview();
    Map_SO& court = *Bar().map();
    // Enough cash that the repeated steps do not stop for lack of money.
    CurrencyManager_SO::Instance().CurrencyHolder().totalCash.SetValue(1e9);
    const int before = court.upgradeLevels.GetTotalLevelByUpgradeType(MapUpgradeType::FLOOR);
    auto& rect = Find<engine::RectTransform>("UI/OverviewLowerNavigationPanel/Bar/Floor/UpgradeButton");
    // A hold needs a press without its release, which Press cannot give, so the pointer goes
    // through an event system.
    engine::EventSystem events(game.host->scene());
    // Read before the press, which buys the first level at this price: the check after it, with no
    // frame run, finds exactly this much gone.
    const double price = court.upgradePrices.floorUpgradePrice.Value();
    events.PointerDown(0, rect.ScreenCenter());
    EXPECT_DOUBLE_EQ(CurrencyManager_SO::Instance().TotalCashAmount(), 1e9 - price);
    for (int i = 0; i < 60; ++i) game.Frame();
    events.PointerUp(0, {0, 0});
    const int after = court.upgradeLevels.GetTotalLevelByUpgradeType(MapUpgradeType::FLOOR);
    // One level comes from the press itself, so at least three come from holding. A lower bound
    // leaves the exact rate of repetition open.
    EXPECT_GE(after - before, 4) << "the hold repeated";
    // Searches for the number instead of comparing the whole text, so the wording around the level
    // is free to change.
    EXPECT_NE(Find<engine::Text>("UI/OverviewLowerNavigationPanel/Bar/Floor/LevelText").text().find(std::to_string(after)),
              std::string::npos);
}

} // namespace
