/*
 * Binds the details body to one player in Init and lets go of it in InitOnDisable. The stat values
 * are computed before the card and the stat rows are filled, and the model is seen through a
 * render texture reached through the reference manager.
 */
#include "ui/cards/players/PlayerDetailPanelController.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Card_Player_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "court/scene/RenderTextureManager.h"
#include "engine/core/GameObject.h"
#include "ui/cards/players/PlayerHeaderWidgets.h"
#include "ui/cards/players/PlayerStatsPanelController.h"
#include "ui/cards/widgets/CardWithImageController.h"

void PlayerDetailPanelController::Init(ReferenceManager& referenceManager, Card_Player_SO& player, bool) {
    player_ = &player;
    StatsPanelController::ComputeStatValues(player);
    if (CardWithImageController* card = playerCardWithImageController.Get()) {
        card->SetVisual(player);
        card->gameObject().SetActive(true);
    }
    // The view points at the shared texture rather than a copy, so the texture has to outlive its
    // use here.
    if (engine::RawImage* view = playerModelView.Get()) view->texture = &referenceManager.RenderTextureManager().renderTextureCard;
    UIEventManager::ShowScrollingBackground(player.GetRarity(), ScrollingBackgroundType::Player);
    if (const StatsPanelController* stats = statsPanelController.Get()) stats->SetStatDetails(player);
    if (PlayerEarningsTextSetter* earnings = playerEarningsTextSetter.Get()) earnings->InitAwake(player);
}

void PlayerDetailPanelController::InitOnDisable() {
    if (CardWithImageController* card = playerCardWithImageController.Get()) card->gameObject().SetActive(false);
    EventManager::DisablePlayerRenderTexture();
    if (PlayerEarningsTextSetter* earnings = playerEarningsTextSetter.Get()) earnings->InitOnDisable();
    // From here until the next Init player() returns null.
    player_ = nullptr;
}
