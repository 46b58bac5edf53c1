/*
 * Wires the booster screens into the scene. AddBoosterScreenParts first builds the three panels
 * under the UI object, then gives the UI manager named callbacks that call into them. Building
 * comes before registering because the callbacks hold references to the panels just built.
 */
#include "ui/cards/boosters/BoosterScreensSceneParts.h"

#include "core/bootstrap/ReferenceManager.h"
#include "ui/cards/boosters/BoosterCooldownSkipPanel.h"
#include "ui/cards/boosters/BoosterDetailsPanel.h"
#include "ui/cards/boosters/BoosterScreensBuilder.h"
#include "ui/cards/boosters/BoostersPanel.h"
#include "ui/shell/UIManager.h"

void AddBoosterScreenParts(const GameSceneParts& parts) {
    UIManager& uiManager = parts.references.UiManager();
    BoostersPanel& list = BoosterScreensBuilder::BuildBoostersPanel(parts.ui);
    BoosterDetailsPanel& details = BoosterScreensBuilder::BuildDetailsPanel(parts.ui);
    BoosterCooldownSkipPanel& skip = BoosterScreensBuilder::BuildCooldownSkipPanel(parts.ui);
    // Init is not called here but when the step runs; the captured panel must still exist then and
    // at each tick.
    uiManager.ProvideStep("BoostersPanel::Init", [&list](ReferenceManager& r) { list.Init(r); });
    uiManager.ProvideTick("BoostersPanel", [&list](float dt) { list.Tick(dt); });
    uiManager.ProvideStep("BoosterDetailsPanel::Init", [&details](ReferenceManager& r) { details.Init(r); });
    uiManager.ProvideTick("BoosterDetailsPanel", [&details](float dt) { details.Tick(dt); });
    // The popup listens from its enable on and needs no start-up step of its own.
    uiManager.ProvideTick("BoosterCooldownSkipPanel", [&skip](float dt) { skip.Tick(dt); });
}
