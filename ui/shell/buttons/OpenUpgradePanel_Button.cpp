/*
 * Serves two purposes with one button, chosen by a flag that its owner sets; the caption, picture
 * and destination change together with it.
 */
#include "ui/shell/buttons/OpenUpgradePanel_Button.h"

#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Until the first call, presses lead to the inventory and the caption and picture stay as they
// were laid out.
void OpenUpgradePanel_Button::SetAnyPlayerIsAvailable(bool available) {
    isAnyPlayerAdded = available;
    if (engine::Text* label = textField.Get()) label->SetTerm(available ? playerUpgradeTerm : addPlayerTerm);
    if (engine::Image* picture = image.Get()) picture->sprite = available ? upgradePlayerSprite : addPlayerSprite;
}

void OpenUpgradePanel_Button::OnClick() {
    if (isAnyPlayerAdded) {
        UIEventManager::ClickOnUpgradePanel(QueueType::Original);
        return;
    }
    // Slots are fetched at the press; a court with none passes null.
    const std::vector<Slot_SO*> slots = EventManager::GetAllSlotsOfTheActiveMap();
    UIEventManager::OpenInventoryPanel(InventoryOpenState::OnlyPlayerCard, QueueType::Original,
                                       slots.empty() ? nullptr : slots.front());
}
