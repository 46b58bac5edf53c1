/*
 * Runs a pack opening as a chain of timed routines that set animator triggers and call back into
 * the panel. OnClickOpenPack leads to the panel's ShowNextCard; each card enters and turns through
 * OnPlayerCard, OnBoosterCard or OnCurrencyCard; a tap fades it out and leads to MoveToNextStep;
 * OnCardsFinished brings the summary. Init must come first, since the panel and audio pointers are
 * used unchecked, whereas an empty animator handle just skips its trigger. Taps are switched off
 * at each turn and fade, so that steps cannot overlap.
 */
#include "store/opening/CardPackOpeningAnimationController.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Card_Player_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "ui/cards/widgets/CardWithImageController3D.h"
#include "store/opening/CardPackOpeningAudioController.h"
#include "store/opening/CardPackOpeningPanel.h"

namespace {

engine::Handle<engine::anim::Animator> AnimatorOf(engine::GameObject& object) {
    return engine::Handle<engine::anim::Animator>(object.GetComponent<engine::anim::Animator>());
}

} // namespace

void CardPackOpeningAnimationController::Init(ReferenceManager& referenceManager, CardPackOpeningPanel& panel) {
    cardPackOpeningPanel = &panel;
    audioController = &panel.AudioController();
    large3DPlayerCard = &referenceManager.Large3DPlayerCard().gameObject();
    large3DBoosterCard = &referenceManager.Large3DBoosterCard().gameObject();
    large3DCurrencyCard = &referenceManager.Large3DCurrencyCard().gameObject();
    animatorPlayer = AnimatorOf(*large3DPlayerCard.Get());
    animatorBooster = AnimatorOf(*large3DBoosterCard.Get());
    animatorCurrency = AnimatorOf(*large3DCurrencyCard.Get());
    // Hashed once here; TurnPlayerCard sets this trigger by hash instead of by name.
    lockedIdleHash_ = engine::anim::TriggerHash("Card_LockedIdle");
}

void CardPackOpeningAnimationController::Trigger(const engine::Handle<engine::anim::Animator>& animator,
                                                 std::string_view trigger) {
    // Only the animation is lost without an animator: the waits and panel calls go on, so the
    // opening still reaches its end.
    if (animator) animator->SetTrigger(trigger);
}

void CardPackOpeningAnimationController::OnBeforeOpenPack(bool spin) {
    if (large3DPack) large3DPack->SetActive(true);
    if (spin) Trigger(animatorPack, "CardPack_Spin");
    Trigger(animatorUI, "PackOpening_Start");
    audioController->PackOpeningStarted();
}

void CardPackOpeningAnimationController::OnClickOpenPack() {
    Trigger(animatorUI, "PackOpening_StartFadeOut");
    Trigger(animatorPack, "CardPack_Open");
    audioController->SwipePack();
    StartRoutine(OpenPack());
}

engine::Routine CardPackOpeningAnimationController::OpenPack() {
    co_await engine::Seconds{kPackOpenSeconds};
    Trigger(animatorPack, "CardPack_Standby");
    co_await engine::Seconds{kPackStandbySeconds};
    // Reached 0.3 + 0.9 = 1.2 seconds after the swipe. Skipping becomes possible just before the
    // first card is asked for.
    cardPackOpeningPanel->EnableSkip();
    cardPackOpeningPanel->ShowNextCard();
}

bool CardPackOpeningAnimationController::IsDelayedAnimation() const {
    const Card_Base_SO* card = cardPackOpeningPanel->CurrentCard();
    // Without a current card the answer is false, so the turn takes the undelayed path.
    return card && card->type() == CardType::PlayerCard &&
           (card->GetRarity() == Rarity::EPIC || card->GetRarity() == Rarity::LEGENDARY);
}

void CardPackOpeningAnimationController::Entrance(const engine::Handle<engine::anim::Animator>& animator) {
    Trigger(animatorUI, "PackOpening_CardFadeIn");
    Trigger(animator, "Card_ClosedIdle");
    Trigger(animator, "Card_FadeIn");
    // This holds only briefly: the OnClick method that each caller runs next switches taps off
    // again and sets isFirstClick to false.
    cardPackOpeningPanel->EnableClick();
    isFirstClick = true;
}

void CardPackOpeningAnimationController::OnPlayerCard() {
    Entrance(animatorPlayer);
    OnClickPlayerCard();
}

void CardPackOpeningAnimationController::OnBoosterCard() {
    Entrance(animatorBooster);
    OnClickBoosterCard();
}

void CardPackOpeningAnimationController::OnCurrencyCard() {
    Entrance(animatorCurrency);
    OnClickCurrencyCard();
}

// Called by OnPlayerCard right after the entrance, not by a tap; the tap goes to OnTapPlayerCard.
// The two routines started here run side by side, one for the taps and one for the turn.
void CardPackOpeningAnimationController::OnClickPlayerCard() {
    cardPackOpeningPanel->DisableClick();
    cardPackOpeningPanel->EnablePlayerRenderTexture();
    const bool delayed = IsDelayedAnimation();
    if (delayed) {
        Trigger(animatorPlayer, "Card_Click");
        Trigger(animatorPlayer, "Card_DelayedTurn");
    } else {
        Trigger(animatorPlayer, "Card_Turn");
    }
    // The delayed wait is the 3 second turn delay plus the usual 0.9, so taps return 0.9 seconds
    // after the turn in both cases.
    StartRoutine(EnableClickAfter(delayed ? kDelayedTapsBackSeconds : kTapsBackSeconds));
    // The card is handed over now, so the routine's later steps keep to this card instead of
    // asking the panel again.
    StartRoutine(TurnPlayerCard(cardPackOpeningPanel->CurrentCard(), delayed));
    isFirstClick = false;
}

void CardPackOpeningAnimationController::OnClickBoosterCard() {
    cardPackOpeningPanel->DisableClick();
    cardPackOpeningPanel->EnableBoosterRenderTexture();
    Trigger(animatorBooster, "Card_Turn");
    Trigger(animatorUI, "PackOpening_BoosterCardTurn");
    StartRoutine(EnableClickAfter(kTapsBackSeconds));
    StartRoutine(TurnBoosterCard(cardPackOpeningPanel->CurrentCard()));
    isFirstClick = false;
}

void CardPackOpeningAnimationController::OnClickCurrencyCard() {
    cardPackOpeningPanel->DisableClick();
    cardPackOpeningPanel->EnableCurrencyRenderTexture();
    Trigger(animatorCurrency, "Card_Turn");
    Trigger(animatorUI, "PackOpening_CurrencyCardTurn");
    StartRoutine(EnableClickAfter(kTapsBackSeconds));
    // The card's type selects the gold or the cash splash. Unlike the other two kinds, a currency
    // card starts no turn routine and asks for no count tween.
    if (const Card_Base_SO* card = cardPackOpeningPanel->CurrentCard()) audioController->FlipCardType(card->type());
    isFirstClick = false;
}

engine::Routine CardPackOpeningAnimationController::EnableClickAfter(float seconds) {
    co_await engine::Seconds{seconds};
    cardPackOpeningPanel->EnableClick();
}

engine::Routine CardPackOpeningAnimationController::TurnPlayerCard(Card_Base_SO* card, bool delayed) {
    if (delayed) {
        co_await engine::Seconds{kDelayedTurnSeconds};
        Trigger(animatorUI, "PackOpening_PlayerCardTurn");
    }
    audioController->FlipPlayerCard();
    co_await engine::Seconds{0};
    // The cast gives null for a null card or one of another class, and the locked idle is then
    // skipped.
    auto* player = dynamic_cast<Card_Player_SO*>(card);
    if (player && !player->IsUnlockedAtThisPackOpening() && animatorPlayer) animatorPlayer->SetTrigger(lockedIdleHash_);
    // Shorter than the 0.9 seconds before taps return, so the count is asked for while the card
    // cannot be tapped away yet.
    co_await engine::Seconds{kCountTweenAfterTurnSeconds};
    UIEventManager::PlayLargeCardCountTween(card, true);
}

engine::Routine CardPackOpeningAnimationController::TurnBoosterCard(Card_Base_SO* card) {
    audioController->FlipCard();
    co_await engine::Seconds{kCountTweenAfterTurnSeconds};
    UIEventManager::PlayLargeCardCountTween(card, false);
}

void CardPackOpeningAnimationController::FadeOut(const engine::Handle<engine::anim::Animator>& animator,
                                                 std::string_view uiTrigger) {
    // Switched off first: a second tap during the fade would start a second NextStepLater and move
    // the panel on twice.
    cardPackOpeningPanel->DisableClick();
    Trigger(animator, "Card_FadeOut");
    Trigger(animatorUI, uiTrigger);
    StartRoutine(NextStepLater());
}

engine::Routine CardPackOpeningAnimationController::NextStepLater() {
    audioController->CardUpOut();
    co_await engine::Seconds{kNextCardSeconds};
    cardPackOpeningPanel->MoveToNextStep();
}

void CardPackOpeningAnimationController::OnCardsFinished() {
    // Must come before the summary routine starts, or it would stop that one too. It drops pending
    // waits, such as NextStepLater or EnableClickAfter, that would otherwise move the panel on or
    // bring taps back during the summary.
    StopAllRoutines();
    StartRoutine(ShowSummaryLater());
}

engine::Routine CardPackOpeningAnimationController::ShowSummaryLater() {
    Trigger(animatorUI, "PackOpening_ItemDetailFadeIn");
    Trigger(animatorPack, "CardPack_FadeOut");
    cardPackOpeningPanel->SetScrollingBackGroundAndMaskColors();
    co_await engine::Seconds{kSummarySeconds};
    cardPackOpeningPanel->ShowAllCardsTogether();
    // Reset before the pack is hidden, so that the next OnBeforeOpenPack shows it from its default
    // state.
    if (animatorPack) animatorPack->ResetToDefault();
    if (large3DPack) large3DPack->SetActive(false);
    audioController->PackOpeningFinished();
}

// ShowSummaryLater resets only the pack's animator, so the UI animator keeps its summary state
// until this is called.
void CardPackOpeningAnimationController::ResetUiAnimator() {
    if (animatorUI) animatorUI->ResetToDefault();
}
