#include "ui/cards/players/PlayerStarUpPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/cards/players/PlayerStarUpCardParticleController.h"
#include "ui/cards/players/PlayerStarUpPanel.h"
#include "ui/cards/widgets/CardScreenTree.h"
#include "ui/cards/widgets/PlayerCardStarUI.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/hud/HudTree.h"

#include <string>

namespace {

PlayerStarUpView BuildView(engine::GameObject& card, const char* name) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    engine::GameObject& root = PanelTree::Stretched(card, name);
    PlayerStarUpView view;
    view.root = &root;
    view.name = &HudTree::Label(root, "PlayerName", {0.5f, 1}, {600, 90}, {0, -90}, "", style.type.panelTitle, {1, 1, 1, 1});
    view.name->bold = true;
    engine::GameObject& starRow = PanelTree::Placed(root, "Stars", {0.5f, 0.5f}, {5 * 80.0f, 70}, {0, 60});
    auto& stars = starRow.AddComponent<PlayerCardStarUI>();
    stars.earnedColor = p.gold;
    stars.unearnedColor = p.disabled;
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& star = PanelTree::Placed(starRow, "Star" + std::to_string(i + 1), {0, 0.5f}, {64, 64}, {40 + 80.0f * i, 0});
        stars.starImages[static_cast<std::size_t>(i)] = &PanelTree::AddImage(star, p.gold, false);
    }
    view.stars = &stars;
    HudTree::Label(root, "IncomeLabel", {0.5f, 0}, {600, 50}, {0, 260}, "", style.type.body, p.mutedText).SetTerm("INCOME");
    view.multiplier = &HudTree::Label(root, "Multiplier", {0.5f, 0}, {600, 130}, {0, 160}, "", style.type.panelTitle * 1.6f, p.cash);
    view.multiplier->bold = true;
    root.SetActive(false);
    return view;
}

engine::Image& Spark(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 size,
                     engine::Vector2 offset, engine::Color color, const char* sprite) {
    engine::Image& image = PanelTree::AddImage(PanelTree::Placed(parent, name, anchor, size, offset), color, false);
    image.sprite = sprite;
    image.gameObject().SetActive(false);
    return image;
}

// The show's images: sparks at the card's centre (over the card, under nothing of the panel's
// controls), the falling star in the after view's star row, sparks and a glow at its multiplier.
PlayerStarUpCardParticleController& BuildShow(engine::GameObject& content, engine::GameObject& card, const PlayerStarUpView& after) {
    const auto& p = ScreenStyle::Instance().palette;
    auto& show = card.AddComponent<PlayerStarUpCardParticleController>();
    engine::GameObject& burst = PanelTree::Placed(content, "Burst", {0.5f, 0.5f}, {0, 0}, {0, 60});
    for (int i = 0; i < 12; ++i)
        show.burstSparks.push_back(&Spark(burst, "Spark" + std::to_string(i + 1), {0.5f, 0.5f}, {30, 30}, {}, p.gold, "Circle"));
    show.meteorParticle = &Spark(after.stars->gameObject(), "Meteor", {0, 0.5f}, {72, 72}, {}, {1, 0.92f, 0.55f, 1}, "Circle");
    show.afterStars = after.stars;
    engine::GameObject& multiplier = after.multiplier->gameObject();
    // Where the multiplier's figure is, behind it.
    engine::Image& glow = Spark(*multiplier.parent(), "MultiplierGlow", {0.5f, 0}, {420, 160}, {0, 160}, {1, 0.85f, 0.3f, 0}, "Rounded");
    glow.gameObject().SetAsFirstSibling();
    show.multiplierGlowParticle = &glow;
    const engine::Vector2 around[] = {{-230, 40}, {230, 40}, {-180, -50}, {180, -50}, {0, 75}, {0, -75}};
    for (std::size_t i = 0; i < std::size(around); ++i)
        show.multiplierSparksParticle.push_back(
            &Spark(multiplier, "Sparkle" + std::to_string(i + 1), {0.5f, 0.5f}, {34, 34}, around[i], {1, 1, 0.8f, 1}, "Circle"));
    return show;
}

} // namespace

PlayerStarUpPanel& PlayerStarUpPanelBuilder::Build(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    engine::GameObject& root =
        PanelTree::Root(uiRoot, "PlayerStarUpPanel", CardScreenTree::FullScreenOrder() + 1, style.frame.referenceResolution);
    CardScreenTree::Backdrop(root);
    engine::GameObject& content = CardScreenTree::Content(root);
    HudTree::Label(content, "Title", {0.5f, 1}, {800, 90}, {0, -90}, "", style.type.panelTitle, p.gold).SetTerm("STAR_UP");

    engine::GameObject& card = PanelTree::Placed(content, "Card", {0.5f, 0.5f}, {720, 900}, {0, 60});
    PanelTree::AddImage(card, p.row).sprite = "Rounded";
    auto& panel = root.AddComponent<PlayerStarUpPanel>();
    panel.playerStarUpVisualSetterBefore = BuildView(card, "Before");
    panel.playerStarUpVisualSetterAfter = BuildView(card, "After");
    panel.playerStarUpCardParticleController = &BuildShow(content, card, panel.playerStarUpVisualSetterAfter);

    engine::GameObject& button =
        HudTree::ButtonFace(content, "StarUpButton", {0.5f, 0}, {520, style.sizes.buttonHeight}, {0, 220}, "", p.gold);
    HudTree::Label(button, "Caption", {0.5f, 0.5f}, {500, 110}, {}, "", style.type.button, p.panel).SetTerm("STAR_UP");
    panel.starUpButton = button.GetComponent<engine::Button>();
    panel.closeButton = CardScreenTree::CloseButton(content).GetComponent<engine::Button>();
    panel.isPanelFullPanel = true;
    // Over the open upgrade panel, which waits under it in the main lane.
    panel.queueType = QueueType::Sub;
    return panel;
}
