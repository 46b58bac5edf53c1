#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shell/buttons/BuyCourt_Button.h"

#include <vector>

class AsyncImageSpriteSetter;
class CourtEarningsTextSetter;
class CourtsPanel;
class GoToCourt_Button;
class Map_SO;
class ReferenceManager;
class RequirementsPanelUI;

// One court's card in the courts list, in one of three looks: unlocked (level, income, seated
// players and a go-to-court button), unlockable (greyed, with an enabled buy button) and locked
// (the same with the buy button disabled).
class CourtStatsPanel : public engine::Component, public ICourtCard {
public:
    engine::Handle<engine::Image> courtImage;          // the court's art, grey while it is locked
    engine::Handle<AsyncImageSpriteSetter> courtIcon; // the court's badge, loaded by address
    engine::Handle<engine::Text> courtName, courtLevel;
    engine::Handle<engine::GameObject> lockIcon, courtLevelBackgroundImage, profitableBackgroundImage,
        lockedBackgroundImage, playersBackgroundImage, earningsTexts;
    engine::Handle<RequirementsPanelUI> mapRequirementsUI;
    engine::Handle<CourtEarningsTextSetter> courtEarningsTextSetter;
    std::vector<engine::Image*> playerImages; // one per slot, in slot order
    // The stand-in art of an empty slot is a flat colour per state.
    engine::Color lockedSprite{0.25f, 0.27f, 0.32f, 1}, unlockableSprite{1, 0.78f, 0.24f, 1}, addSprite{0.36f, 0.83f, 0.42f, 1};
    engine::Color buyColor{1, 0.54f, 0, 1}, buyDisabledColor{0.42f, 0.45f, 0.5f, 1};
    engine::Handle<GoToCourt_Button> goToCourtButton;
    engine::Handle<BuyCourt_Button> buyCourtButton;
    engine::Handle<engine::GameObject> goToCourtNode, buyCourtNode; // the buttons' objects, shown with them

    void Init(CourtsPanel& panel, Map_SO& court, ReferenceManager& referenceManager);
    void Tick(float deltaTime);
    void EnableUIByCourtState() override;
    void PlayUnlockParticle() override;
    void ShowNextCourtRequirementUI() override;
    void RefreshRequirementUI();
    void InitOnDisable();

    Map_SO* Map() const { return mapSO; }

private:
    void ShowUnlocked();
    void ShowLockedOrUnlockable(bool unlockable);
    bool IsUnlockable() const;

    CourtsPanel* _courtsPanel = nullptr;
    Map_SO* mapSO = nullptr;
    ReferenceManager* referenceManager = nullptr;
    bool shownUnlockable_ = false;
};
