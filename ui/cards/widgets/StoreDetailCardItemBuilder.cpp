#include "ui/cards/widgets/StoreDetailCardItemBuilder.h"

#include "engine/anim/AnimatorGraph.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/cards/setters/CardInStoreDetailVisualSetters.h"
#include "ui/cards/setters/CurrencyCardWithImageVisualSetter.h"
#include "ui/cards/widgets/CardCountToGiveUI.h"
#include "ui/cards/widgets/CardInStoreDetailControllers.h"
#include "ui/cards/widgets/CardItemParts.h"
#include "ui/cards/widgets/CurrencyCardWithImageController.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/hud/HudTree.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace StoreDetailCardItemBuilder {

namespace {

const engine::Color kWhite{1, 1, 1, 1};

using CardItemParts::Caption;
using CardItemParts::FacePresses;
using CardItemParts::Picture;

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
    setter.playerTextureImage = &CardItemParts::BuildPlayerCardBody(root, setter, FacePresses::Ignored);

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
    engine::GameObject& root = Item(parent, "BoosterCard");
    auto& setter = root.AddComponent<BoosterCardInStoreDetailVisualSetter>();
    CardItemParts::BuildBoosterCardBody(root, setter, FacePresses::Ignored);
    setter.cardCountToGiveUI = &CountBadge(root);
    auto& widget = root.AddComponent<BoosterCardInStoreDetailController>();
    widget.visualSetter = &setter;
    return root;
}

engine::GameObject& BuildCurrencyCard(engine::GameObject& parent) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& root = Item(parent, "CurrencyCard");
    auto& setter = root.AddComponent<CurrencyCardWithImageVisualSetter>();
    engine::Image& face = CardItemParts::Face(root, FacePresses::Ignored);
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
