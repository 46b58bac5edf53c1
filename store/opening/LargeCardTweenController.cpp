/*
 * Plays the count animation of a large card when UIEventManager raises OnPlayLargeCardCountTween.
 * The handler first shows the state before the new copies, then builds one timed sequence whose
 * steps drive the bar, the stars and the texts. One of those steps starts the authored
 * CountTweens, which run beside the sequence and chain through completion listeners: flying
 * tweens, then the text tween, then a rewind. The sequence is held weakly, so it must be locked
 * before each use.
 */
#include "store/opening/LargeCardTweenController.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"
#include "engine/tween/TweenRunner.h"
#include "store/opening/CountTween.h"
#include "ui/cards/setters/LargePlayerCardWithImageVisualSetter.h"
#include "ui/cards/widgets/PlayerCardStar3DUI.h"
#include "ui/cards/widgets/UnlockFillBackgroundForPlayer.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Stars outside the table use its nearest row: with 5 rows, star 7 reads row 4 and star -1 reads
// row 0. The table must have at least one row.
int Needed(int star, Rarity rarity) {
    const auto& table = GameContstansHolder_SO::Instance().CardsNeededForNextStar();
    const int row = std::clamp(star, 0, static_cast<int>(table.size()) - 1);
    return table[static_cast<std::size_t>(row)][static_cast<std::size_t>(rarity)];
}

} // namespace

void LargeCardTweenController::OnEnable() {
    subscriptions_.Add(UIEventManager::OnPlayLargeCardCountTween, this, &LargeCardTweenController::PlayLargeCardCountTweenHandler);
}

void LargeCardTweenController::OnDisable() {
    // Unsubscribing comes first, so no new play can be requested through the event while the
    // running sequence is being killed.
    subscriptions_.Clear();
    if (auto running = sequence.lock()) running->Kill(true);
    sequence.reset();
}

// An expired pointer counts as not playing, so a sequence that is gone needs no reset here.
bool LargeCardTweenController::IsPlaying() const {
    auto running = sequence.lock();
    return running && running->IsActive();
}

void LargeCardTweenController::ShowOwned(int count) {
    if (!currentCountText) return;
    text_.assign("<sprite=6> ");
    text_ += std::to_string(count);
    currentCountText->SetText(text_);
}

void LargeCardTweenController::PreCount(Card_Base_SO& card, bool isPlayerCard) {
    if (isPlayerCard) {
        if (auto* player = dynamic_cast<Card_Player_SO*>(&card)) {
            // The bar shows progress inside the current star's span, without the new copies. If
            // star 1 needs 10 and star 2 needs 25, a star 2 card holding 18 copies with 3 new ones
            // starts at 18 - 10 - 3 = 5 of 15.
            const int s = player->StarLevel().Value();
            const Rarity r = player->GetRarity();
            // A locked or just unlocked card is measured from zero. For star 0 this also avoids
            // Needed(-1), which would read the same row as Needed(0) and give a span of 0.
            const bool fromUnlock = s == 0 || player->IsUnlockedAtThisPackOpening();
            const int spanEnd = fromUnlock ? Needed(0, r) : Needed(s, r);
            const int base = fromUnlock ? 0 : Needed(s - 1, r);
            UIEventManager::AnimateCardCountBar(player->CardCount().Value() - base - _newCards, std::abs(spanEnd - base), false, false);
        }
    } else {
        // Held at zero when the new copies exceed the total: 2 owned with 3 new shows 0, not -1.
        ShowOwned(std::max(card.CardCount().Value() - _newCards, 0));
    }
    if (newCountText) newCountText->SetText("x" + std::to_string(_newCards));
    if (existingnewCardCountGOS) existingnewCardCountGOS->SetActive(true);
}

void LargeCardTweenController::PlayLargeCardCountTweenHandler(Card_Base_SO* card, bool isPlayerCard) {
    if (!card) return;
    VDebug::Log("PlayLargeCardCountTweenHandler");
    _card = card;
    _isPlayerCard = isPlayerCard;
    // Copied now because the summary list later zeroes this count on the card.
    _newCards = card->NewCardCountAtLastOpen();
    if (!_largePlayerCardWithImageVisualSetter)
        _largePlayerCardWithImageVisualSetter = gameObject().GetComponent<LargePlayerCardWithImageVisualSetter>();
    // Players show their copies on the bar, so the plain number is switched on for the other
    // cards.
    if (currentCountText) currentCountText->gameObject().SetActive(!isPlayerCard);
    PreCount(*card, isPlayerCard);
    BuildSequence(*card);
}

void LargeCardTweenController::BuildSequence(Card_Base_SO& card) {
    // A previous sequence is killed first, so the steps of two cards never interleave on the same
    // widgets.
    if (auto running = sequence.lock()) running->Kill();
    auto& steps = engine::tween::TweenRunner::Default().CreateSequence();
    steps.SetUpdate(true);
    steps.SetLink(*this);
    engine::Handle<LargeCardTweenController> self(this);
    // Each delay counts from the step before it, so delays add up. In the unlock branch the steps
    // run at 0, 0, 0.75, 1.75, 2.25, 2.8, 3.3 and 4.05 seconds, and the star-up check at 5.4.
    // Changing one delay shifts all later steps.
    auto at = [&steps, self](float delay, std::function<void(LargeCardTweenController&)> step) {
        steps.AppendInterval(delay);
        steps.AppendCallback([self, step = std::move(step)] {
            // The handle is tested when the step runs, as the component may be gone by then.
            if (self) step(*self.Get());
        });
    };
    auto hideGroup = [](LargeCardTweenController& c) {
        if (c.existingnewCardCountGOS) c.existingnewCardCountGOS->SetActive(false);
    };
    auto* player = dynamic_cast<Card_Player_SO*>(&card);
    if (player && player->IsUnlockedAtThisPackOpening()) {
        at(0, [](LargeCardTweenController& c) {
            if (c.starUI) c.starUI->SetStars(1, false);
        });
        at(0, [hideGroup](LargeCardTweenController& c) {
            c.CardCountTweenPlay();
            hideGroup(c);
        });
        // The step holds a bare pointer to the card, which therefore has to outlive the sequence.
        // The same goes for the later player steps.
        at(0.75f, [player](LargeCardTweenController&) {
            const int right = player->RelativePreviousRightCardCount();
            UIEventManager::AnimateCardCountBar(right, right, true, true);
            UIEventManager::PlayLargeFillBackgroundTween();
        });
        at(1, [](LargeCardTweenController& c) {
            if (c.starUI) c.starUI->SetStars(0, true);
        });
        at(0.5f, [](LargeCardTweenController&) { UIEventManager::FadeCardCountBar(true, 0); });
        // The bar starts over from 0 for the next star while it fades back in; the copies already
        // counted towards that star follow at 4.05 seconds.
        at(0.55f, [player](LargeCardTweenController&) {
            UIEventManager::AnimateCardCountBar(0, player->RelativeRightCardCount(), false, false);
            UIEventManager::FadeCardCountBar(false, 1);
        });
        at(0.5f, [](LargeCardTweenController& c) {
            if (c.animator) c.animator->SetTrigger("Card_Unlock");
        });
        at(0.75f, [player](LargeCardTweenController&) {
            UIEventManager::AnimateCardCountBar(player->RelativeLeftCardCount(), player->RelativeRightCardCount(), true, false);
        });
    } else if (player) {
        at(0, [hideGroup](LargeCardTweenController& c) {
            if (c.starUI) c.starUI->SetStars(0, false);
            hideGroup(c);
            c.CardCountTweenPlay();
        });
        at(0.75f, [player](LargeCardTweenController&) {
            UIEventManager::AnimateCardCountBar(player->RelativeLeftCardCount(), player->RelativeRightCardCount(), true, true);
            UIEventManager::PlayLargeFillBackgroundTween();
        });
    } else {
        at(0, [hideGroup](LargeCardTweenController& c) {
            c.CardCountTweenPlay();
            hideGroup(c);
        });
        at(0.5f, [](LargeCardTweenController& c) {
            // The full count appears half a second in, replacing the reduced number that PreCount
            // wrote.
            if (c._card) c.ShowOwned(c._card->CardCount().Value());
        });
    }
    if (player)
        at(1.35f, [player](LargeCardTweenController& c) {
            // Readiness is asked when the step runs, not when the sequence is built.
            if (player->IsStarUpReady() && c._largePlayerCardWithImageVisualSetter)
                c._largePlayerCardWithImageVisualSetter->ShowStarUpReady();
        });
    sequence = std::static_pointer_cast<engine::tween::Sequence>(steps.shared_from_this());
}

void LargeCardTweenController::CardCountTweenPlay() {
    engine::GameObject* holder = countTweenObject.Get();
    if (!holder) return;
    // The holder is switched on before its children play. They are collected afresh each time,
    // from direct children alone, so a CountTween nested deeper is not played.
    holder->SetActive(true);
    _cardCountTweens.clear();
    for (engine::GameObject* child : holder->children())
        if (auto* tween = child->GetComponent<CountTween>()) _cardCountTweens.emplace_back(tween);
    _count = 0;
    engine::Handle<LargeCardTweenController> self(this);
    for (auto& tween : _cardCountTweens) {
        tween->AddCompletionListener([self] {
            if (self) self->OnCountTweenComplete();
        });
        tween->Play();
    }
}

void LargeCardTweenController::OnCountTweenComplete() {
    ++_count;
    // Passes when all but one tween have finished: with two tweens, the first completion goes on.
    // Removing the remaining listeners below then keeps the last tween from starting the text a
    // second time.
    if (_count < static_cast<int>(_cardCountTweens.size()) - 1) return;
    _count = 0;
    for (auto& tween : _cardCountTweens)
        if (tween) tween->RemoveCompletionListeners();
    if (CountTween* text = currentCountTextTween.Get()) {
        engine::Handle<LargeCardTweenController> self(this);
        text->AddCompletionListener([self] {
            if (self) self->OnTextTweenComplete();
        });
        text->Play();
    } else {
        OnTextTweenComplete();
    }
}

// Hides the holder and puts the tweens back to their start, ready for the next card. It is also
// called directly when there is no text tween to wait for.
void LargeCardTweenController::OnTextTweenComplete() {
    if (engine::GameObject* holder = countTweenObject.Get()) holder->SetActive(false);
    for (auto& tween : _cardCountTweens)
        if (tween) tween->Rewind();
    if (CountTween* text = currentCountTextTween.Get()) text->Rewind();
}
