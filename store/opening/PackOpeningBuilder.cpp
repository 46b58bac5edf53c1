/*
 * Builds the pack opening screen in code and returns its panel. The helpers create the pack, the
 * detail panels, the summary and the particle factories, and store handles to them in the panel
 * and its controllers, which is how the running code finds its parts. Motion is given as callbacks
 * keyed by animator state name. The large cards are not created here: they come from the
 * ReferenceManager and receive extra components. Much of the tree starts hidden and waits for a
 * state or a controller to show it.
 */
#include "store/opening/PackOpeningBuilder.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/GameContstansHolder_SO.h"
#include "engine/anim/AnimatorGraph.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "store/opening/CardPackCardParticleController.h"
#include "store/opening/CardPackOpeningAnimationController.h"
#include "store/opening/CardPackOpeningPanel.h"
#include "store/opening/CountTween.h"
#include "store/opening/ItemDetailPanelInCardPackOpening.h"
#include "store/opening/LargeCardTweenController.h"
#include "store/opening/PackOpeningDetailPanels.h"
#include "ui/cards/details/BoosterDetailPanelControllers.h"
#include "ui/cards/players/PlayerDetailPanelController.h"
#include "ui/cards/setters/LargePlayerCardWithImageVisualSetter.h"
#include "ui/cards/widgets/AnimatorStatePoses.h"
#include "ui/cards/widgets/CardScreenTree.h"
#include "ui/cards/widgets/CardWithImageController3D.h"
#include "ui/cards/widgets/PlayerCardStar3DUI.h"
#include "ui/cards/widgets/RarityLabels.h"
#include "ui/cards/widgets/StoreDetailCardItemBuilder.h"
#include "ui/cards/widgets/UnlockFillBackgroundForPlayer.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/hud/HudTree.h"
#include "ui/shell/widgets/VerticalGridScrollBuilder.h"

#include <cmath>
#include <string>

namespace {

const engine::Color kWhite{1, 1, 1, 1};
// The glow, top, band and labels take their widths from this size, so the pack can be resized
// here; their heights and offsets are mostly fixed numbers.
constexpr engine::Vector2 kPackSize{440, 620};

engine::tween::TweenRunner& Runner() { return engine::tween::TweenRunner::Default(); }

// A canvas of its own inside the panel, drawn above the large cards (which sit between the panel's
// ground and its controls) and hit-tested on its own.
engine::GameObject& Layer(engine::GameObject& root, const char* name, int sortingOrder, bool shown) {
    engine::GameObject& node = PanelTree::Stretched(root, name);
    auto& canvas = node.AddComponent<engine::Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;
    // Hiding works by disabling the canvas and the raycaster, not the node. The two are set
    // together so that a layer which is not drawn takes no presses either.
    canvas.SetEnabled(shown);
    node.AddComponent<engine::GraphicRaycaster>().SetEnabled(shown);
    return node;
}

engine::Text& Title(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset,
                    float fontSize, engine::Color color) {
    // The label starts empty. Callers fill it with SetText for fixed text or SetTerm for a
    // translated one, or leave it for a controller to write.
    engine::Text& text = HudTree::Label(parent, name, anchor, size, offset, "", fontSize, color);
    text.bold = true;
    return text;
}

// The pack: a foil wrapper in its rarity's colour with a band, an emblem and its rarity, which
// falls in, spins, and tears open when swiped.
engine::GameObject& BuildPack(engine::GameObject& root, CardPackOpeningPanel& panel) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    // The offset of 80 is the pack's resting height. The reset below, the end of the fall and the
    // start of the idle motion repeat it, so all four must change together.
    engine::GameObject& pack = PanelTree::Placed(root, "Pack", {0.5f, 0.5f}, kPackSize, {0, 80});
    // One group over the whole pack lets the poses fade all its parts through a single alpha.
    auto& group = pack.AddComponent<engine::CanvasGroup>();
    // The glow is 60 units larger in both directions, so it shows as a rim of 30 on each side. It
    // is created before the face so that it lies behind it.
    engine::Image& glow = PanelTree::AddImage(PanelTree::Placed(pack, "Glow", {0.5f, 0.5f}, {kPackSize.x + 60, kPackSize.y + 60}),
                                              {1, 1, 1, 0.18f}, false);
    glow.sprite = "Rounded";
    engine::Image& face = PanelTree::AddImage(PanelTree::Stretched(pack, "Face"), kWhite, false);
    face.sprite = "Rounded";
    // The panel keeps the face, which is created white, so that the wrapper can be recoloured for
    // the pack being opened.
    panel.cardPackImage = &face;
    engine::GameObject& top = PanelTree::Placed(pack, "Top", {0.5f, 1}, {kPackSize.x, 70}, {0, -35});
    PanelTree::AddImage(top, {0, 0, 0, 0.25f}, false).sprite = "Rounded";
    PanelTree::AddImage(PanelTree::Placed(pack, "Band", {0.5f, 0.5f}, {kPackSize.x, 120}, {0, -120}), p.panel, false);
    engine::GameObject& emblem = PanelTree::Placed(pack, "Emblem", {0.5f, 0.5f}, {200, 200}, {0, 80});
    PanelTree::AddImage(emblem, p.panel, false).sprite = "Circle";
    Title(emblem, "Mark", {0.5f, 0.5f}, {180, 180}, {}, style.type.panelTitle * 1.8f, p.gold).SetText("?");
    engine::Text& rarity = Title(pack, "Rarity", {0.5f, 0.5f}, {kPackSize.x - 40, 70}, {0, -120}, style.type.panelTitle, kWhite);
    rarity.SetTerm("PLAYER_RARITY_LABEL");
    auto& rarityLabel = rarity.gameObject().AddComponent<PlayerRarityTextUI>();
    rarityLabel.playerRarityText = &rarity;
    panel.playerRarityTextUI = &rarityLabel;
    Title(pack, "Kind", {0.5f, 0}, {kPackSize.x - 40, 50}, {0, 60}, style.type.body, kWhite).SetTerm("CARD_PACK");

    auto& animator = pack.AddComponent<engine::anim::Animator>(engine::anim::AnimatorGraph::Load("card_pack"));
    pack.AddComponent<CardPackAnimationController>();
    auto& poses = pack.AddComponent<AnimatorStatePoses>();
    // The poses follow this animator, so each key below has to match a state name in the card_pack
    // graph. A misspelt key would leave that state without its motion.
    poses.Follow(animator);
    // The callbacks capture handles rather than references, and test them on use, because a tween
    // may still tick after the pack is destroyed.
    engine::Handle<engine::GameObject> node(&pack);
    engine::Handle<engine::CanvasGroup> alpha(&group);
    auto rect = [node] { return node ? node->GetComponent<engine::RectTransform>() : nullptr; };
    // Restores scale, position, rotation and alpha. The fall, idle and spin poses begin with it,
    // since the open pose leaves the pack enlarged and transparent. The open, standby and fade-out
    // poses leave it out: resetting there would make a faded pack visible again.
    auto reset = [node, alpha, rect] {
        if (node) node->localScale = {1, 1, 1};
        if (auto* r = rect()) {
            r->anchoredPosition = {0, 80};
            r->SetRotationZ(0);
        }
        if (alpha) alpha->alpha = 1;
    };
    poses.poses["CardPack_Fall"] = [reset, rect](AnimatorStatePoses& p) {
        reset();
        engine::Handle<engine::RectTransform> r(rect());
        // Drops the pack from 1100 to its resting height of 80 in 0.6 seconds, with a bounce at
        // the end. The start is a constant, so the fall looks the same wherever the pack was
        // before.
        p.Keep(Runner().To<float>([] { return 1100.0f; }, [r](float y) {
            if (r) r->anchoredPosition.y = y;
        }, 80.0f, 0.6f).SetEase(engine::tween::Ease::OutBounce));
    };
    poses.poses["CardPack_Idle"] = [reset, rect](AnimatorStatePoses& p) {
        reset();
        engine::Handle<engine::RectTransform> r(rect());
        // Floats between 80 and 104, one second each way, without end. It starts at the height
        // where the fall stops, so the change of state shows no jump.
        p.Keep(Runner().To<float>([] { return 80.0f; }, [r](float y) {
            if (r) r->anchoredPosition.y = y;
        }, 104.0f, 1.0f).SetEase(engine::tween::Ease::InOutSine).SetLoops(engine::tween::kInfiniteLoops, engine::tween::LoopType::Yoyo));
    };
    // Two turns about its upright axis: the width swings through zero and back.
    poses.poses["CardPack_Spin"] = [reset, node](AnimatorStatePoses& p) {
        reset();
        p.Keep(Runner().To<float>([] { return 0.0f; }, [node](float t) {
            // The cosine runs through two full periods: the width is 1 at t = 0, 0 at t = 0.125,
            // -1 at t = 0.25 and 1 again at t = 0.5. It ends at 1, so the pack finishes at full
            // width. A negative width mirrors the pack.
            if (node) node->localScale = {std::cos(t * 6.2831853f * 2), 1, 1};
        }, 1.0f, 1.2f).SetEase(engine::tween::Ease::InOutSine));
    };
    poses.poses["CardPack_Open"] = [node, alpha](AnimatorStatePoses& p) {
        // Growth to 1.35 and the fade run side by side over the same 0.3 seconds, so the pack is
        // gone just as it reaches its largest size.
        p.Keep(Runner().To<float>([] { return 1.0f; }, [node](float s) {
            if (node) node->localScale = {s, s, 1};
        }, 1.35f, 0.3f));
        // The fade starts from the group's present alpha, so a pack that is already partly
        // transparent does not flash back to full.
        p.Keep(Runner().To<float>([alpha] { return alpha ? alpha->alpha : 0.0f; }, [alpha](float a) {
            if (alpha) alpha->alpha = a;
        }, 0.0f, 0.3f));
    };
    poses.poses["CardPack_Standby"] = [alpha](AnimatorStatePoses&) {
        if (alpha) alpha->alpha = 0;
    };
    poses.poses["CardPack_FadeOut"] = [alpha](AnimatorStatePoses&) {
        if (alpha) alpha->alpha = 0;
    };
    // The pack stays inactive until an opening needs it.
    pack.SetActive(false);
    return pack;
}

// The sparks of one effect, laid at the card's centre.
CardParticleSystemController& Effect(engine::GameObject& card, Rarity rarity, int sparks, float reach, float life, bool repeat,
                                      float size, bool behind, bool loopSound = false) {
    engine::GameObject& node = PanelTree::Placed(card, "Effect", {0.5f, 0.5f}, {});
    node.SetActive(false); // it starts emitting when enabled, once its sparks are in place
    // As first sibling the effect is drawn beneath the card's other children, which makes it a
    // glow from behind instead of sparks over the face.
    if (behind) node.SetAsFirstSibling();
    auto& effect = node.AddComponent<CardParticleSystemController>();
    CardParticleSystemController::Emitter emitter;
    emitter.reach = reach;
    emitter.lifeSeconds = life;
    emitter.repeat = repeat;
    effect.playSound = loopSound;
    // The sound type is set for every effect, but playSound is true only where the caller asks for
    // the loop.
    effect.fxSoundType = FxSoundType::Card_Fire_Loop;
    engine::Color color = GameContstansHolder_SO::Instance().RarityColors()[rarity];
    // The first spark and every third after it are white, the rest take the rarity's colour: of 14
    // sparks, 5 are white and 9 coloured. All start at the centre, and reach and life travel in
    // the emitter.
    for (int i = 0; i < sparks; ++i) {
        engine::Image& spark = PanelTree::AddImage(PanelTree::Placed(node, "Spark" + std::to_string(i + 1), {0.5f, 0.5f}, {size, size}),
                                                   i % 3 == 0 ? kWhite : color, false);
        spark.sprite = "Circle";
        emitter.sparks.emplace_back(&spark);
    }
    // The emitter is moved into the list, so it must be complete by now and not be used
    // afterwards.
    effect.particleSystems.push_back(std::move(emitter));
    node.SetActive(true);
    return effect;
}

// Fills the list with factories, not finished effects: sparks are created when a factory is called
// with a card. Rarer packs get more kinds of effect. Each rarity has a front burst, rank 1 and up
// add one for turning, and rank 2 and up add the back glow and the click.
void AddParticles(CardPackCardParticleController& particles) {
    using Type = PackOpeningParticleType;
    for (const Rarity rarity : {Rarity::COMMON, Rarity::RARE, Rarity::EPIC, Rarity::LEGENDARY}) {
        // The rank is the enum's number, so the thresholds and the scaling below rely on rarities
        // being numbered in rising order.
        const int rank = static_cast<int>(rarity);
        // Rank scales the front burst: rank 2 gives 14 + 8 = 22 sparks with a reach of 520 + 80 =
        // 600. Rarity and rank are captured by value because the factory outlives this loop pass.
        particles.particleList.push_back({[rarity, rank](engine::GameObject& card) -> CardParticleSystemController& {
                                              return Effect(card, rarity, 14 + 4 * rank, 520 + 40.0f * rank, 0.9f, false, 40, false);
                                          },
                                          rarity, Type::CardFront});
        if (rank >= 1)
            particles.particleList.push_back({[rarity](engine::GameObject& card) -> CardParticleSystemController& {
                                                  return Effect(card, rarity, 10, 360, 0.5f, false, 30, false);
                                              },
                                              rarity, Type::CardTurning});
        if (rank >= 2) {
            // The back glow is the one effect that repeats and lies behind the card. Its looping
            // sound is kept for legendary cards.
            particles.particleList.push_back({[rarity](engine::GameObject& card) -> CardParticleSystemController& {
                                                  return Effect(card, rarity, 10, 380, 1.0f, true, 34, true,
                                                                rarity == Rarity::LEGENDARY);
                                              },
                                              rarity, Type::CardBack});
            particles.particleList.push_back({[rarity](engine::GameObject& card) -> CardParticleSystemController& {
                                                  return Effect(card, rarity, 14, 360, 0.6f, false, 22, false);
                                              },
                                              rarity, Type::CardClick});
        }
    }
}

// The copies owned and the copies that came, under a large card, and their authored tweens.
LargeCardTweenController& AddCountAnimation(engine::GameObject& card) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    auto& counts = card.AddComponent<LargeCardTweenController>();
    // This may find no animator; the unlock sequence tests the handle before it sets its trigger.
    counts.animator = card.GetComponent<engine::anim::Animator>();
    engine::Text& owned = Title(card, "OwnedCount", {0.5f, 0}, {320, 70}, {-60, -60}, style.type.panelTitle, kWhite);
    // Hidden at first: the play handler switches it on for cards that are not players.
    owned.gameObject().SetActive(false);
    counts.currentCountText = &owned;
    // The count pops from 1.4 times its size down to the default scale of 1. This tween sits on
    // the label itself, outside the CountTweens holder, because it has to wait for the flying
    // tweens and is started separately.
    auto& ownedPop = owned.gameObject().AddComponent<CountTween>();
    ownedPop.fromScale = 1.4f;
    ownedPop.duration = 0.3f;
    counts.currentCountTextTween = &ownedPop;
    engine::GameObject& copies = PanelTree::Placed(card, "NewCopies", {0.5f, 0}, {150, 70}, {150, -60});
    PanelTree::AddImage(copies, p.button, false).sprite = "Rounded";
    counts.newCountText = &Title(copies, "Text", {0.5f, 0.5f}, {140, 64}, {}, style.type.button, kWhite);
    // The badge appears when the counts are prepared and is hidden again as the flying tweens
    // start, so the plus sign seems to take off from it.
    copies.SetActive(false);
    counts.existingnewCardCountGOS = &copies;
    // The new copies rise into the count and fade; the count swells as they land.
    engine::GameObject& tweens = PanelTree::Placed(card, "CountTweens", {0.5f, 0}, {320, 70}, {0, -60});
    // The plus starts at x = 150, where the badge stands, and the ring sits at x = -60, where the
    // owned count stands. Moving either of those means moving its partner here.
    engine::Text& flying = Title(tweens, "Flying", {0.5f, 0.5f}, {150, 64}, {150, 0}, style.type.button, p.gold);
    flying.SetText("+");
    // The tweens must sit on direct children of the holder, since CardCountTweenPlay looks no
    // deeper.
    auto& rise = flying.gameObject().AddComponent<CountTween>();
    rise.moveBy = {-150, 40};
    rise.toAlpha = 0;
    rise.duration = 0.45f;
    engine::GameObject& ring = PanelTree::Placed(tweens, "Ring", {0.5f, 0.5f}, {90, 90}, {-60, 0});
    PanelTree::AddImage(ring, {1, 0.85f, 0.3f, 0.6f}, false).sprite = "Circle";
    auto& swell = ring.AddComponent<CountTween>();
    swell.fromScale = 0.4f;
    swell.toScale = 1.8f;
    swell.toAlpha = 0;
    // The ring ends at 0.5 seconds, just after the plus at 0.45. With these two tweens the earlier
    // end starts the 0.3 second pop of the count, so the holder is switched off at about 0.75,
    // when the ring is done.
    swell.duration = 0.5f;
    tweens.SetActive(false);
    counts.countTweenObject = &tweens;
    return counts;
}

// Like Layer, this hides by disabling canvas and raycaster, but it sets no sorting order. The
// details share the place of the controls instead of getting a level of their own.
engine::GameObject& DetailLayer(engine::GameObject& controls, const char* name) {
    engine::GameObject& node = PanelTree::Stretched(controls, name);
    node.AddComponent<engine::Canvas>().SetEnabled(false);
    node.AddComponent<engine::GraphicRaycaster>().SetEnabled(false);
    return node;
}

void BuildDetailPanels(engine::GameObject& controls, CardPackOpeningPanel& panel) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    // Under the large card (whose centre stands 260 above the screen's).
    constexpr float kBelowCard = -250;
    engine::GameObject& player = DetailLayer(controls, "PlayerDetails");
    auto& playerPanel = player.AddComponent<PlayerDetailsPanelInPackOpening>();
    // The player layer gets no labels here, unlike the booster and currency layers below.
    playerPanel.playerDetailPanelController = &player.AddComponent<PlayerDetailPanelController>();
    panel.playerDetailsPanelInPackOpening = &playerPanel;

    engine::GameObject& booster = DetailLayer(controls, "BoosterDetails");
    auto& boosterBody = booster.AddComponent<BoosterDetailPanelInPackOpeningController>();
    // The centre lies at -250 - 30 = -280, so the 60 high label has its top edge at -250. The
    // currency amount, 120 high and centred at -310, starts at the same line.
    boosterBody.boosterTypeText = &Title(booster, "Type", {0.5f, 0.5f}, {900, 60}, {0, kBelowCard - 30}, style.type.body, p.gold);
    boosterBody.boosterDetailsText =
        &HudTree::Label(booster, "Details", {0.5f, 0.5f}, {960, 120}, {0, kBelowCard - 110}, "", style.type.body, kWhite);
    auto& boosterPanel = booster.AddComponent<BoosterDetailsPanelInPackOpening>();
    boosterPanel.boosterDetailPanelController = &boosterBody;
    panel.boosterDetailsPanelInPackOpening = &boosterPanel;

    engine::GameObject& currency = DetailLayer(controls, "CurrencyDetails");
    auto& currencyPanel = currency.AddComponent<CurrencyDetailsPanelInPackOpening>();
    currencyPanel.currencyAmountText =
        &Title(currency, "Amount", {0.5f, 0.5f}, {900, 120}, {0, kBelowCard - 60}, style.type.panelTitle * 1.5f, kWhite);
    panel.currencyDetailsPanelInPackOpening = &currencyPanel;
}

void BuildSummary(engine::GameObject& root, CardPackOpeningPanel& panel, int sortingOrder) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    // The layer starts disabled and is shown once the cards have been revealed. It covers the
    // controls because its sorting order is the higher one.
    engine::GameObject& layer = Layer(root, "Summary", sortingOrder, false);
    engine::GameObject& card = PanelTree::Placed(layer, "Card", {0.5f, 0.5f}, {1032, 1640}, {0, -20});
    engine::Image& ground = PanelTree::AddImage(card, p.panel);
    ground.sprite = "Rounded";
    engine::Image& header = PanelTree::AddImage(PanelTree::Placed(card, "Header", {0.5f, 1}, {1032, 220}, {0, -110}), p.row, false);
    header.sprite = "Rounded";
    auto& ui = card.AddComponent<ItemDetailUIinPackOpening>();
    // The header alone takes the pack's rarity colour; the card's ground keeps the palette's panel
    // colour.
    ui.backGroundImages = {&header};
    auto& name = card.AddComponent<PackNameUIForCardPackOpening>();
    name.packNameText = &Title(card, "PackName", {0.5f, 1}, {960, 90}, {0, -80}, style.type.panelTitle, kWhite);
    ui.packNameUI = &name;
    engine::Text& earned = Title(card, "EarnedCards", {0.5f, 1}, {960, 56}, {0, -170}, style.type.body, kWhite);
    earned.SetTerm("EARNED_CARDS");
    ui.earnedCardsText = &earned;

    // The offset is a gap of 240 for the header plus half the view's height, 580. The view then
    // ends 240 + 1160 = 1400 below the top of the 1640 high card, which leaves 240 for the claim
    // button.
    engine::GameObject& view = PanelTree::Placed(card, "ScrollView", {0.5f, 1}, {1008, 1160}, {0, -240 - 580});
    const auto grid = VerticalGridScrollBuilder::Build(
        view, {.cellSize = StoreDetailCardItemBuilder::kCardSize, .spacing = {16, 20}, .columns = 4, .verticalPadding = 10});
    engine::GameObject& cards = grid.content;

    auto& list = card.AddComponent<CardsListView_PackOpening>();
    list.scrollRect = &grid.scroll;
    list.contentTransform = &cards;
    list.layoutHelperManager = &grid.layout;
    // The list receives the means to build each kind of card rather than ready widgets, and so
    // creates entries as the loot requires.
    list.PlayerCardInStoreDetailTemplate = StoreDetailCardItemBuilder::BuildPlayerCard;
    list.BoosterCardInStoreDetailTemplate = StoreDetailCardItemBuilder::BuildBoosterCard;
    list.CurrencyCardInStoreDetailTemplate = StoreDetailCardItemBuilder::BuildCurrencyCard;
    ui.cardsListView = &list;

    engine::GameObject& claim =
        HudTree::ButtonFace(card, "ClaimButton", {0.5f, 0}, {560, style.sizes.buttonHeight}, {0, 110}, "", p.button);
    // The face is created with an empty caption and gets this separate label, which can carry a
    // translated term.
    Title(claim, "Caption", {0.5f, 0.5f}, {540, 110}, {}, style.type.button, kWhite).SetTerm("CLAIM");

    auto& summary = layer.AddComponent<ItemDetailPanelInCardPackOpening>();
    summary.contentTransform = &cards;
    summary.itemDetailUI = &ui;
    // The button is only stored here. Its click is connected by the panel's Init, without which a
    // press claims nothing.
    summary.claimButton = claim.GetComponent<engine::Button>();
    panel.itemDetailPanelInCardPackOpening = &summary;
}

} // namespace

// Builds from back to front, as later siblings are drawn over earlier ones. If the full screen
// order is 10, the panel has 10, the large cards 11, the controls 12 and the summary 13; inserting
// a layer means renumbering those above it.
CardPackOpeningPanel& PackOpeningBuilder::Build(engine::GameObject& uiRoot, ReferenceManager& references) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const int order = CardScreenTree::FullScreenOrder(); // the large cards lie one above it
    engine::GameObject& root = PanelTree::Root(uiRoot, "CardPackOpeningPanel", order, style.frame.referenceResolution);
    auto& panel = root.AddComponent<CardPackOpeningPanel>();
    panel.isPanelFullPanel = true;
    panel.backdrop = &PanelTree::AddImage(PanelTree::Stretched(root, "Backdrop"), p.backdrop, false);
    // Every press on the panel lands here (or on a control above it); none reaches the court.
    engine::GameObject& touch = PanelTree::Stretched(root, "SwipeArea");
    // A fully transparent image gives the button a surface over the whole screen without hiding
    // the backdrop.
    PanelTree::AddImage(touch, {0, 0, 0, 0});
    panel.touchArea = &touch.AddComponent<engine::Button>();
    const auto& rarityColors = GameContstansHolder_SO::Instance().RarityColors();
    // Colours are stored one slot above the rarity's number: number 2 goes to slot 3. Slot 0 is
    // not written here, and code that reads the table has to apply the same shift.
    for (const Rarity rarity : {Rarity::COMMON, Rarity::RARE, Rarity::EPIC, Rarity::LEGENDARY})
        panel.cardPackTextures[static_cast<std::size_t>(rarity) + 1] = rarityColors[rarity];
    // Built before the animation controller below, which takes the pack's node and its animator.
    engine::GameObject& pack = BuildPack(root, panel);

    engine::GameObject& hint = PanelTree::Placed(root, "SwipeHint", {0.5f, 0}, {800, 200}, {0, 330});
    Title(hint, "Text", {0.5f, 0.5f}, {800, 80}, {0, -40}, style.type.panelTitle, kWhite).SetTerm("SWIPE_TO_OPEN");
    engine::GameObject& arrow = PanelTree::Placed(hint, "Arrow", {0.5f, 0.5f}, {260, 16}, {0, 40});
    PanelTree::AddImage(arrow, p.gold, false).sprite = "Rounded";
    // Hidden until the start state of the panel's animator shows it.
    hint.SetActive(false);

    // This second animator drives the panel's own states, apart from the one on the pack that
    // moves the wrapper.
    auto& uiAnimator = root.AddComponent<engine::anim::Animator>(engine::anim::AnimatorGraph::Load("pack_opening_panel"));
    auto& uiPoses = root.AddComponent<AnimatorStatePoses>();
    uiPoses.Follow(uiAnimator);
    engine::Handle<engine::GameObject> hintNode(&hint), arrowNode(&arrow);
    uiPoses.poses["PackOpening_Start"] = [hintNode, arrowNode](AnimatorStatePoses& poses) {
        if (hintNode) hintNode->SetActive(true);
        // The arrow is looked up when the state is entered, and a missing one gives an empty
        // handle that the tween skips.
        engine::Handle<engine::RectTransform> r(arrowNode ? arrowNode->GetComponent<engine::RectTransform>() : nullptr);
        // The arrow glides from -120 to 120 in 0.9 seconds and then jumps back to the start.
        // Restart, not Yoyo, keeps it moving in the one direction the player should swipe.
        poses.Keep(Runner().To<float>([] { return -120.0f; }, [r](float x) {
            if (r) r->anchoredPosition.x = x;
        }, 120.0f, 0.9f).SetEase(engine::tween::Ease::InOutSine).SetLoops(engine::tween::kInfiniteLoops, engine::tween::LoopType::Restart));
    };
    // The start state shows the hint, so each of these states has to hide it again. A new state
    // that can follow the start belongs in this list too, or the hint stays on screen.
    for (const char* state : {"PackOpening_Idle", "PackOpening_StartFadeOut", "PackOpening_Cards", "PackOpening_ItemDetailFadeIn"})
        uiPoses.poses[state] = [hintNode](AnimatorStatePoses&) {
            if (hintNode) hintNode->SetActive(false);
        };

    // Two above the panel, because the large cards take the order in between. The layer is enabled
    // from the start, and the skip button and the tap hint are hidden one by one instead.
    engine::GameObject& controls = Layer(root, "Controls", order + 2, true);
    engine::GameObject& skip = HudTree::ButtonFace(controls, "SkipButton", {1, 1}, {240, 110}, {-160, -110}, "", p.row);
    Title(skip, "Caption", {0.5f, 0.5f}, {220, 100}, {}, style.type.button, kWhite).SetTerm("SKIP");
    skip.SetActive(false);
    panel.skipButton = skip.GetComponent<engine::Button>();
    panel.remainingCount = &HudTree::Label(controls, "RemainingCount", {0, 1}, {520, 80}, {300, -110}, "", style.type.body, kWhite,
                                           engine::TextAlignment::MiddleLeft);
    panel.remainingCount->bold = true;
    engine::GameObject& tapHint = PanelTree::Placed(controls, "TapHint", {0.5f, 0}, {800, 80}, {0, 200});
    HudTree::Label(tapHint, "Text", {0.5f, 0.5f}, {800, 80}, {}, "", style.type.body, p.mutedText).SetTerm("TAP_TO_CONTINUE");
    tapHint.SetActive(false);
    panel.tapHint = &tapHint;
    BuildDetailPanels(controls, panel);
    // Three above the panel, so the summary covers both the large cards and the controls.
    BuildSummary(root, panel, order + 3);

    auto& animation = root.AddComponent<CardPackOpeningAnimationController>();
    animation.large3DPack = &pack;
    animation.animatorUI = &uiAnimator;
    // The same animator that the pack's poses follow, so a state change made by the controller
    // also starts the matching motion.
    animation.animatorPack = pack.GetComponent<engine::anim::Animator>();
    panel.cardPackOpeningAnimationController = &animation;
    auto& particles = root.AddComponent<CardPackCardParticleController>();
    AddParticles(particles);
    panel.cardPackCardParticleController = &particles;

    // The large cards' part in an opening: their animation events and, for players and boosters,
    // the count of copies.
    engine::GameObject& player = references.Large3DPlayerCard().gameObject();
    engine::GameObject& booster = references.Large3DBoosterCard().gameObject();
    engine::GameObject& currency = references.Large3DCurrencyCard().gameObject();
    // These components go onto cards that exist outside this tree. A second call of Build would
    // add another set to the same cards, so it is meant to run once for them.
    for (engine::GameObject* card : {&player, &booster, &currency}) card->AddComponent<CardPackCardParticleAnimatonEventController>();
    LargeCardTweenController& playerCounts = AddCountAnimation(player);
    // The stars and the fill exist on the player card alone. Either may be absent: the handle then
    // stays empty, and the sequence tests starUI before using it.
    if (auto* setter = player.GetComponent<LargePlayerCardWithImageVisualSetter>()) playerCounts.starUI = setter->starUI3D;
    if (engine::GameObject* fill = player.Find("UnlockFill"))
        playerCounts.fillBackground = fill->GetComponent<UnlockFillBackgroundForPlayer_SpriteMask>();
    // The booster gets the count without stars or fill. The currency card gets no count animation,
    // just the event component added above.
    AddCountAnimation(booster);
    return panel;
}
