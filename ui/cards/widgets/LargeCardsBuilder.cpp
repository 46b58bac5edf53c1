/*
 * Builds the three large cards in code and returns their controllers, already wired. Each card
 * goes through the same order: BuildFace lays out the shared parts, a setter receives pointers to
 * them, a controller receives the setter and the table of places, and AddOpeningPoses comes last.
 * The poses are functions keyed by animator state name that change scale, rotation, opacity,
 * position and the back. The player card alone also gets a star row, a count bar and an unlock
 * fill.
 */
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
#include "ui/cards/widgets/AnimatorStatePoses.h"
#include "ui/cards/widgets/AvailableCardsUI_3D.h"
#include "ui/cards/widgets/CardScreenTree.h"
#include "ui/cards/widgets/PlayerCardStar3DUI.h"
#include "ui/cards/widgets/UnlockFillBackgroundForPlayer.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/cards/widgets/CardWithImageController3D.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr engine::Vector2 kCardSize{560, 780};
const engine::Color kWhite{1, 1, 1, 1};

// The large cards' one graph: the details and star-up idles, and the pack opening's entrance, turn,
// unlock and exit (assets/anim/large_card.json).
std::shared_ptr<const engine::anim::AnimatorGraph> CardGraph() {
    // Loaded on the first call and kept from then on, so the three animators share one graph
    // object.
    static const std::shared_ptr<const engine::anim::AnimatorGraph> graph = engine::anim::AnimatorGraph::Load("large_card");
    return graph;
}

// Carries the nodes made by BuildFace to the code that wires them into a setter; it owns none of
// them.
struct Face {
    engine::GameObject* card;
    engine::Image* background;
    engine::Text* name;
    engine::Text* rarity;
    engine::RawImage* view;
    engine::GameObject* newCount;
    engine::Text* newCountText;
    engine::GameObject* back;
};

// The card's back, over its face until the card turns.
engine::GameObject& BuildBack(engine::GameObject& card) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& back = PanelTree::Stretched(card, "Back");
    engine::Image& ground = PanelTree::AddImage(back, style.palette.panel, false);
    ground.sprite = "Rounded";
    engine::GameObject& frame = PanelTree::Placed(back, "Frame", {0.5f, 0.5f}, {kCardSize.x - 60, kCardSize.y - 60});
    PanelTree::AddImage(frame, style.palette.gold, false).sprite = "Rounded";
    engine::GameObject& inner = PanelTree::Placed(back, "Inner", {0.5f, 0.5f}, {kCardSize.x - 84, kCardSize.y - 84});
    PanelTree::AddImage(inner, style.palette.row, false).sprite = "Rounded";
    engine::GameObject& badge = PanelTree::Placed(back, "Emblem", {0.5f, 0.5f}, {220, 220});
    PanelTree::AddImage(badge, style.palette.gold, false).sprite = "Circle";
    engine::Text& mark = PanelTree::AddText(PanelTree::Stretched(badge, "Mark"), "?", style.type.panelTitle * 2.4f, style.palette.panel);
    mark.bold = true;
    // Off by default, so a card borrowed for a details view shows its face; the closed and fade-in
    // poses turn it on.
    back.SetActive(false);
    return back;
}

// The pack opening's poses of a large card: closed and clear, faded in on its back, turned (its
// width through zero as the face replaces the back), shaken while an EPIC or LEGENDARY player keeps
// the player waiting, and lifted away.
void AddOpeningPoses(engine::GameObject& card, engine::anim::Animator& animator, engine::GameObject& back) {
    // This has to run after the card's last part is added, because siblings draw in order and a
    // later one would lie on top of the back.
    back.SetAsLastSibling(); // over everything the card shows on its face
    auto& poses = card.AddComponent<AnimatorStatePoses>();
    poses.Follow(animator);
    // The poses run after this function has returned, so the lambdas copy handles and test them
    // before use. The group is looked up once, here, so the CanvasGroup must already be on the
    // card.
    engine::Handle<engine::GameObject> cardNode(&card), backNode(&back);
    engine::Handle<engine::CanvasGroup> group(card.GetComponent<engine::CanvasGroup>());
    auto floatTween = [](std::function<float()> get, std::function<void(float)> set, float to, float seconds) -> engine::tween::Tween& {
        return engine::tween::TweenRunner::Default().To<float>(std::move(get), std::move(set), to, seconds);
    };
    // Changes the width and keeps the height, which makes the turn look like a rotation. The
    // fade-in and click poses scale both axes with setters of their own.
    auto scaleX = [cardNode](float x) {
        if (cardNode) cardNode->localScale = {x, cardNode->localScale.y, 1};
    };
    auto getScaleX = [cardNode] { return cardNode ? cardNode->localScale.x : 1.0f; };
    auto alpha = [group](float a) {
        if (group) group->alpha = a;
    };
    auto getAlpha = [group] { return group ? group->alpha : 1.0f; };
    // The common resting state: face showing, full size, upright and opaque. It clears what a
    // turn, shake or fade may have left behind. Position is not touched, as PlaceCardAt sets that.
    auto front = [cardNode, backNode, group] {
        if (backNode) backNode->SetActive(false);
        if (cardNode) {
            cardNode->localScale = {1, 1, 1};
            if (auto* rect = cardNode->GetComponent<engine::RectTransform>()) rect->SetRotationZ(0);
        }
        if (group) group->alpha = 1;
    };
    // The width through zero: the back turns away, the face turns in.
    auto turn = [=](AnimatorStatePoses& p, float delay, float seconds) {
        // With 0.5 s the card narrows for 0.25 s and widens for 0.25 s. InQuad speeds up towards
        // zero width and OutQuad slows down from it, so the halves join without a pause.
        auto& sequence = engine::tween::TweenRunner::Default().CreateSequence();
        sequence.AppendInterval(delay);
        sequence.Append(floatTween(getScaleX, scaleX, 0, seconds / 2).SetEase(engine::tween::Ease::InQuad));
        // Runs between the halves, when the width is zero, so the swap to the face is not seen.
        sequence.AppendCallback([backNode] {
            if (backNode) backNode->SetActive(false);
        });
        sequence.Append(floatTween(getScaleX, scaleX, 1, seconds / 2).SetEase(engine::tween::Ease::OutQuad));
        p.Keep(sequence);
    };
    poses.poses["CardDetails_Idle"] = [front](AnimatorStatePoses&) { front(); };
    poses.poses["CardStarUp_Idle"] = [front](AnimatorStatePoses&) { front(); };
    // The back is already on though fully transparent, so a fade-in that follows never lets the
    // face show.
    poses.poses["Card_ClosedIdle"] = [cardNode, backNode, group](AnimatorStatePoses&) {
        if (backNode) backNode->SetActive(true);
        if (cardNode) cardNode->localScale = {1, 1, 1};
        if (group) group->alpha = 0;
    };
    poses.poses["Card_FadeIn"] = [=](AnimatorStatePoses& p) {
        if (backNode) backNode->SetActive(true);
        // Opacity and scale are set before the tweens are made, because the getters supply the
        // starting values: opacity runs from 0 to 1 and size from 0.8 to 1, with OutBack passing a
        // little beyond 1 before it settles.
        alpha(0);
        if (cardNode) cardNode->localScale = {0.8f, 0.8f, 1};
        p.Keep(floatTween(getAlpha, alpha, 1, 0.45f));
        p.Keep(floatTween(getScaleX, [cardNode](float s) {
            if (cardNode) cardNode->localScale = {s, s, 1};
        }, 1, 0.45f).SetEase(engine::tween::Ease::OutBack));
    };
    poses.poses["Card_Turn"] = [=](AnimatorStatePoses& p) { turn(p, 0, 0.5f); };
    poses.poses["Card_Click"] = [=](AnimatorStatePoses& p) {
        // Two yoyo loops go out and back: from a size of 1 to 1.08 in 0.15 s, then to 1 again, 0.3
        // s in all.
        p.Keep(floatTween(getScaleX, [cardNode](float s) {
            if (cardNode) cardNode->localScale = {s, s, 1};
        }, 1.08f, 0.15f).SetLoops(2, engine::tween::LoopType::Yoyo));
    };
    // Shaking harder and harder, then the turn.
    poses.poses["Card_DelayedTurn"] = [=](AnimatorStatePoses& p) {
        if (cardNode) cardNode->localScale = {1, 1, 1};
        engine::Handle<engine::RectTransform> rect(cardNode ? cardNode->GetComponent<engine::RectTransform>() : nullptr);
        // The tween serves as a clock: running linearly from 0 to 1.75 in 1.75 s, t is the elapsed
        // seconds. The sine swings about 14 times a second (90 radians over two pi), and its reach
        // of 6 times t grows to 6 after one second and 10.5 at the end. Another easing would break
        // the match between t and time.
        p.Keep(floatTween([] { return 0.0f; }, [rect](float t) {
            if (rect) rect->SetRotationZ(std::sin(t * 90.0f) * 6.0f * t);
        }, 1.75f, 1.75f).SetEase(engine::tween::Ease::Linear).OnComplete([rect] {
            if (rect) rect->SetRotationZ(0);
        }));
        // The delay equals the shake's length, so the card starts to narrow as the shake ends; the
        // two numbers have to change together.
        turn(p, 1.75f, 0.5f);
    };
    poses.poses["Card_FrontIdle"] = [front](AnimatorStatePoses&) { front(); };
    poses.poses["Card_LockedIdle"] = [front](AnimatorStatePoses&) { front(); };
    poses.poses["Card_FadeOut"] = [=](AnimatorStatePoses& p) {
        engine::Handle<engine::RectTransform> rect(cardNode ? cardNode->GetComponent<engine::RectTransform>() : nullptr);
        // The height is read when the pose starts and the tween adds to it, so the card rises 260
        // units from wherever it stands: from -40 it ends at 220.
        const float startY = rect ? rect->anchoredPosition.y : 0.0f;
        p.Keep(floatTween(getAlpha, alpha, 0, 0.5f));
        p.Keep(floatTween([] { return 0.0f; }, [rect, startY](float dy) {
            if (rect) rect->anchoredPosition.y = startY + dy;
        }, 260, 0.5f).SetEase(engine::tween::Ease::InQuad));
    };
}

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
    face.back = &BuildBack(card);
    // AddOpeningPoses looks this up to fade the whole card at once; without it the poses would run
    // but leave the opacity alone.
    card.AddComponent<engine::CanvasGroup>();
    return face;
}

// The large player card's star row, count bar and unlock fill, whose values the pack opening
// drives by events (counts before the opening first, then the new ones).
void AddPlayerCountWidgets(engine::GameObject& card, LargePlayerCardWithImageVisualSetter& setter) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    // The fill rises from the bottom behind the picture: its vertical scale 10 is the whole card.
    engine::GameObject& fill = PanelTree::Placed(card, "UnlockFill", {0.5f, 0}, {kCardSize.x, kCardSize.y / 10});
    // Scaling works from the pivot, so with it on the lower edge the fill grows upward only. The
    // unscaled height is 78, so a scale of 5 covers 390 units, half the card.
    fill.GetComponent<engine::RectTransform>()->pivot = {0.5f, 0};
    engine::Image& colour = PanelTree::AddImage(fill, kWhite, false);
    auto& unlockFill = fill.AddComponent<UnlockFillBackgroundForPlayer_SpriteMask>();
    unlockFill.shouldAnimateMask = true;
    unlockFill.coloredCardBackground = &colour;
    unlockFill.spriteMask = &fill;
    setter.unlockFillBackgroundForPlayer = &unlockFill;
    // Behind the picture and the texts, over the card's ground.
    if (engine::GameObject* ground = card.Find("Background")) {
        (void)ground;
        // The order of these two moves matters: the fill goes first in the list, then the ground
        // goes ahead of it. The other way round, the ground would cover the fill.
        fill.SetAsFirstSibling();
        card.Find("Background")->SetAsFirstSibling();
    }

    engine::GameObject& stars = PanelTree::Placed(card, "Stars", {0.5f, 0}, {5 * 64.0f, 56}, {0, 112});
    auto& starUI = stars.AddComponent<PlayerCardStar3DUI>();
    starUI.earnedColor = p.gold;
    starUI.unearnedColor = p.disabled;
    for (int i = 0; i < 5; ++i) {
        // Each star is centred in a slot of 64 units, counted from the row's left edge: 32, 96,
        // 160, 224 and 288. At 52 wide they stand 12 apart.
        engine::GameObject& star = PanelTree::Placed(stars, "Star" + std::to_string(i + 1), {0, 0.5f}, {52, 52}, {32 + 64.0f * i, 0});
        starUI.starImages[static_cast<std::size_t>(i)] = &PanelTree::AddImage(star, p.gold, false);
    }
    setter.starUI3D = &starUI;

    constexpr engine::Vector2 kBar{440, 44};
    engine::GameObject& bar = PanelTree::Placed(card, "CountBar", {0.5f, 0}, kBar, {0, 172});
    PanelTree::AddImage(bar, p.backdrop, false).sprite = "Rounded";
    auto& counts = bar.AddComponent<AvailableCardsUI_3D>();
    counts.shouldAnimateMask = true;
    engine::Image& barFill = PanelTree::AddImage(PanelTree::Placed(bar, "Fill", {0.5f, 0.5f}, kBar), p.cash, false);
    barFill.sprite = "Rounded";
    counts.sliderFillImageSprite = &barFill;
    counts.cardIconSprite = &PanelTree::AddImage(PanelTree::Placed(bar, "CardIcon", {0, 0.5f}, {36, 36}, {26, 0}), kWhite, false);
    engine::Text& text = PanelTree::AddText(PanelTree::Placed(bar, "Count", {0.5f, 0.5f}, {300, 40}, {10, 0}), "",
                                            style.type.smallLabel, kWhite);
    text.bold = true;
    counts.existingCardsText = &text;
    setter.availableCardsUI = &counts;
}

// A template because it needs only the member names that the player and booster setters share. The
// setter owns the image adapter from here on. The currency card is wired by hand in Build, as it
// takes only the name and background.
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
    // One above the full-screen order, so a borrowed card is drawn over the screen that shows it.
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
    // The controller casts this back to the large player setter each time it draws; a setter of
    // another kind would make its panel-aware SetVisual return early.
    parts.player->visualSetter = &playerSetter;
    parts.player->card3DPanelsAndPositionsDictionarySO = places;
    parts.player->animator = &player.card->AddComponent<engine::anim::Animator>(CardGraph());
    // Comes before the poses, so the star row and count bar end up under the back when it is moved
    // last.
    AddPlayerCountWidgets(*player.card, playerSetter);
    AddOpeningPoses(*player.card, *parts.player->animator.Get(), *player.back);

    const Face booster = BuildFace(root, "Large3DBoosterCard", view);
    auto& boosterSetter = booster.card->AddComponent<LargeBoosterCardWithImageVisualSetter>();
    WireFace(boosterSetter, booster);
    boosterSetter.boosterRenderTextureView = booster.view;
    engine::GameObject& bonus = PanelTree::Placed(*booster.card, "Bonus", {0, 1}, {120, 64}, {70, -120});
    boosterSetter.bonusBG = std::make_unique<ImageAdapter>(&PanelTree::AddImage(bonus, kWhite, false));
    parts.booster = &booster.card->AddComponent<BoosterCardWithImageController3D>();
    parts.booster->visualSetter = &boosterSetter;
    parts.booster->card3DPanelsAndPositionsDictionarySO = places;
    AddOpeningPoses(*booster.card, booster.card->AddComponent<engine::anim::Animator>(CardGraph()), *booster.back);

    const Face currency = BuildFace(root, "Large3DCurrencyCard", view);
    auto& currencySetter = currency.card->AddComponent<LargeCurrencyCardWithImageVisualSetter>();
    currencySetter.nameText = currency.name;
    currencySetter.backgroundImage = std::make_unique<ImageAdapter>(currency.background);
    // The currency setter is given neither the rarity text nor the badge, so both are turned off
    // once, here.
    currency.rarity->gameObject().SetActive(false);
    currency.newCount->SetActive(false);
    parts.currency = &currency.card->AddComponent<CurrencyCardWithImageController3D>();
    parts.currency->visualSetter = &currencySetter;
    parts.currency->card3DPanelsAndPositionsDictionarySO = places;
    AddOpeningPoses(*currency.card, currency.card->AddComponent<engine::anim::Animator>(CardGraph()), *currency.back);
    return parts;
}
