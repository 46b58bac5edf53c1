/*
 * Runs the two panels that open beside an overview slot marker. Both are opened by UI events that
 * carry the slot and the marker's world position, and both move the panel's first child, since the
 * root covers the screen. The slot popup remembers its slot, and its buttons, bound once in Init,
 * pass that slot on to the inventory or the player details. The unlock tooltip has no buttons and
 * closes itself through a timed routine that each new request restarts.
 */
#include "ui/shell/hud/OverviewSlotPopups.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/UIEventManager.h"
#include "economy/level/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/shell/UiRectExtension.h"

namespace {

constexpr float kOffset = 0.5f; // world units from the marker

// The panel's first child is its box; the root fills the screen.
engine::RectTransform* BoxOf(engine::GameObject& panel) {
    return panel.children().empty() ? nullptr : panel.children().front()->GetComponent<engine::RectTransform>();
}

// Above the marker, pointing down at it.
void Place(engine::GameObject& panel, engine::Vector3 worldPosition) {
    if (auto* box = BoxOf(panel)) UiRectExtension::SetPositionBy3DPosition(*box, worldPosition, kOffset, PointDirection::Down);
}

// Makes a click run the action and then close the popup. The slot is read at click time, not when
// binding, so one binding serves whichever slot the popup was last opened for. The listener keeps
// a reference to the popup, which must therefore outlive it. Old listeners are removed first, so
// binding twice does not run the action twice.
void Bind(const engine::Handle<engine::Button>& button, OverviewSlotPopUpUI& popup, std::function<void(Slot_SO*)> act) {
    engine::Button* target = button.Get();
    if (!target) return;
    target->onClick.RemoveAllListeners();
    target->onClick.AddListener([&popup, act = std::move(act)] {
        act(popup.slot());
        popup.ClosePopUp();
    });
}

} // namespace

void OverviewSlotPopUpUI::Init() {
    subscriptions_.Add(UIEventManager::OnOpenOverviewSlotPopUpUI, this, &OverviewSlotPopUpUI::OpenPopUp);
    subscriptions_.Add(UIEventManager::OnCloseOverviewSlotPopUpUI, this, [this] { ClosePopUp(); });
    auto inventory = [](Slot_SO* slot) {
        UIEventManager::OpenInventoryPanel(InventoryOpenState::OnlyPlayerCard, QueueType::Original, slot);
    };
    Bind(assignButton, *this, inventory);
    Bind(swapPlayerButton, *this, inventory);
    Bind(compareButton, *this, [](Slot_SO* slot) {
        // Compare opens the inventory without a slot; the seated player follows in a second event,
        // once the open request has been sent.
        UIEventManager::OpenInventoryPanel(InventoryOpenState::Compare, QueueType::Original, nullptr);
        if (slot) UIEventManager::Player1AddedForInventoryCompare(slot->AssignedPlayer());
    });
    Bind(detailsButton, *this, [](Slot_SO* slot) {
        if (slot) UIEventManager::OpenPlayerDetailsPanel(slot->AssignedPlayer(), QueueType::Main, nullptr);
    });
}

void OverviewSlotPopUpUI::OnDisable() { subscriptions_.Clear(); }

void OverviewSlotPopUpUI::OpenPopUp(Slot_SO* slot, engine::Vector3 worldPosition) {
    slotSo = slot;
    // A null slot counts as empty: assign is shown, swap is hidden, and details and compare stay
    // visible but cannot be pressed.
    const bool seated = slot && slot->AssignedPlayer();
    if (engine::Button* assign = assignButton.Get()) assign->gameObject().SetActive(!seated);
    if (engine::Button* swap = swapPlayerButton.Get()) swap->gameObject().SetActive(seated);
    if (engine::Button* details = detailsButton.Get()) details->interactable = seated;
    if (engine::Button* compare = compareButton.Get()) compare->interactable = seated;
    OpenPanel();
    // On the first side of the marker with room for the whole popup, so that none of it is cut.
    engine::RectTransform* box = BoxOf(gameObject());
    engine::GameObject* pointer = bgImage.Get();
    if (box && pointer) UiRectExtension::SetPositionBy3DPosition(*box, worldPosition, kOffset, *pointer);
}

void OverviewSlotUnlockInfoPanel::InitAwake(ReferenceManager& referenceManager) {
    referenceManager_ = &referenceManager;
    subscriptions_.Add(UIEventManager::OnOpenOverviewUnlockTooltip, this, &OverviewSlotUnlockInfoPanel::Show);
}

void OverviewSlotUnlockInfoPanel::OnDisable() { subscriptions_.Clear(); }

void OverviewSlotUnlockInfoPanel::Show(Slot_SO* slot, engine::Vector3 worldPosition) {
    if (!slot) return;
    OpenPanel();
    Place(gameObject(), worldPosition);
    // Stops the pending close, or it would cut the new tooltip short. With requests at 0 s and 0.6
    // s the tooltip closes at 1.6 s, not at 1 s.
    if (closeRoutine) StopRoutine(closeRoutine);
    if (engine::Text* tip = tooltipLocalize.Get()) {
        // At level 5, a slot that unlocks at level 8 names that level. At level 9 the same slot,
        // if still LOCKED, is waiting for the one before it.
        if (GlobalVariablesHolder_SO::Instance().level.Value() < slot->UnlockLevel() ||
            slot->GetLockStatus() != LockStatus::LOCKED) {
            const FameLevel fame = LevelManager::ConvertLevelToFame(slot->UnlockLevel());
            tip->SetTerm("UNLOCKS_AT");
            tip->SetParameter("FameLevel", fame.LocalizedName() + "-" + std::to_string(fame.subLevel));
        } else {
            tip->SetTerm("UNLOCK_PREVIOUS_SLOT");
        }
    }
    closeRoutine = StartRoutine(CloseLater());
}

engine::Routine OverviewSlotUnlockInfoPanel::CloseLater() {
    co_await engine::Seconds{ShowSeconds};
    // Zero means that no close is pending, so the next Show does not try to stop a routine that
    // has already run out.
    closeRoutine = 0;
    ClosePanel();
}
