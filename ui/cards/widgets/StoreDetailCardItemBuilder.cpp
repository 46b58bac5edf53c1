#include "ui/cards/widgets/StoreDetailCardItemBuilder.h"

#include "engine/anim/AnimatorGraph.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/cards/setters/CardInStoreDetailVisualSetters.h"
#include "ui/cards/setters/CurrencyCardWithImageVisualSetter.h"
#include "ui/cards/widgets/AvailableCardsUI.h"
#include "ui/cards/widgets/CardCountToGiveUI.h"
#include "ui/cards/widgets/CardInStoreDetailControllers.h"
#include "ui/cards/widgets/CurrencyCardWithImageController.h"
#include "ui/cards/widgets/PlayerCardStarUI.h"
#include "ui/cards/widgets/UnlockFillBackgroundForPlayer.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/hud/AsyncImageSpriteSetter.h"
#include "ui/shell/hud/HudTree.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace StoreDetailCardItemBuilder {

namespace {

const engine::Color kWhite{1, 1, 1, 1};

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

engine::Image& Face(engine::GameObject& root) {
    engine::Image& face = PanelTree::AddImage(PanelTree::Stretched(root, "Face"), kWhite, false);
    face.sprite = "Rounded";
    return face;
}

// "x3" in the card's top right corner.
CardCountToGiveUI& CountBadge(engine::GameObject& root) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& node = PanelTree::Placed(root, "CardCountToGive", {1, 1}, {96, 56}, {-44, -24});
    PanelTree::AddImage(node, style.palette.button, false).sprite = "Rounded";
    auto& badge = node.AddComponent<CardCountToGiveUI>();
    engine::Text& text = HudTree::Label(node, "Text", {0.5f, 0.5f}, {90, 52}, {}, "", style.type.badge, kWhite);
    text.bold = true;
    badge.cardCountText = &text;
    node.SetActive(false);
    return badge;
}

// The lock's idle and its break-open for a player the opening just unlocked.
std::shared_ptr<const engine::anim::AnimatorGraph> LockGraph() {
    const nlohmann::json graph = {
        {"defaultState", "Card_Locked"},
        {"triggers", {"Card_Unlock"}},
        {"states",
         {{{"name", "Card_Locked"}, {"length", 1.0}, {"loop", true}},
          {{"name", "Card_Unlock"}, {"length", 0.6}}}},
        {"anyState", {{{"to", "Card_Unlock"}, {"trigger", "Card_Unlock"}}}}};
    return engine::anim::AnimatorGraph::FromJson(graph, "store_detail_player_card");
}

engine::GameObject& Item(engine::GameObject& parent, const char* name) {
    return PanelTree::Placed(parent, name, {0, 1}, kCardSize);
}

} // namespace

engine::GameObject& BuildPlayerCard(engine::GameObject& parent) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    engine::GameObject& root = Item(parent, "PlayerCard");
    auto& setter = root.AddComponent<PlayerCardInStoreDetailVisualSetter>();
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

    setter.lockIcon = &Picture(root, "Lock", {0, 1}, {44, 44}, {30, -30}, p.disabled, "Circle").gameObject();
    setter.animator = &setter.lockIcon->AddComponent<engine::anim::Animator>(LockGraph());
    setter.cardCountToGiveUI = &CountBadge(root);
    engine::GameObject& ribbon = PanelTree::Placed(root, "Featured", {0.5f, 1}, {200, 40}, {0, -20});
    PanelTree::AddImage(ribbon, p.gold, false).sprite = "Rounded";
    HudTree::Label(ribbon, "Text", {0.5f, 0.5f}, {190, 36}, {}, "", style.type.badge, p.panel).SetTerm("FEATURED");
    setter.featuredUI = &ribbon.AddComponent<FeaturedUI>();
    ribbon.SetActive(false);

    auto& widget = root.AddComponent<PlayerCardInStoreDetailController>();
    widget.visualSetter = &setter;
    return root;
}

engine::GameObject& BuildBoosterCard(engine::GameObject& parent) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    engine::GameObject& root = Item(parent, "BoosterCard");
    auto& setter = root.AddComponent<BoosterCardInStoreDetailVisualSetter>();
    setter.backgroundImage = std::make_unique<ImageAdapter>(&Face(root));
    engine::Image& texture = Picture(root, "Picture", {0.5f, 1}, {200, 150}, {0, -95}, kWhite);
    auto& picture = texture.gameObject().AddComponent<AsyncImageSpriteSetter>();
    picture.image = &texture;
    setter.cardImage = &picture;
    setter.iconImage = std::make_unique<ImageAdapter>(&Picture(root, "TypeIcon", {0, 1}, {44, 44}, {30, -30}, p.xp, "Circle"));
    setter.nameText = &Caption(root, "Name", {0, 128}, 40, style.type.smallLabel, kWhite);
    setter.rarityText = &Caption(root, "Rarity", {0, 92}, 30, style.type.badge, p.mutedText);
    engine::GameObject& countNode = PanelTree::Placed(root, "CountRow", {0.5f, 0}, {210, 40}, {0, 38});
    PanelTree::AddImage(countNode, p.backdrop, false);
    engine::Text& count = HudTree::Label(countNode, "Count", {0.5f, 0.5f}, {200, 38}, {}, "", style.type.badge, kWhite);
    count.raycastTarget = false;
    setter.existingCardsText = &count;
    setter.cardCountToGiveUI = &CountBadge(root);
    auto& widget = root.AddComponent<BoosterCardInStoreDetailController>();
    widget.visualSetter = &setter;
    return root;
}

engine::GameObject& BuildCurrencyCard(engine::GameObject& parent) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& root = Item(parent, "CurrencyCard");
    auto& setter = root.AddComponent<CurrencyCardWithImageVisualSetter>();
    engine::Image& face = Face(root);
    face.color = style.palette.row; // the currency's picture, where there is one, is drawn over it
    setter.backgroundImage = std::make_unique<ImageAdapter>(&face);
    setter.nameText = &Caption(root, "Name", {0, 240}, 50, style.type.smallLabel, kWhite);
    engine::Text& amount = Caption(root, "Amount", {0, 60}, 70, style.type.body, kWhite);
    amount.bold = true;
    setter.amountText = &amount;
    auto& widget = root.AddComponent<CurrencyCardWithImageController>();
    widget.visualSetter = &setter;
    return root;
}

} // namespace StoreDetailCardItemBuilder
