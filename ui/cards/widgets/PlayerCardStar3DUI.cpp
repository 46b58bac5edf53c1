/*
 * Shows as many stars as the rarity has and colours the earned ones. Init must come first, since
 * SetStars reads the player it stores.
 */
#include "ui/cards/widgets/PlayerCardStar3DUI.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"

void PlayerCardStar3DUI::Init(const Card_Player_SO& player) {
    player_ = &player;
    const int shown = GameContstansHolder_SO::Instance().StarCounts()[player.GetRarity()];
    for (int i = 0; i < static_cast<int>(starImages.size()); ++i)
        if (starImages[i]) starImages[i]->gameObject().SetActive(i < shown);
    SetStars(0, false);
}

void PlayerCardStar3DUI::SetStars(int minus, bool animateLast) {
    if (!player_) return;
    const auto& constants = GameContstansHolder_SO::Instance();
    // With a star level of 3 and minus 1, two stars are lit and the one at index 1 is the last
    // earned.
    const int lit = player_->StarLevel().Value() - minus;
    for (int i = 0; i < static_cast<int>(starImages.size()); ++i) {
        if (!starImages[i]) continue;
        starImages[i]->sprite = i < lit ? constants.ActiveStarSprite() : constants.InactiveStarSprite();
        starImages[i]->color = i < lit ? earnedColor : unearnedColor;
    }
    const int last = lit - 1;
    if (!animateLast || last < 0 || last >= static_cast<int>(starImages.size()) || !starImages[last]) return;
    // The running pop is ended before the scale is read below; a scale caught halfway would become
    // the new resting size.
    if (auto running = pop_.lock()) running->Kill(true);
    engine::Handle<engine::GameObject> star(&starImages[last]->gameObject());
    const float from = star->localScale.x;
    auto scale = [star](float to) -> engine::tween::Tween& {
        return engine::tween::TweenRunner::Default().To<float>(
            [star] { return star ? star->localScale.x : 1.0f; },
            [star](float s) {
                if (star) star->localScale.x = s;
            },
            to, kPopSeconds);
    };
    auto& sequence = engine::tween::TweenRunner::Default().CreateSequence();
    // From a scale of 1 the star goes to 2 and back to 1, each way taking kPopSeconds, 0.6 s in
    // all.
    sequence.Append(scale(from * 2)).Append(scale(from));
    sequence.SetLink(*this);
    pop_ = sequence.shared_from_this();
}

void PlayerCardStar3DUI::OnDisable() {
    // A pop does not outlive the card being hidden.
    if (auto running = pop_.lock()) running->Kill(true);
    pop_.reset();
}
