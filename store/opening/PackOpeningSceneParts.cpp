/*
 * Builds the pack-opening popup at once, but leaves its Init to a named step given to the UI
 * manager.
 */
#include "store/opening/PackOpeningSceneParts.h"

#include "core/bootstrap/ReferenceManager.h"
#include "store/opening/CardPackOpeningPanel.h"
#include "store/opening/PackOpeningBuilder.h"
#include "ui/shell/UIManager.h"

void AddPackOpeningParts(const GameSceneParts& parts) {
    CardPackOpeningPanel& panel = PackOpeningBuilder::Build(parts.ui, parts.references);
    // The step keeps a reference, so the panel must still exist when it runs.
    parts.references.UiManager().ProvideStep("CardPackOpeningPanel::Init", [&panel](ReferenceManager& r) { panel.Init(r); });
}
