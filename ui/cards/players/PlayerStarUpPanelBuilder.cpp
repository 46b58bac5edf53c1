/*
 * Builds the star-up screen's node tree and hands back the panel that drives it. BuildView runs
 * twice, for the face before the press and the face after it, and returns handles to the widgets
 * that are filled in later. BuildShow then places effect images inside the second face, so it
 * needs that view finished. Build ties this together: it copies both views into the panel, looks
 * up the buttons and sets how the panel is queued. No player is filled in and the panel's Init is
 * not called here; both are left to the caller.
 */
#include "ui/cards/players/PlayerStarUpPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/cards/players/PlayerStarUpCardParticleController.h"
#include "ui/cards/players/PlayerStarUpPanel.h"
#include "ui/cards/widgets/AvailableCardsUI.h"
#include "ui/cards/widgets/CardScreenTree.h"
#include "ui/cards/widgets/PlayerCardStarUI.h"
#include "ui/cards/widgets/RarityLabels.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/hud/HudTree.h"

#include <string>

namespace {

// Distance between star centres. With five stars the offsets come to -168, -84, 0, 84 and 168, and
// stars 64 wide leave gaps of 20.
constexpr float kStarSpacing = 84;
// BuildShow uses it for the glow too, so the glow stays with the figure when the line is moved.
constexpr float kMultiplierY = -1270; // the income multiplier's line, from the top

// One face of the screen. Before the star-up it shows the multiplier now, an arrow and the next
// one over the star-up button; after it, the new multiplier over the continue button.
PlayerStarUpView BuildView(engine::GameObject& content, const char* name, bool after, engine::camera::RenderTexture& figure) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    engine::GameObject& root = PanelTree::Stretched(content, name);
    PlayerStarUpView view;
    view.root = &root;
    view.header = &HudTree::Label(root, "Header", {0.5f, 1}, {780, 90}, {0, -110}, "", style.type.panelTitle, p.gold);
    view.header->SetTerm(after ? "STAR_UP_COMPLETE" : "READY_TO_STAR_UP");
    view.header->bold = true;
    view.detailedDescription = &HudTree::Label(root, "Description", {0.5f, 1}, {920, 60}, {0, -195}, "", style.type.body, white);
    view.detailedDescription->SetTerm(after ? "STAR_UP_DESC_2" : "STAR_UP_DESC_1");

    // The card: name, rarity, stars, the figure and the owned cards.
    engine::GameObject& card = PanelTree::Placed(root, "Card", {0.5f, 1}, {760, 860}, {0, -680});
    PanelTree::AddImage(card, p.row).sprite = "Rounded";
    view.name = &HudTree::Label(card, "PlayerName", {0.5f, 1}, {700, 80}, {0, -70}, "", style.type.panelTitle, white);
    view.name->bold = true;
    engine::GameObject& badge = PanelTree::Placed(card, "Rarity", {0.5f, 1}, {260, 56}, {0, -145});
    auto& rarity = badge.AddComponent<RarityUIWithBG>();
    rarity.bgImage = &PanelTree::AddImage(badge, p.panel, false);
    rarity.bgImage->sprite = "Rounded";
    rarity.rarityText = &PanelTree::AddText(PanelTree::Stretched(badge, "Name"), "", style.type.smallLabel, white);
    rarity.rarityText->bold = true;
    view.rarity = &rarity;
    engine::GameObject& starRow = PanelTree::Placed(card, "Stars", {0.5f, 1}, {5 * kStarSpacing, 70}, {0, -220});
    auto& stars = starRow.AddComponent<PlayerCardStarUI>();
    stars.earnedColor = p.gold;
    stars.unearnedColor = p.disabled;
    // The widget gets the same spacing that places the stars below; changing one without the other
    // would leave the two layouts at odds.
    stars.centredSpacing = kStarSpacing;
    // Five is also written into the row's width of 5 * 84 = 420, so the loop, the width and the
    // centre index 2 have to change together.
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& star = PanelTree::Placed(starRow, "Star" + std::to_string(i + 1), {0.5f, 0.5f}, {64, 64},
                                                     {(static_cast<float>(i) - 2) * kStarSpacing, 0});
        stars.starImages[static_cast<std::size_t>(i)] = &PanelTree::AddImage(star, p.gold, false);
    }
    view.stars = &stars;
    auto& model = PanelTree::Placed(card, "ModelView", {0.5f, 1}, {440, 440}, {0, -490}).AddComponent<engine::RawImage>();
    model.raycastTarget = false;
    // Both faces show this one texture, so a single rendering of the figure serves both.
    model.texture = &figure;
    view.modelView = &model;
    engine::GameObject& barNode = PanelTree::Placed(card, "AvailableCards", {0.5f, 1}, {560, 44}, {0, -770});
    auto& cards = CardScreenTree::AvailableCardsBar(barNode);
    view.availableCards = &cards;

    // The income multiplier.
    HudTree::Label(root, "IncomeLabel", {0.5f, 1}, {600, 50}, {0, -1175}, "", style.type.body, p.mutedText).SetTerm("INCOME");
    const float big = style.type.panelTitle * 1.4f;
    // Centred on the after face, where it stands alone; on the before face it moves 210 to the
    // left, mirrored by the next multiplier at +210 with the arrow between them.
    view.multiplier = &HudTree::Label(root, "Multiplier", {0.5f, 1}, {300, 120}, {after ? 0.0f : -210.0f, kMultiplierY}, "", big,
                                      after ? p.cash : p.mutedText);
    view.multiplier->bold = true;
    if (!after) {
        // The arrow and the next multiplier are made for this face only. On the other their
        // handles stay empty, so code that works on either view must check them.
        view.arrow = &HudTree::Label(root, "Arrow", {0.5f, 1}, {140, 120}, {0, kMultiplierY}, "->", big, p.gold).gameObject();
        view.nextMultiplier = &HudTree::Label(root, "NextMultiplier", {0.5f, 1}, {300, 120}, {210, kMultiplierY}, "", big, p.cash);
        view.nextMultiplier->bold = true;
    }
    view.detailedInfo = &HudTree::Label(root, "Info", {0.5f, 1}, {960, 110}, {0, -1390}, "", style.type.smallLabel, p.mutedText);
    view.detailedInfo->SetTerm(after ? "STAR_UP_DESC_4" : "STAR_UP_DESC_3");

    engine::GameObject& button = HudTree::ButtonFace(root, after ? "ContinueButton" : "StarUpButton", {0.5f, 0},
                                                     {520, style.sizes.buttonHeight}, {0, 220}, "", after ? p.button : p.gold);
    HudTree::Label(button, "Caption", {0.5f, 0.5f}, {500, 110}, {}, "", style.type.button, after ? white : p.panel)
        .SetTerm(after ? "CONTINUE" : "STAR_UP");
    view.actionButton = &button;
    // Each face starts hidden and has to be switched on by whoever shows it.
    root.SetActive(false);
    return view;
}

// Makes one effect image that is inactive from the start, so nothing of the show is visible until
// that image is switched on.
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
    // Anchored to the left edge of the star row, unlike the stars, which are anchored to its
    // centre. From that edge star i is centred at 42 + 84 * i, so the third one (i = 2) is at 210
    // in the 420-wide row.
    show.meteorParticle = &Spark(after.stars->gameObject(), "Meteor", {0, 0.5f}, {72, 72}, {}, {1, 0.92f, 0.55f, 1}, "Circle");
    show.afterStars = after.stars;
    engine::GameObject& multiplier = after.multiplier->gameObject();
    // Where the multiplier's figure is, behind it.
    engine::Image& glow =
        Spark(*multiplier.parent(), "MultiplierGlow", {0.5f, 1}, {420, 160}, {0, kMultiplierY}, {1, 0.85f, 0.3f, 0}, "Rounded");
    // The glow is a sibling of the multiplier, not its child, and goes first because later
    // siblings are drawn over earlier ones.
    glow.gameObject().SetAsFirstSibling();
    show.multiplierGlowParticle = &glow;
    // Offsets from the centre of the multiplier's 300 x 120 box. Each point falls outside it,
    // beyond 150 sideways or 60 up or down, so the sparkles surround the figure and are not
    // centred on it.
    const engine::Vector2 around[] = {{-230, 40}, {230, 40}, {-180, -50}, {180, -50}, {0, 75}, {0, -75}};
    for (std::size_t i = 0; i < std::size(around); ++i)
        show.multiplierSparksParticle.push_back(
            &Spark(multiplier, "Sparkle" + std::to_string(i + 1), {0.5f, 0.5f}, {34, 34}, around[i], {1, 1, 0.8f, 1}, "Circle"));
    return show;
}

} // namespace

PlayerStarUpPanel& PlayerStarUpPanelBuilder::Build(engine::GameObject& uiRoot, engine::camera::RenderTexture& figure) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& root =
        PanelTree::Root(uiRoot, "PlayerStarUpPanel", CardScreenTree::FullScreenOrder() + 1, style.frame.referenceResolution);
    CardScreenTree::Backdrop(root);
    engine::GameObject& content = CardScreenTree::Content(root);
    auto& panel = root.AddComponent<PlayerStarUpPanel>();
    panel.playerStarUpVisualSetterBefore = BuildView(content, "Before", false, figure);
    panel.playerStarUpVisualSetterAfter = BuildView(content, "After", true, figure);
    // Where the card is on both faces: the show's sparks burst from there.
    engine::GameObject& card = PanelTree::Placed(content, "Card", {0.5f, 1}, {760, 860}, {0, -680});
    panel.playerStarUpCardParticleController = &BuildShow(content, card, panel.playerStarUpVisualSetterAfter);
    // The views keep only the button's node, so the Button component is looked up on it here.
    panel.starUpButton = panel.playerStarUpVisualSetterBefore.actionButton->GetComponent<engine::Button>();
    panel.continueButton = panel.playerStarUpVisualSetterAfter.actionButton->GetComponent<engine::Button>();
    panel.closeButton = CardScreenTree::CloseButton(content).GetComponent<engine::Button>();
    panel.isPanelFullPanel = true;
    // Over the open upgrade panel, which waits under it in the main lane.
    panel.queueType = QueueType::Sub;
    return panel;
}
