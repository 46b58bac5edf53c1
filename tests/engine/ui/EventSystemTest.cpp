#include "UiTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/UiDriver.h"

#include <string>

namespace {

using engine::Vector2;

// A control that records the pointer notices it gets.
struct Recorder : engine::Component,
                  engine::PointerDownHandler,
                  engine::PointerUpHandler,
                  engine::PointerClickHandler {
    std::string* log = nullptr;
    void OnPointerDown(engine::PointerEventData&) override { *log += gameObject().name() + ":down;"; }
    void OnPointerUp(engine::PointerEventData&) override { *log += gameObject().name() + ":up;"; }
    void OnPointerClick(engine::PointerEventData&) override { *log += gameObject().name() + ":click;"; }
};

struct UiEventSystemTest : uitest::UiFixture {
    engine::EventSystem events{scene};
    engine::UiDriver driver{scene, events};
    std::string log;

    ~UiEventSystemTest() override { engine::SortingLayers::Set({"Default"}); }

    engine::Button& MakeButton(const std::string& name, engine::GameObject& parent, Vector2 pos = {100, 100}) {
        auto& go = MakeImage(name, parent, pos, {100, 50});
        auto& button = go.AddComponent<engine::Button>();
        button.onClick.AddListener([this, name] { log += name + ";"; });
        return button;
    }
    Recorder& MakeRecorder(const std::string& name, engine::GameObject& parent, Vector2 pos) {
        auto& r = MakeImage(name, parent, pos, {100, 50}).AddComponent<Recorder>();
        r.log = &log;
        return r;
    }
    std::string HitName(Vector2 at) {
        engine::GameObject* hit = events.Raycast(at);
        return hit ? hit->name() : "none";
    }
};

TEST_F(UiEventSystemTest, TopmostShownCanvasTakesTheHit) {
    auto& high = MakeCanvas("High", 5);
    MakeCover("HighCover", high);
    auto& low = MakeCanvas("Low", 1); // made later, but sorted below
    MakeCover("LowCover", low);
    const Vector2 at{270, 480};
    EXPECT_EQ(HitName(at), "HighCover");

    high.GetComponent<engine::Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitName(at), "LowCover");
    high.GetComponent<engine::Canvas>()->SetEnabled(true);

    high.GetComponent<engine::GraphicRaycaster>()->SetEnabled(false); // drawn, but not hit
    EXPECT_EQ(HitName(at), "LowCover");
    high.GetComponent<engine::GraphicRaycaster>()->SetEnabled(true);

    high.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(HitName(at), "LowCover");
    high.GetComponent<engine::CanvasGroup>()->blocksRaycasts = true;

    engine::SortingLayers::Set({"Default", "Overlay"});
    low.GetComponent<engine::Canvas>()->sortingLayerName = "Overlay"; // a higher layer beats any order
    EXPECT_EQ(HitName(at), "LowCover");

    low.GetComponent<engine::Canvas>()->SetEnabled(false);
    high.GetComponent<engine::Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitName(at), "none");
}

TEST_F(UiEventSystemTest, NestedCanvasesSortWithTheirParentUnlessOverriding) {
    auto& root = MakeCanvas("Root", 0);
    auto& nested = MakeCanvas("Nested", 0, &root);
    MakeCover("NestedCover", nested);
    MakeCover("RootCover", root); // later sibling: above the nested canvas in hierarchy order
    auto& other = MakeCanvas("Other", 3);
    MakeImage("OtherSpot", other, {0, 0}, {50, 50});

    EXPECT_EQ(HitName({270, 480}), "RootCover");
    EXPECT_EQ(HitName({10, 10}), "OtherSpot");

    auto& canvas = *nested.GetComponent<engine::Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = 10;
    EXPECT_EQ(HitName({270, 480}), "NestedCover");
    EXPECT_EQ(HitName({10, 10}), "NestedCover");

    // Hiding the parent hides the nested canvas as well.
    root.GetComponent<engine::Canvas>()->SetEnabled(false);
    EXPECT_FALSE(canvas.IsShown());
    EXPECT_EQ(HitName({270, 480}), "none");
}

TEST_F(UiEventSystemTest, CoveredButtonCannotBePressed) {
    auto& canvas = MakeCanvas("Canvas");
    MakeButton("Play", canvas);
    auto& cover = MakeCover("Shade", canvas);
    EXPECT_FALSE(driver.Press("Canvas/Play"));
    EXPECT_EQ(log, "");

    cover.GetComponent<engine::Image>()->raycastTarget = false; // a shade that lets touches through
    EXPECT_TRUE(driver.Press("Canvas/Play"));
    EXPECT_EQ(log, "Play;");

    cover.GetComponent<engine::Image>()->raycastTarget = true;
    auto& popup = MakeCanvas("Popup", 1);
    MakeCover("Back", popup);
    cover.SetActive(false);
    EXPECT_FALSE(driver.Press("Canvas/Play")); // covered by a canvas sorted above
    EXPECT_EQ(log, "Play;");
}

TEST_F(UiEventSystemTest, PressOnAChildReachesTheButtonAbove) {
    auto& canvas = MakeCanvas("Canvas");
    auto& button = MakeButton("Buy", canvas);
    auto& label = MakeImage("Label", button.gameObject(), {10, 10}, {20, 20});
    (void)label;
    EXPECT_TRUE(driver.Press("Canvas/Buy/Label"));
    EXPECT_EQ(log, "Buy;");
}

TEST_F(UiEventSystemTest, ButtonsThatCannotActIgnoreClicks) {
    auto& canvas = MakeCanvas("Canvas");
    auto& button = MakeButton("Go", canvas);
    button.interactable = false;
    driver.Press("Canvas/Go");
    button.interactable = true;
    button.SetEnabled(false);
    driver.Press("Canvas/Go");
    button.SetEnabled(true);
    auto& group = canvas.AddComponent<engine::CanvasGroup>();
    group.interactable = false;
    driver.Press("Canvas/Go");
    EXPECT_EQ(log, "");
    group.interactable = true;
    driver.Press("Canvas/Go");
    EXPECT_EQ(log, "Go;");
}

TEST_F(UiEventSystemTest, PointerUpGoesToThePressedControlEvenWhenHidden) {
    auto& canvas = MakeCanvas("Canvas");
    MakeRecorder("Hold", canvas, {100, 100});
    MakeRecorder("Other", canvas, {300, 300});
    events.PointerDown(0, {150, 125});
    canvas.GetComponent<engine::Canvas>()->SetEnabled(false);
    events.PointerUp(0, {350, 325});
    EXPECT_EQ(log, "Hold:down;Hold:up;");
}

TEST_F(UiEventSystemTest, ClickOnlyWhenReleasedOverThePressedControlWithoutDragging) {
    auto& canvas = MakeCanvas("Canvas");
    MakeRecorder("A", canvas, {100, 100});
    MakeRecorder("B", canvas, {300, 300});

    events.PointerDown(0, {150, 125});
    events.PointerUp(0, {350, 325}); // released over another control
    EXPECT_EQ(log, "A:down;A:up;");

    log.clear();
    events.PointerDown(0, {110, 110});
    events.PointerUp(0, {190, 140}); // elsewhere on the same control
    EXPECT_EQ(log, "A:down;A:up;A:click;");

    // Inside a scroll view, moving past the drag threshold makes it a drag, not a click.
    auto& view = MakeNode("View", canvas, {0, 500}, {300, 200});
    view.AddComponent<engine::ScrollRect>();
    MakeRecorder("C", view, {0, 0});
    log.clear();
    events.PointerDown(1, {10, 510});
    events.PointerMove(1, {60, 530});
    events.PointerUp(1, {60, 530});
    EXPECT_EQ(log, "C:down;C:up;");
}

TEST_F(UiEventSystemTest, MaskClipsHitTestingOfItsSubtree) {
    auto& canvas = MakeCanvas("Canvas");
    auto& viewport = MakeNode("Viewport", canvas, {100, 100}, {100, 100});
    viewport.AddComponent<engine::Mask>();
    MakeImage("Row", viewport, {0, 50}, {100, 200}); // sticks out above the viewport
    EXPECT_EQ(HitName({150, 180}), "Row");
    EXPECT_EQ(HitName({150, 260}), "none");
    EXPECT_FALSE(events.IsPointerOverUi({150, 260}));
}

TEST_F(UiEventSystemTest, DriverRejectsAnUnknownPath) {
    MakeCanvas("Canvas");
    EXPECT_THROW(driver.Press("Canvas/Missing"), std::invalid_argument);
}

} // namespace
