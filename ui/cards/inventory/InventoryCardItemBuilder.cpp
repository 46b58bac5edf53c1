#include "ui/cards/inventory/InventoryCardItemBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/cards/inventory/InventoryCardButtons.h"
#include "ui/cards/setters/BoosterCardInInventoryVisualSetter.h"
#include "ui/cards/setters/PlayerCardInInventoryVisualSetter.h"
#include "ui/cards/widgets/AvailableCardsUI.h"
#include "ui/cards/widgets/BoosterCardWithImageController.h"
#include "ui/cards/widgets/PlayerCardStarUI.h"
#include "ui/cards/widgets/PlayerCardWithImageController.h"
#include "ui/cards/widgets/UnlockFillBackgroundForPlayer.h"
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

// An image that takes no presses: only the card's face does, so a tap anywhere on it is the card's.
engine::Image& Picture(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                       engine::Vector2 offset, engine::Color color, std::string sprite = "") {
    engine::Image& image = PanelTree::AddImage(PanelTree::Placed(parent, std::move(name), anchor, size, offset), color, false);
    image.sprite = std::move(sprite);
    return image;
}

engine::Text& Caption(engine::GameObject& parent, std::string name, engine::Vector2 offset, float height, float size,
                      engine::Color color) {
    engine::Text& text = HudTree::Label(parent, std::move(name), {0.5f, 0}, {kCardSize.x - 16, height}, offset, "", size, color);
    text.raycastTarget = false;
    return text;
}

// A small round marker made under the card when the card asks for one.
CardObjectTemplate Marker(std::string name, engine::Color color, bool newCardIcon) {
    return [name = std::move(name), color, newCardIcon](engine::GameObject& parent) -> engine::GameObject& {
        engine::Image& image = Picture(parent, name, {0.5f, 0.5f}, {44, 44}, {}, color, "Circle");
        if (newCardIcon) image.gameObject().AddComponent<NewCardIcon>();
        return image.gameObject();
    };
}

// The item's node takes the taps; its face (the card's frame, chosen by the setter) is the first
// child, so that a glow can lie behind it.
engine::GameObject& Item(engine::GameObject& parent, const char* name) {
    engine::GameObject& root = PanelTree::Placed(parent, name, {0, 1}, kCardSize);
    root.AddComponent<engine::Button>();
    return root;
}

engine::Image& Face(engine::GameObject& root) {
    engine::Image& face = PanelTree::AddImage(PanelTree::Stretched(root, "Face"), kWhite);
    face.sprite = "Rounded";
    return face;
}

} // namespace

engine::GameObject& BuildPlayerCard(engine::GameObject& parent) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    engine::GameObject& root = Item(parent, "PlayerCard");
    auto& setter = root.AddComponent<PlayerCardInInventoryVisualSetter>();
    // Behind the face: the star-up glow round its edge.
    engine::Image& glow = Picture(root, "StarUpGlow", {0.5f, 0.5f}, {kCardSize.x + 14, kCardSize.y + 14}, {}, p.gold, "Rounded");
    setter.starUpReadyBG = &glow;
    setter.backgroundImage = std::make_unique<ImageAdapter>(&Face(root));
    engine::Image& fill = Picture(PanelTree::Stretched(root, "UnlockFillNode"), "UnlockFill", {0.5f, 0.5f}, kCardSize, {},
                                  {1, 1, 1, 0.15f});
    auto& unlockFill = fill.gameObject().AddComponent<UnlockFillBackgroundForPlayer_Image>();
    unlockFill.unlockFillBGImage = &fill;
    setter.unlockFillBackgroundForPlayer = &unlockFill;

    engine::Image& portrait = Picture(root, "Portrait", {0.5f, 1}, {200, 170}, {0, -100}, kWhite);
    auto& picture = portrait.gameObject().AddComponent<AsyncImageSpriteSetter>();
    picture.image = &portrait;
    setter.cardImage = &picture;
    setter.playerTextureImage = &portrait;

    setter.nameText = &Caption(root, "Name", {0, 112}, 40, style.type.smallLabel, kWhite);

    engine::GameObject& stars = PanelTree::Placed(root, "Stars", {0.5f, 0}, {200, 30}, {0, 72});
    auto& starUI = stars.AddComponent<PlayerCardStarUI>();
    for (int i = 0; i < 5; ++i)
        starUI.starImages[i] = &Picture(stars, "Star" + std::to_string(i), {0, 0.5f}, {30, 30}, {20.0f + 40.0f * i, 0}, kWhite);
    starUI.tweenStar = &Picture(stars, "BlinkingStar", {0, 0.5f}, {30, 30}, {20, 0}, kWhite);
    setter.starUI = &starUI;

    engine::GameObject& barNode = PanelTree::Placed(root, "CountBar", {0.5f, 0}, {210, 36}, {0, 32});
    PanelTree::AddImage(barNode, p.backdrop, false);
    auto& bar = barNode.AddComponent<AvailableCardsUI>();
    bar.slider = &barNode.AddComponent<engine::Slider>();
    bar.slider->interactable = false;
    bar.sliderFillImage = &Picture(barNode, "Fill", {0.5f, 0.5f}, {210, 36}, {}, p.cash);
    bar.cardIcon = &Picture(barNode, "CardIcon", {0, 0.5f}, {28, 28}, {18, 0}, kWhite);
    engine::Text& count = HudTree::Label(barNode, "Count", {0.5f, 0.5f}, {160, 34}, {10, 0}, "", style.type.badge, kWhite);
    count.raycastTarget = false;
    bar.existingCardsText = &count;
    setter.availableCardsUI = &bar;
    setter.elementsToHideWhenStarUpReady = {&barNode};

    setter.lockIcon = &Picture(root, "Lock", {1, 1}, {44, 44}, {-30, -30}, p.disabled, "Circle").gameObject();
    engine::Image& court = Picture(root, "CourtIcon", {0, 1}, {44, 44}, {30, -30}, kWhite);
    auto& courtIcon = court.gameObject().AddComponent<AsyncImageSpriteSetter>();
    courtIcon.image = &court;
    setter.courtIconAddrImSpSetter = &courtIcon;
    setter.assignedIconReferences = {"CourtIcon", "CourtIcon_ptBR", "CourtIcon_ru"};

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
    setter.backgroundImage = std::make_unique<ImageAdapter>(&Face(root));

    engine::Image& texture = Picture(root, "Picture", {0.5f, 1}, {200, 150}, {0, -95}, kWhite);
    auto& picture = texture.gameObject().AddComponent<AsyncImageSpriteSetter>();
    picture.image = &texture;
    setter.cardImage = &picture;
    setter.boosterTextureImage = &texture;
    setter.iconImage = std::make_unique<ImageAdapter>(&Picture(root, "TypeIcon", {0, 1}, {44, 44}, {30, -30}, p.xp, "Circle"));

    setter.nameText = &Caption(root, "Name", {0, 128}, 40, style.type.smallLabel, kWhite);
    setter.rarityText = &Caption(root, "Rarity", {0, 92}, 30, style.type.badge, p.mutedText);

    engine::GameObject& countNode = PanelTree::Placed(root, "CountRow", {0.5f, 0}, {210, 40}, {0, 38});
    setter.cardCountBG = std::make_unique<ImageAdapter>(&PanelTree::AddImage(countNode, p.backdrop, false));
    engine::Text& count = HudTree::Label(countNode, "Count", {0.5f, 0.5f}, {200, 38}, {}, "", style.type.badge, kWhite);
    count.raycastTarget = false;
    setter.existingCardsText = &count;
    setter.withouttimerObjects = {&countNode};

    engine::GameObject& timerRow = PanelTree::Placed(root, "TimerRow", {0.5f, 0}, {210, 40}, {0, 38});
    engine::Image& timerBg = PanelTree::AddImage(timerRow, p.backdrop, false);
    timerBg.sprite = "Rounded";
    setter.timerBG = &timerBg;
    engine::Text& state = HudTree::Label(timerRow, "State", {0, 0.5f}, {100, 38}, {55, 0}, "", style.type.badge, kWhite);
    state.raycastTarget = false;
    setter.timerStateLocalize = &state;
    auto& countdown = timerRow.AddComponent<CounterTimeTextSetter>();
    // "05m 12s": two numbers, each with its unit.
    TimerUIElements& parts = countdown.TimerTextElements();
    engine::Handle<engine::Text>* slots[] = {&parts.firstTimeText, &parts.firstUnitText, &parts.secondTimeText,
                                             &parts.secondUnitText};
    for (int i = 0; i < 4; ++i) {
        engine::Text& part = HudTree::Label(timerRow, "Time" + std::to_string(i), {1, 0.5f}, {26, 38},
                                            {-92.0f + 24.0f * i, 0}, "", style.type.badge, kWhite);
        part.raycastTarget = false;
        *slots[i] = &part;
    }
    setter.timerTextSetter = &countdown;
    setter.timerObjects = {&timerRow};
    setter.bonusBG = std::make_unique<ImageAdapter>(&timerBg);

    auto& widget = root.AddComponent<BoosterCardInInventoryController>();
    widget.visualSetter = &setter;
    root.AddComponent<InventoryCardButton_Booster>();
    return root;
}

engine::GameObject& ShownOnly(engine::GameObject& item) {
    // Switched off rather than made unpressable, which would draw the card greyed out.
    if (auto* button = item.GetComponent<engine::Button>()) button->SetEnabled(false);
    if (auto* rect = item.GetComponent<engine::RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->anchoredPosition = {};
    }
    return item;
}

} // namespace InventoryCardItemBuilder
