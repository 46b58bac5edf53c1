#include "ui/cards/widgets/LargeCardsBuilder.h"

#include "engine/anim/AnimatorGraph.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/cards/setters/CurrencyCardWithImageVisualSetter.h"
#include "ui/cards/setters/LargeBoosterCardWithImageVisualSetter.h"
#include "ui/cards/setters/LargePlayerCardWithImageVisualSetter.h"
#include "ui/cards/widgets/CardScreenTree.h"
#include "ui/cards/widgets/CardWithImageController3D.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace {

constexpr engine::Vector2 kCardSize{560, 780};
const engine::Color kWhite{1, 1, 1, 1};

// The large player card's idles and its shake: details and star-up idle loop, the shake returns
// to the star-up idle.
std::shared_ptr<const engine::anim::AnimatorGraph> PlayerCardGraph() {
    const nlohmann::json graph = {
        {"defaultState", "CardDetails_Idle"},
        {"triggers", {"CardDetails_Idle", "CardStarUp_Idle", "CardStarUp_Shake"}},
        {"states",
         {{{"name", "CardDetails_Idle"}, {"length", 1.0}, {"loop", true}},
          {{"name", "CardStarUp_Idle"}, {"length", 1.0}, {"loop", true}},
          {{"name", "CardStarUp_Shake"}, {"length", 0.4}, {"transitions", {{{"to", "CardStarUp_Idle"}, {"exitTime", 1.0}}}}}}},
        {"anyState",
         {{{"to", "CardDetails_Idle"}, {"trigger", "CardDetails_Idle"}},
          {{"to", "CardStarUp_Idle"}, {"trigger", "CardStarUp_Idle"}},
          {{"to", "CardStarUp_Shake"}, {"trigger", "CardStarUp_Shake"}}}}};
    return engine::anim::AnimatorGraph::FromJson(graph, "large_player_card");
}

struct Face {
    engine::GameObject* card;
    engine::Image* background;
    engine::Text* name;
    engine::Text* rarity;
    engine::RawImage* view;
    engine::GameObject* newCount;
    engine::Text* newCountText;
};

// The parts every large card has: ground, name, rarity, the 3D view and the new-card count badge.
Face BuildFace(engine::GameObject& root, const char* name, const engine::camera::RenderTexture& texture) {
    const ScreenStyle& style = ScreenStyle::Instance();
    Face face{};
    engine::GameObject& card = PanelTree::Placed(root, name, {0.5f, 0.5f}, kCardSize);
    card.SetActive(false);
    face.card = &card;
    face.background = &PanelTree::AddImage(PanelTree::Stretched(card, "Background"), style.palette.row, false);
    engine::GameObject& view = PanelTree::Placed(card, "View", {0.5f, 0.5f}, {500, 500}, {0, -20});
    face.view = &view.AddComponent<engine::RawImage>();
    face.view->texture = &texture;
    face.view->raycastTarget = false;
    face.name = &PanelTree::AddText(PanelTree::Placed(card, "Name", {0.5f, 1}, {520, 70}, {0, -50}), "",
                                    style.type.panelTitle, kWhite);
    face.rarity = &PanelTree::AddText(PanelTree::Placed(card, "Rarity", {0.5f, 0}, {520, 56}, {0, 50}), "",
                                      style.type.body, kWhite);
    engine::GameObject& count = PanelTree::Placed(card, "NewCardCount", {1, 1}, {120, 64}, {-70, -120});
    PanelTree::AddImage(count, style.palette.button, false);
    face.newCountText = &PanelTree::AddText(PanelTree::Stretched(count, "Text"), "", style.type.button, kWhite);
    face.newCount = &count;
    return face;
}

template <typename Setter>
void WireFace(Setter& setter, const Face& face) {
    setter.nameText = face.name;
    setter.backgroundImage = std::make_unique<ImageAdapter>(face.background);
    setter.rarityText = face.rarity;
    setter.newCardCountBG = face.newCount;
    setter.newCardsText3D = face.newCountText;
}

} // namespace

LargeCardsBuilder::Parts LargeCardsBuilder::Build(engine::GameObject& uiRoot, const engine::camera::RenderTexture& view) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& root = PanelTree::Root(uiRoot, "Large3DCards", CardScreenTree::FullScreenOrder() + 1,
                                                style.frame.referenceResolution);
    root.GetComponent<engine::Canvas>()->SetEnabled(true); // each card shows only while a view borrows it
    const auto* places = &Card3DPanelsAndPositionsDictionary_SO::Instance();
    Parts parts;

    const Face player = BuildFace(root, "Large3DPlayerCard", view);
    auto& playerSetter = player.card->AddComponent<LargePlayerCardWithImageVisualSetter>();
    WireFace(playerSetter, player);
    playerSetter.playerRenderTextureView = player.view;
    engine::GameObject& lock = PanelTree::Placed(*player.card, "Lock", {0.5f, 0.5f}, {120, 120}, {0, -20});
    PanelTree::AddImage(lock, style.palette.disabled, false);
    playerSetter.lockIcon = &lock;
    playerSetter.starUpReadyBG = &PanelTree::AddImage(PanelTree::Placed(*player.card, "StarUpReadyOutline", {0.5f, 0.5f},
                                                                        {kCardSize.x + 16, kCardSize.y + 16}), kWhite, false);
    playerSetter.starUpReadyBG->gameObject().SetActive(false);
    parts.player = &player.card->AddComponent<PlayerCardWithImageController3D>();
    parts.player->visualSetter = &playerSetter;
    parts.player->card3DPanelsAndPositionsDictionarySO = places;
    parts.player->animator = &player.card->AddComponent<engine::anim::Animator>(PlayerCardGraph());

    const Face booster = BuildFace(root, "Large3DBoosterCard", view);
    auto& boosterSetter = booster.card->AddComponent<LargeBoosterCardWithImageVisualSetter>();
    WireFace(boosterSetter, booster);
    boosterSetter.boosterRenderTextureView = booster.view;
    engine::GameObject& bonus = PanelTree::Placed(*booster.card, "Bonus", {0, 1}, {120, 64}, {70, -120});
    boosterSetter.bonusBG = std::make_unique<ImageAdapter>(&PanelTree::AddImage(bonus, kWhite, false));
    parts.booster = &booster.card->AddComponent<BoosterCardWithImageController3D>();
    parts.booster->visualSetter = &boosterSetter;
    parts.booster->card3DPanelsAndPositionsDictionarySO = places;

    const Face currency = BuildFace(root, "Large3DCurrencyCard", view);
    auto& currencySetter = currency.card->AddComponent<LargeCurrencyCardWithImageVisualSetter>();
    currencySetter.nameText = currency.name;
    currencySetter.backgroundImage = std::make_unique<ImageAdapter>(currency.background);
    currency.rarity->gameObject().SetActive(false);
    currency.newCount->SetActive(false);
    parts.currency = &currency.card->AddComponent<CurrencyCardWithImageController3D>();
    parts.currency->visualSetter = &currencySetter;
    parts.currency->card3DPanelsAndPositionsDictionarySO = places;
    return parts;
}
