/*
 * Draws the star row and blinks an overlay star over the next one to earn when a star-up is ready.
 * Init stores the player, lays out the row and draws it without a blink. Each SetStars call first
 * stops the old blink, then recolours the row and may start a new one.
 */
#include "ui/cards/widgets/PlayerCardStarUI.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/RectTransform.h"
#include "ui/shell/LayoutHelperManager.h"

void PlayerCardStarUI::Init(const Card_Player_SO& player) {
    player_ = &player;
    // The row lays itself out again around the stars this rarity shows.
    if (layoutHelperManager) layoutHelperManager->SetLayoutGroupsActive(true);
    ShowRarityStars();
    if (layoutHelperManager) layoutHelperManager->SetLayoutGroupsActive(false);
    SetStars(0, false);
}

void PlayerCardStarUI::ShowRarityStars() {
    const int shown = GameContstansHolder_SO::Instance().StarCounts()[player_->GetRarity()];
    for (int i = 0; i < static_cast<int>(starImages.size()); ++i) {
        if (!starImages[i]) continue;
        engine::GameObject& star = starImages[i]->gameObject();
        star.SetActive(i < shown);
        // Stars are spread evenly about the middle: with a spacing of 40, three stars stand at
        // -40, 0 and 40, and four at -60, -20, 20 and 60.
        if (centredSpacing <= 0 || i >= shown) continue;
        if (auto* rect = star.GetComponent<engine::RectTransform>())
            rect->anchoredPosition.x = (static_cast<float>(i) - static_cast<float>(shown - 1) / 2) * centredSpacing;
    }
}

void PlayerCardStarUI::SetStars(int less, bool tweenStarIfStarUp) {
    StopBlink();
    if (!player_) return;
    const auto& constants = GameContstansHolder_SO::Instance();
    const int lit = player_->StarLevel().Value() - less;
    for (int i = 0; i < static_cast<int>(starImages.size()); ++i) {
        if (!starImages[i]) continue;
        starImages[i]->sprite = i < lit ? constants.ActiveStarSprite() : constants.InactiveStarSprite();
        starImages[i]->color = i < lit ? earnedColor : unearnedColor;
    }
    // Levels count from one and indices from zero, so at level 2 this is the third star, the first
    // not yet earned. With every star earned the index falls outside the array and nothing blinks.
    const int next = player_->StarLevel().Value();
    if (tweenStarIfStarUp && player_->IsStarUpReady() && next >= 0 && next < static_cast<int>(starImages.size()) &&
        starImages[next]) {
        Blink(*starImages[next].Get());
    }
}

void PlayerCardStarUI::Blink(const engine::Image& star) {
    if (!tweenStar) return;
    auto* from = star.gameObject().GetComponent<engine::RectTransform>();
    auto* to = tweenStar->gameObject().GetComponent<engine::RectTransform>();
    // The overlay takes over the star's whole rectangle, which lines up only if both have the same
    // parent area.
    if (from && to) {
        to->anchorMin = from->anchorMin;
        to->anchorMax = from->anchorMax;
        to->pivot = from->pivot;
        to->anchoredPosition = from->anchoredPosition;
        to->sizeDelta = from->sizeDelta;
    }
    tweenStar->sprite = GameContstansHolder_SO::Instance().ActiveStarSprite();
    // Opacity is put back to 1 because a stopped blink may have left it anywhere; the tween then
    // runs between 1 and 0.
    tweenStar->color = {1, 1, 1, 1};
    tweenStar->gameObject().SetActive(true);
    engine::Handle<engine::Image> image = tweenStar;
    auto& tween = engine::tween::TweenRunner::Default()
                      .To<float>([image] { return image ? image->color.a : 0.0f; },
                                 [image](float a) {
                                     if (image) image->color.a = a;
                                 },
                                 0.0f, kBlinkSeconds)
                      .SetLoops(engine::tween::kInfiniteLoops, engine::tween::LoopType::Yoyo)
                      .SetLink(*tweenStar.Get());
    // The tween loops without end, so this weak pointer is kept to stop it later.
    tween_ = tween.shared_from_this();
}

void PlayerCardStarUI::StopBlink() {
    if (auto tween = tween_.lock()) tween->Kill();
    tween_.reset();
    if (tweenStar) tweenStar->gameObject().SetActive(false);
}

// Only the tween is stopped here; the overlay is hidden by the next SetStars, through StopBlink.
void PlayerCardStarUI::OnDisable() {
    if (auto tween = tween_.lock()) tween->Kill();
    tween_.reset();
}
