/*
 * Builds the node trees of the inventory's player and booster cards and wires their parts
 * together. Each builder makes a root with a button, adds the visual setter, has CardItemParts
 * build the card's body, places the extra parts on the root and hands them to the setter. Last
 * come the widget, which is pointed at that setter, and the card button. No card is bound here, so
 * an item needs its widget and card button given a card after it is built. ShownOnly adapts a
 * finished item for use outside the grid.
 */
#include "ui/cards/inventory/InventoryCardItemBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/cards/inventory/InventoryCardButtons.h"
#include "ui/cards/setters/BoosterCardInInventoryVisualSetter.h"
#include "ui/cards/setters/PlayerCardInInventoryVisualSetter.h"
#include "ui/cards/widgets/BoosterCardWithImageController.h"
#include "ui/cards/widgets/CardItemParts.h"
#include "ui/cards/widgets/PlayerCardWithImageController.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/hud/AsyncImageSpriteSetter.h"
#include "ui/shell/hud/HudTree.h"
#include "ui/shell/hud/NewCardIcon.h"
#include "ui/shell/timers/CounterTimeTextSetter.h"
#include "ui/shell/timers/TimerUIElements.h"

#include <memory>
#include <string>

namespace InventoryCardItemBuilder {

namespace {

const engine::Color kWhite{1, 1, 1, 1};

using CardItemParts::FacePresses;
using CardItemParts::Picture;

// A small round marker made under the card when the card asks for one.
CardObjectTemplate Marker(std::string name, engine::Color color, bool newCardIcon) {
    // The lambda holds its own copies of the name and colour, because it is called after this
    // function has returned. Only a marker that asks for it gets the NewCardIcon component; the
    // star-up marker is a plain picture.
    return [name = std::move(name), color, newCardIcon](engine::GameObject& parent) -> engine::GameObject& {
        engine::Image& image = Picture(parent, name, {0.5f, 0.5f}, {44, 44}, {}, color, "Circle");
        if (newCardIcon) image.gameObject().AddComponent<NewCardIcon>();
        return image.gameObject();
    };
}

// The item's node takes the taps; its face (the card's frame, chosen by the setter) is the first
// child, so that a glow can lie behind it.
engine::GameObject& Item(engine::GameObject& parent, const char* name) {
    // The Button sits on the root itself, which is where ShownOnly looks for it.
    engine::GameObject& root = PanelTree::Placed(parent, name, {0, 1}, kCardSize);
    root.AddComponent<engine::Button>();
    return root;
}

} // namespace

engine::GameObject& BuildPlayerCard(engine::GameObject& parent) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    engine::GameObject& root = Item(parent, "PlayerCard");
    auto& setter = root.AddComponent<PlayerCardInInventoryVisualSetter>();
    // The body is built before the lock and icons so that the card's face becomes the root's first
    // child.
    setter.playerTextureImage = &CardItemParts::BuildPlayerCardBody(root, setter, FacePresses::Taken);

    setter.lockIcon = &Picture(root, "Lock", {1, 1}, {44, 44}, {-30, -30}, p.disabled, "Circle").gameObject();
    engine::Image& court = Picture(root, "CourtIcon", {0, 1}, {44, 44}, {30, -30}, kWhite);
    // The setter is given this loader rather than the picture, so the loader has to be told which
    // image it fills.
    auto& courtIcon = court.gameObject().AddComponent<AsyncImageSpriteSetter>();
    courtIcon.image = &court;
    setter.courtIconAddrImSpSetter = &courtIcon;
    setter.assignedIconReferences = {"CourtIcon", "CourtIcon_ptBR", "CourtIcon_ru"};

    // Both nodes have no size and only mark where a marker goes. They lie 54 units below the lock
    // and the court icon (84 - 30), more than the pictures' 44 units, so a marker does not cover
    // either.
    setter.newCardIconPosition = PanelTree::Placed(root, "NewCardIconAt", {1, 1}, {}, {-30, -84}).GetComponent<engine::RectTransform>();
    setter.starUpReadyIconPosition = PanelTree::Placed(root, "StarUpReadyIconAt", {0, 1}, {}, {30, -84}).GetComponent<engine::RectTransform>();
    setter.newCardIconPrefab = Marker("NewCardIcon", p.warning, true);
    setter.starUpReadyIconPrefab = Marker("StarUpReadyIcon", p.gold, false);

    auto& widget = root.AddComponent<PlayerCardInInventoryController>();
    widget.visualSetter = &setter;
    root.AddComponent<InventoryCardButton_Player>();
    return root;
}

engine::GameObject& BuildBoosterCard(engine::GameObject& parent) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    engine::GameObject& root = Item(parent, "BoosterCard");
    auto& setter = root.AddComponent<BoosterCardInInventoryVisualSetter>();
    const CardItemParts::BoosterCardBody body = CardItemParts::BuildBoosterCardBody(root, setter, FacePresses::Taken);
    setter.boosterTextureImage = &body.texture;
    // The setter owns the adapter, while the image inside it belongs to the node tree.
    setter.cardCountBG = std::make_unique<ImageAdapter>(&body.countBackdrop);
    setter.withouttimerObjects = {&body.countRow};

    engine::GameObject& timerRow = PanelTree::Placed(root, "TimerRow", {0.5f, 0}, {210, 40}, {0, 38});
    engine::Image& timerBg = PanelTree::AddImage(timerRow, p.backdrop, false);
    timerBg.sprite = "Rounded";
    setter.timerBG = &timerBg;
    engine::Text& state = HudTree::Label(timerRow, "State", {0, 0.5f}, {100, 38}, {55, 0}, "", style.type.badge, kWhite);
    // The label takes no raycasts, so a press on the text still reaches the item's button.
    state.raycastTarget = false;
    setter.timerStateLocalize = &state;
    auto& countdown = timerRow.AddComponent<CounterTimeTextSetter>();
    // "05m 12s": two numbers, each with its unit.
    TimerUIElements& parts = countdown.TimerTextElements();
    // The array holds the addresses of the handles themselves, so the loop below fills the
    // countdown's parts directly. Its order is the order on the card: number, unit, number, unit.
    engine::Handle<engine::Text>* slots[] = {&parts.firstTimeText, &parts.firstUnitText, &parts.secondTimeText,
                                             &parts.secondUnitText};
    for (int i = 0; i < 4; ++i) {
        // Offsets from the row's right edge run -92, -68, -44 and -20. With a width of 26 and a
        // step of 24, neighbouring labels overlap by 2 units.
        engine::Text& part = HudTree::Label(timerRow, "Time" + std::to_string(i), {1, 0.5f}, {26, 38},
                                            {-92.0f + 24.0f * i, 0}, "", style.type.badge, kWhite);
        part.raycastTarget = false;
        *slots[i] = &part;
    }
    setter.timerTextSetter = &countdown;
    setter.timerObjects = {&timerRow};
    // This adapter wraps the same image as timerBG, so a change made through one shows in the
    // other.
    setter.bonusBG = std::make_unique<ImageAdapter>(&timerBg);

    auto& widget = root.AddComponent<BoosterCardInInventoryController>();
    widget.visualSetter = &setter;
    root.AddComponent<InventoryCardButton_Booster>();
    return root;
}

// Changes the item in place and returns it, so that a call can wrap a builder, as in
// ShownOnly(BuildPlayerCard(parent)). The change stays until something sets it back, so an item
// from the grid's pools would return to the grid centred and without its press.
engine::GameObject& ShownOnly(engine::GameObject& item) {
    // Switched off rather than made unpressable, which would draw the card greyed out.
    if (auto* button = item.GetComponent<engine::Button>()) button->SetEnabled(false);
    // Items are built anchored to the parent's top left. Moving both anchors to the same point and
    // clearing the offset centres the item without stretching it.
    if (auto* rect = item.GetComponent<engine::RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->anchoredPosition = {};
    }
    return item;
}

} // namespace InventoryCardItemBuilder
