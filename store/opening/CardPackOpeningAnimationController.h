#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <cstdint>

class Card_Base_SO;
class CardPackOpeningAudioController;
class CardPackOpeningPanel;
class ReferenceManager;

// Drives a pack opening: the animators of the panel, the pack and the three large cards, and every
// wait between them. Its routines stop together when the cards end (or are skipped).
class CardPackOpeningAnimationController : public engine::Component {
public:
    // From the swipe: the pack opens, stands by, and the first card comes.
    static constexpr float kPackOpenSeconds = 0.3f;
    static constexpr float kPackStandbySeconds = 0.9f;
    // A card turns by itself; taps come back after these.
    static constexpr float kTapsBackSeconds = 0.9f;
    static constexpr float kDelayedTapsBackSeconds = 3.9f;
    // An EPIC or LEGENDARY player keeps the player waiting before it turns.
    static constexpr float kDelayedTurnSeconds = 3;
    static constexpr float kCountTweenAfterTurnSeconds = 0.6f;
    // From a tap to the next card, and from the last card to the summary.
    static constexpr float kNextCardSeconds = 1;
    static constexpr float kSummarySeconds = 0.5f;

    engine::Handle<engine::GameObject> large3DPack, large3DPlayerCard, large3DBoosterCard, large3DCurrencyCard;
    engine::Handle<engine::anim::Animator> animatorUI, animatorPack, animatorPlayer, animatorBooster, animatorCurrency;
    CardPackOpeningPanel* cardPackOpeningPanel = nullptr;
    CardPackOpeningAudioController* audioController = nullptr;
    bool isFirstClick = true;

    // Takes the large cards and their animators from the registry; the UI and pack animators are
    // the panel's own.
    void Init(ReferenceManager& referenceManager, CardPackOpeningPanel& panel);

    void OnBeforeOpenPack(bool spin);
    void OnClickOpenPack();
    void OnPlayerCard();
    void OnBoosterCard();
    void OnCurrencyCard();
    // A tap while a card waits: it fades up and out, and a second later the next step comes.
    void OnTapPlayerCard() { FadeOut(animatorPlayer, "PackOpening_PlayerCardFade"); }
    void OnTapBoosterCard() { FadeOut(animatorBooster, "PackOpening_BoosterCardFade"); }
    void OnTapCurrencyCard() { FadeOut(animatorCurrency, "PackOpening_CurrencyCardFade"); }
    // Stops every routine and brings the summary in.
    void OnCardsFinished();
    void ResetUiAnimator();
    // The player card's turn is delayed for an EPIC or LEGENDARY player.
    bool IsDelayedAnimation() const;

private:
    void Trigger(const engine::Handle<engine::anim::Animator>& animator, std::string_view trigger);
    void Entrance(const engine::Handle<engine::anim::Animator>& animator);
    void OnClickPlayerCard();
    void OnClickBoosterCard();
    void OnClickCurrencyCard();
    void FadeOut(const engine::Handle<engine::anim::Animator>& animator, std::string_view uiTrigger);

    engine::Routine OpenPack();
    engine::Routine EnableClickAfter(float seconds);
    engine::Routine TurnPlayerCard(Card_Base_SO* card, bool delayed);
    engine::Routine TurnBoosterCard(Card_Base_SO* card);
    engine::Routine NextStepLater();
    engine::Routine ShowSummaryLater();

    std::int32_t lockedIdleHash_ = 0;
};
