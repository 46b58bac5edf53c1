/*
 * Queues itself when a valid perk is offered, shows that perk in its row and closes when a reroll
 * is requested. Init wires the events and the close button; the request data then travels through
 * the queue as a std::any and is unpacked in OpenPanel. The row's ad button is enabled on opening
 * and disabled on closing, so those two calls must stay paired.
 */
#include "ui/cards/courts/RerollPerkPopup.h"

#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "ui/cards/courts/CourtPerkUI.h"
#include "ui/shell/buttons/RewardedButtonKinds.h"

namespace {

// Null for a missing court, an index out of range or an empty place. With 2 perks only indexes 0
// and 1 pass.
const Map_PassiveAbilityBase_SO* PerkAsked(const RerollPerkPopupData& asked) {
    if (!asked.map || asked.perkIndex < 0 || static_cast<std::size_t>(asked.perkIndex) >= asked.map->passiveAbilities.size())
        return nullptr;
    return asked.map->passiveAbilities[static_cast<std::size_t>(asked.perkIndex)];
}

} // namespace

void RerollPerkPopup::Init() {
    // Old subscriptions, and below the button's old listeners, are dropped so that Init can run
    // again without doubling them.
    subscriptions_.Clear();
    subscriptions_.Add(UIEventManager::OnShowRerollPerkPopup, this,
                       [this](const RerollPerkPopupData& asked) {
        // A perk the court does not have cannot be offered.
        if (PerkAsked(asked) && !IsOpen && !IsOnQueue()) AddPanelToQueue(QueueType::Popup, asked);
    });
    // Closes on a reroll of any perk; the event's arguments are not compared with data_.
    subscriptions_.Add(EventManager::OnRerollMapPassiveAbility, this, [this](int, int) {
        if (IsOpen) ClosePanel();
    });
    if (engine::Button* button = closeButton.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { ClosePanel(); });
    }
}

void RerollPerkPopup::OpenPanel(std::any obj) {
    // The pointer form of any_cast yields null instead of throwing when obj is empty or holds
    // another type.
    const RerollPerkPopupData* asked = std::any_cast<RerollPerkPopupData>(&obj);
    // Must be copied before obj is moved from on the next line, since asked points into it.
    data_ = asked ? *asked : RerollPerkPopupData{};
    Queue_Object_Popup_Base::OpenPanel(std::move(obj));
    CourtPerkUI* row = courtPerkUI.Get();
    // Looked up again, as the court's perks may have changed while the popup waited in the queue.
    const Map_PassiveAbilityBase_SO* perk = PerkAsked(data_);
    if (!row || !perk) return;
    // The row's set-up starts its ad button unpressable; enabling it afterwards lets an ad that is
    // already loaded make it pressable at once.
    row->Init(*data_.map, *perk, data_.perkIndex);
    if (ReRollCourtPerkRewardedButton* ad = row->reRollCourtPerkRewardedButton.Get()) ad->InitOnEnable();
}

void RerollPerkPopup::ClosePanel() {
    // Several routes lead here, so a second close is ignored and the ad button is disabled only
    // once.
    if (!IsOpen) return;
    if (CourtPerkUI* row = courtPerkUI.Get())
        if (ReRollCourtPerkRewardedButton* ad = row->reRollCourtPerkRewardedButton.Get()) ad->InitOnDisable();
    Queue_Object_Popup_Base::ClosePanel();
}
