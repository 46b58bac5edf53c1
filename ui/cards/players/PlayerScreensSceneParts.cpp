#include "ui/cards/players/PlayerScreensSceneParts.h"

#include "core/bootstrap/ReferenceManager.h"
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
    PlayerStarUpPanel& starUp = PlayerStarUpPanelBuilder::Build(parts.ui);
    uiManager.ProvideStep("PlayerStarUpPanel::Init", [&starUp](ReferenceManager& r) { starUp.Init(r); });
}
