/*
 * Adds the purchase confirmation panel to the scene's UI, or nothing when no platform or no
 * simulated store is installed.
 */
#include "store/inapp/InAppSceneParts.h"

#include "store/inapp/AppStorePlatform.h"
#include "ui/shell/PurchaseConfirmationPanelBuilder.h"

void AddInAppParts(const GameSceneParts& parts) {
    if (const AppStorePlatform* platform = AppStorePlatform::Installed(); platform && platform->confirmationScreen)
        PurchaseConfirmationPanelBuilder::Build(parts.ui, *platform->confirmationScreen);
}
