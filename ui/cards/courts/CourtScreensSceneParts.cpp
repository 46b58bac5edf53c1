/*
 * Builds the four court screens under the scene's UI node and registers their start-up steps and
 * ticks with the UIManager. No screen is initialised here; each Init runs when its registered step
 * is called.
 */
#include "ui/cards/courts/CourtScreensSceneParts.h"

#include "core/bootstrap/GameSceneParts.h"
#include "core/bootstrap/ReferenceManager.h"
#include "ui/cards/courts/CourtLevelUpPanel.h"
#include "ui/cards/courts/CourtScreensBuilder.h"
#include "ui/cards/courts/CourtUpgradePanel.h"
#include "ui/cards/courts/CourtsPanel.h"
#include "ui/cards/courts/RerollPerkPopup.h"
#include "ui/shell/UIManager.h"

void AddCourtScreensParts(const GameSceneParts& parts) {
    UIManager& uiManager = parts.references.UiManager();
    auto& courts = CourtScreensBuilder::BuildCourtsPanel(parts.ui);
    auto& upgrade = CourtScreensBuilder::BuildCourtUpgradePanel(parts.ui);
    auto& levelUp = CourtScreensBuilder::BuildCourtLevelUpPanel(parts.ui);
    auto& reroll = CourtScreensBuilder::BuildRerollPerkPopup(parts.ui);
    // The captured names are references themselves, so the lambdas refer to the panels and not to
    // locals of this function. They stay valid after it returns for as long as the panels live.
    uiManager.ProvideStep("CourtsPanel::referenceManager", [&courts](ReferenceManager& r) { courts.Init(r); });
    uiManager.ProvideStep("CourtUpgradePanel::referenceManager", [&upgrade](ReferenceManager& r) { upgrade.Init(r); });
    uiManager.ProvideStep("CourtLevelUpPanel::Init", [&levelUp](ReferenceManager& r) { levelUp.Init(r); });
    uiManager.ProvideStep("RerollPerkPopup::Init", [&reroll](ReferenceManager&) { reroll.Init(); });
    uiManager.ProvideTick("CourtsPanel", [&courts](float dt) { courts.Tick(dt); });
    uiManager.ProvideTick("CourtUpgradePanel", [&upgrade](float dt) { upgrade.Tick(dt); });
}
