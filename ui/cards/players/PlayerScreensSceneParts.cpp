/*
 * Builds the four player panels under the UI object and hands the UI manager a start-up step for
 * each, so Init runs when the manager calls the step and not here. The upgrade and details panels
 * also get a per-frame tick. The callbacks capture the panels by reference, so a panel must live
 * as long as the manager may still call them.
 */
#include "ui/cards/players/PlayerScreensSceneParts.h"

#include "core/bootstrap/ReferenceManager.h"
#include "court/scene/RenderTextureManager.h"
#include "ui/cards/players/PlayerComparePanel.h"
#include "ui/cards/players/PlayerDetailsPanel.h"
#include "ui/cards/players/PlayerDetailsPanelBuilder.h"
#include "ui/cards/players/PlayerStarUpPanel.h"
#include "ui/cards/players/PlayerStarUpPanelBuilder.h"
#include "ui/cards/players/PlayerUpgradePanel.h"
#include "ui/cards/players/PlayerUpgradePanelBuilder.h"
#include "ui/shell/UIManager.h"

void AddPlayerScreenParts(const GameSceneParts& parts) {
    UIManager& uiManager = parts.references.UiManager();
    PlayerUpgradePanel& upgrade = PlayerUpgradePanelBuilder::Build(parts.ui);
    uiManager.ProvideStep("PlayerUpgradePanel::Init", [&upgrade](ReferenceManager& r) { upgrade.Init(r); });
    uiManager.ProvideTick("PlayerUpgradePanel", [&upgrade](float dt) { upgrade.Tick(dt); });
    // The star-up builder also takes the card render texture, so the render texture manager has to
    // be reachable through the references by this point.
    PlayerStarUpPanel& starUp = PlayerStarUpPanelBuilder::Build(parts.ui, parts.references.RenderTextureManager().renderTextureCard);
    uiManager.ProvideStep("PlayerStarUpPanel::Init", [&starUp](ReferenceManager& r) { starUp.Init(r); });
    PlayerDetailsPanel& details = PlayerDetailsPanelBuilder::Build(parts.ui);
    uiManager.ProvideStep("PlayerDetailsPanel::Init", [&details](ReferenceManager& r) { details.Init(r); });
    uiManager.ProvideTick("PlayerDetailsPanel", [&details](float dt) { details.Tick(dt); });
    PlayerComparePanel& compare = PlayerDetailsPanelBuilder::BuildCompare(parts.ui);
    uiManager.ProvideStep("PlayerComparePanel::Init", [&compare](ReferenceManager&) { compare.Init(); });
}
