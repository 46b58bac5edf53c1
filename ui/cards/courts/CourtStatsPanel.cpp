/*
 * Fills one court's card from its Map_SO and switches it between the unlocked and the greyed look.
 * Init stores the pointers the other methods rely on, then sets the name, the requirement rows and
 * the look. EnableUIByCourtState reads the court's state afresh and hands over to ShowUnlocked or
 * ShowLockedOrUnlockable, while Tick polls for the moment a locked court becomes unlockable. The
 * flag shownUnlockable_ records which greyed look is on screen, so that Tick redraws the card once
 * and not on each frame.
 */
#include "ui/cards/courts/CourtStatsPanel.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/text/Localization.h"
#include "ui/cards/courts/CourtEarningsTextSetter.h"
#include "ui/cards/courts/CourtsPanel.h"
#include "ui/cards/courts/RequirementsPanelUI.h"
#include "ui/shell/buttons/GoToCourt_Button.h"
#include "ui/shell/hud/AsyncImageSpriteSetter.h"
#include "ui/shell/hud/ScaleTween.h"

#include <algorithm>
#include <cctype>

namespace {
void SetShown(const engine::Handle<engine::GameObject>& node, bool shown) {
    if (engine::GameObject* object = node.Get()) object->SetActive(shown);
}

// The court's art and badge; the art in grey (the UI's grey-scale material) while it is locked.
void ShowCourtPictures(engine::Image* art, AsyncImageSpriteSetter* icon, const Map_SO& court, bool grey) {
    // Colour and material are written on each call, since the same image serves both looks and
    // would otherwise keep the grey material after an unlock.
    if (art) {
        art->sprite = court.visual;
        art->color = {1, 1, 1, 1};
        art->material = grey ? GameContstansHolder_SO::Instance().UiGrayScaleMaterial() : std::string();
    }
    if (icon) icon->Init(court.icon);
}
} // namespace

void CourtStatsPanel::Init(CourtsPanel& panel, Map_SO& court, ReferenceManager& references) {
    _courtsPanel = &panel;
    mapSO = &court;
    referenceManager = &references;
    if (engine::Text* name = courtName.Get()) name->SetText(court.courtName);
    // Works only once the three pointers above are set; without them it returns at once.
    RefreshRequirementUI();
    EnableUIByCourtState();
    if (CourtEarningsTextSetter* earnings = courtEarningsTextSetter.Get()) earnings->InitAwake(court);
}

// False without a court and for one already unlocked. Cash is left out of the check, so the buy
// button can be enabled before the player can afford the court.
bool CourtStatsPanel::IsUnlockable() const {
    return mapSO && !mapSO->isUnlocked && CalculatorHelper_SO::Instance().CheckCourtIsUnlockableExceptCashRequirement(*mapSO);
}

void CourtStatsPanel::EnableUIByCourtState() {
    if (!mapSO) return;
    // Turns all the state-dependent backgrounds off first, so each look only has to switch on its
    // own. ShowUnlocked depends on this: it never hides the lock icon or the locked background
    // itself.
    for (const auto* node : {&lockIcon, &courtLevelBackgroundImage, &profitableBackgroundImage, &lockedBackgroundImage,
                             &playersBackgroundImage})
        SetShown(*node, false);
    if (mapSO->isUnlocked)
        ShowUnlocked();
    else
        ShowLockedOrUnlockable(IsUnlockable());
}

// Dereferences mapSO unchecked; EnableUIByCourtState, its caller, has already ruled out null.
void CourtStatsPanel::ShowUnlocked() {
    if (RequirementsPanelUI* requirements = mapRequirementsUI.Get()) requirements->Hide();
    ShowCourtPictures(courtImage.Get(), courtIcon.Get(), *mapSO, false);
    SetShown(courtLevelBackgroundImage, true);
    if (engine::Text* level = courtLevel.Get()) {
        const engine::Localization& words = engine::Localization::Default();
        std::string text = words.Translate("COURT") + " " + words.Translate("ABBR_OF_LEVEL") + " " +
                           std::to_string(mapSO->mapLevel.Value());
        // The lambda takes unsigned char because toupper is undefined for negative values, which
        // plain char can give for non-ASCII bytes.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
        level->SetText(text);
    }
    SetShown(profitableBackgroundImage, mapSO->id == CalculatorHelper_SO::Instance().GetMostProfitableMapId());
    SetShown(earningsTexts, true);
    SetShown(playersBackgroundImage, true);
    // Walks the images, not the slots, so that spare images get hidden: with 5 images and 3 slots,
    // images 3 and 4 are switched off. A null slot hides its image too.
    for (std::size_t i = 0; i < playerImages.size(); ++i) {
        engine::Image* image = playerImages[i];
        const Slot_SO* slot = i < mapSO->slots.size() ? mapSO->slots[i] : nullptr;
        if (!image) continue;
        image->gameObject().SetActive(slot != nullptr);
        if (!slot) continue;
        if (const Card_Player_SO* player = slot->AssignedPlayer()) {
            image->sprite = player->ButtonVisual();
            // White shows the player's art untinted; the image may still carry a slot colour from
            // when the slot was empty.
            image->color = {1, 1, 1, 1};
            continue;
        }
        image->sprite = "Rounded";
        switch (slot->GetLockStatus()) {
        case LockStatus::LOCKED: image->color = lockedSprite; break;
        case LockStatus::LOCKED_BUT_UNLOCKABLE: image->color = unlockableSprite; break;
        case LockStatus::UNLOCKED: image->color = addSprite; break;
        }
    }
    SetShown(buyCourtNode, false);
    if (BuyCourt_Button* buy = buyCourtButton.Get()) buy->Hide();
    SetShown(goToCourtNode, true);
    if (GoToCourt_Button* go = goToCourtButton.Get()) {
        // The button is given its court before it is shown. The maps manager is passed as null
        // when the card has no references yet.
        go->Init(mapSO, referenceManager ? &referenceManager->AllMapsManager() : nullptr);
        go->Show();
    }
    // Tick will keep calling IsUnlockable after this, but that returns false for an unlocked
    // court, so the card cannot fall back to the greyed look.
    shownUnlockable_ = false;
}

// Also called straight from Tick, without the reset in EnableUIByCourtState. That works because
// the card is then already in its locked look, and only the button's state and colour really
// change.
void CourtStatsPanel::ShowLockedOrUnlockable(bool unlockable) {
    ShowCourtPictures(courtImage.Get(), courtIcon.Get(), *mapSO, true);
    SetShown(lockIcon, true);
    SetShown(lockedBackgroundImage, true);
    SetShown(earningsTexts, false);
    SetShown(goToCourtNode, false);
    if (GoToCourt_Button* go = goToCourtButton.Get()) go->Hide();
    SetShown(buyCourtNode, true);
    if (BuyCourt_Button* buy = buyCourtButton.Get()) {
        buy->Init(this, mapSO);
        buy->Show();
        buy->SetInteractable(unlockable);
        if (engine::Image* face = buy->image.Get()) face->color = unlockable ? buyColor : buyDisabledColor;
    }
    shownUnlockable_ = unlockable;
}

// A card only ever turns from locked to unlockable while the list is open, never back.
void CourtStatsPanel::Tick(float) {
    // The flag is tested first, so the requirement check stops running once the unlockable look is
    // up.
    if (!shownUnlockable_ && IsUnlockable()) ShowLockedOrUnlockable(true);
}

// A short bump of the card: the stand-in for the unlock particle.
void CourtStatsPanel::PlayUnlockParticle() {
    // Resets the scale so that a bump begun during an earlier one still starts from 1. Two yoyo
    // loops go up to 1.05 and back, leaving the card at its normal size.
    gameObject().localScale = {1, 1, 1};
    ScaleTween(gameObject(), 1.05f, 0.12f).SetLoops(2, engine::tween::LoopType::Yoyo);
}

void CourtStatsPanel::ShowNextCourtRequirementUI() {
    // Goes through the list because a card knows only its own court. After the last court the
    // index is past the end, and CourtsPanel ignores it.
    if (_courtsPanel && mapSO) _courtsPanel->RefreshRequirementUI(mapSO->index + 1);
}

void CourtStatsPanel::RefreshRequirementUI() {
    // An unlocked court and the court at index 0 have no requirements to list.
    if (!mapSO || !referenceManager || mapSO->isUnlocked || mapSO->index == 0) return;
    if (RequirementsPanelUI* requirements = mapRequirementsUI.Get()) {
        requirements->Init(*referenceManager, mapSO->index);
        requirements->OnPanelOpened();
    }
}

void CourtStatsPanel::InitOnDisable() {
    if (CourtEarningsTextSetter* earnings = courtEarningsTextSetter.Get()) earnings->InitOnDisable();
}
