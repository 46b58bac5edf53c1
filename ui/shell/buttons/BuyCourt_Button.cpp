/*
 * Sells a locked court from its card. Init stores the card and the court, and a click either
 * raises the unlock and refreshes the card, or sends a player short of cash to the
 * insufficient-funds popup.
 */
#include "ui/shell/buttons/BuyCourt_Button.h"

#include "core/data/CurrencyManager_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/text/StringHelper.h"
#include "court/audio/AudioPlayer_SO.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void BuyCourt_Button::Init(ICourtCard* courtStatsPanel_, Map_SO* mapSO_) {
    courtStatsPanel = courtStatsPanel_;
    mapSO = mapSO_;
    if (engine::Text* label = text.Get(); label && mapSO) label->SetText(StringHelper::CashPriceText(mapSO->price));
    inited = true;
}

void BuyCourt_Button::SetShown(bool shown) {
    if (engine::Image* picture = image.Get()) picture->SetEnabled(shown);
    if (engine::Text* label = text.Get()) label->SetEnabled(shown);
}

void BuyCourt_Button::OnClick() {
    // An unlocked court is ignored, so a second click cannot buy it again.
    if (!mapSO || mapSO->isUnlocked) return;
    // Cash equal to the price is enough: 500 buys a court priced 500.
    if (CurrencyManager_SO::Instance().TotalCashAmount() >= mapSO->price) {
        EventManager::UnlockMap(mapSO->id); // the courts manager spends the price
        if (courtStatsPanel) {
            // The card is redrawn after the unlock event, since it draws itself from the court's
            // state.
            courtStatsPanel->EnableUIByCourtState();
            courtStatsPanel->PlayUnlockParticle();
            courtStatsPanel->ShowNextCourtRequirementUI();
        }
        UIEventManager::HideAttentionNotification(AttentionNotificationType::OverviewButton, 1, false);
        if (AudioPlayer_SO* player = AudioPlayer_SO::Connected())
            player->PlaySound(FxSoundType::Key_Unlock, FxSoundGroup::UI, false);
    } else {
        UIEventManager::OpenInsufficientFundsPopup(CurrencyType::Cash);
        UIEventManager::CloseCourtsPanel();
    }
}
