/*
 * Maps the moments of a pack opening to sounds and sends them to the connected audio player,
 * staying silent when there is none. Most sounds play at once; a currency card's splash follows
 * its flip after a delay, in a routine on a shared host. FlipPlayerCard asks the panel for the
 * current card, so cardPackOpeningPanel must be set before it is called.
 */
#include "store/opening/CardPackOpeningAudioController.h"

#include "core/bootstrap/AssetRoutineRunner.h"
#include "core/data/Card_Base_SO.h"
#include "court/audio/AudioPlayer_SO.h"
#include "engine/core/Routine.h"
#include "store/opening/CardPackOpeningPanel.h"

namespace {

// The opening, swipe and finishing sounds pass true for lowerMusic; the sounds of single cards
// pass false.
void Play(FxSoundType sound, FxSoundGroup group, bool lowerMusic) {
    if (AudioPlayer_SO* player = AudioPlayer_SO::Connected()) player->PlaySound(sound, group, lowerMusic);
}

FxSoundType StingerOf(Rarity rarity) {
    switch (rarity) {
    case Rarity::RARE: return FxSoundType::Stinger_Rare;
    case Rarity::EPIC: return FxSoundType::Stinger_Epic;
    case Rarity::LEGENDARY: return FxSoundType::Stinger_Legendary;
    default: return FxSoundType::Stinger_Common;
    }
}

// A free function that takes its sound by value, so it needs nothing from the controller once
// started.
engine::Routine SplashLater(FxSoundType splash) {
    co_await engine::Seconds{CardPackOpeningAudioController::kCurrencySplashDelaySeconds};
    Play(splash, FxSoundGroup::Card_Opening, false);
}

} // namespace

void CardPackOpeningAudioController::PackOpeningStarted() {
    Play(FxSoundType::Stinger_Funky_Gloss, FxSoundGroup::Stingers, true);
}

void CardPackOpeningAudioController::SwipePack() { Play(FxSoundType::Card_Pack_Swipe, FxSoundGroup::Card_Opening, true); }

void CardPackOpeningAudioController::FlipCard() { Play(FxSoundType::Card_Flip, FxSoundGroup::Card_Opening, false); }

void CardPackOpeningAudioController::FlipPlayerCard() {
    Play(FxSoundType::Card_Flip, FxSoundGroup::Card_Opening, false);
    const Card_Base_SO* card = cardPackOpeningPanel->CurrentCard();
    // The stinger follows the card that is current at the time of the flip; with no card, the
    // common one plays.
    Play(StingerOf(card ? card->GetRarity() : Rarity::COMMON), FxSoundGroup::Card_Opening, false);
}

void CardPackOpeningAudioController::FlipCurrencyCard(CardType cardType) {
    Play(FxSoundType::Card_Flip, FxSoundGroup::Card_Opening, false);
    // Any type other than GoldCard gets the cash splash; FlipCardType passes only gold and cash
    // here.
    const FxSoundType splash = cardType == CardType::GoldCard ? FxSoundType::Gold_Splash : FxSoundType::Cash_Splash;
    // On the shared host, so that moving on to the next card or skipping does not cut it.
    if (AssetRoutineRunner* host = AssetRoutineRunner::Instance()) host->StartRoutine(SplashLater(splash));
}

void CardPackOpeningAudioController::FlipCardType(CardType cardType) {
    switch (cardType) {
    case CardType::GoldCard:
    case CardType::CashCard: FlipCurrencyCard(cardType); break;
    case CardType::ConsumableCard: FlipCard(); break;
    case CardType::PlayerCard: FlipPlayerCard(); break;
    // Other types, FEATUREDCARD among them, make no sound.
    default: break;
    }
}

void CardPackOpeningAudioController::CardJumpUp() { Play(FxSoundType::Card_JumpUp, FxSoundGroup::Card_Opening, false); }

void CardPackOpeningAudioController::CardUpOut() { Play(FxSoundType::Card_UpOut, FxSoundGroup::Card_Opening, false); }

void CardPackOpeningAudioController::PackOpeningFinished() {
    Play(FxSoundType::Stinger_Deal, FxSoundGroup::Stingers, true);
}
