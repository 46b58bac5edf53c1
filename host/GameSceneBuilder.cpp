#include "host/GameSceneBuilder.h"

#include "core/bootstrap/AssetRoutineRunner.h"
#include "core/bootstrap/CoreSceneParts.h"
#include "court/scene/CourtSceneParts.h"
#include "economy/EconomySceneParts.h"
#include "engine/core/Scene.h"
#include "goals/GoalsSceneParts.h"
#include "host/GameManager.h"
#include "services/ServicesSceneParts.h"
#include "store/StoreSceneParts.h"
#include "ui/cards/CardsUiSceneParts.h"
#include "ui/cards/boosters/BoosterScreensSceneParts.h"
#include "ui/cards/courts/CourtScreensSceneParts.h"
#include "ui/cards/players/PlayerScreensSceneParts.h"
#include "ui/shell/UiShellSceneParts.h"

namespace {

// The asset routine runner and GameManager, whose creation step reads the registry: added last.
GameManager& AddGameManager(const GameSceneParts& parts, engine::GameObject& runnerObject) {
    auto& runner = runnerObject.AddComponent<AssetRoutineRunner>();
    auto& gameManager = parts.gameManager.AddComponent<GameManager>();
    gameManager.SetAssetRoutineRunner(&runner);
    return gameManager;
}

} // namespace

GameManager& GameSceneBuilder::Build(engine::Scene& scene) {
    auto& managersObject = scene.CreateGameObject("Managers");
    auto& uiObject = scene.CreateGameObject("UI");
    auto& runnerObject = scene.CreateGameObject("AssetRoutineRunner");
    auto& gameManagerObject = scene.CreateGameObject("GameManager");
    gameManagerObject.SetTag("Manager");

    const GameSceneParts parts{scene, gameManagerObject, managersObject, uiObject,
                               AddReferenceManager(gameManagerObject)};
    // Lowest layer first. No part starts itself: GameManager brings them up in its own fixed order.
    AddCoreParts(parts);
    AddEconomyParts(parts);
    AddCourtParts(parts);
    AddUiShellParts(parts);
    AddCardsUiParts(parts);
    AddPlayerScreenParts(parts);
    AddBoosterScreenParts(parts);
    AddCourtScreensParts(parts);
    AddStoreParts(parts);
    AddGoalsParts(parts);
    AddServicesParts(parts);
    // Added last: its creation step reads the registry every part filled in.
    return AddGameManager(parts, runnerObject);
}
