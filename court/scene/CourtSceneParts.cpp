/*
 * Assembles the court side of the game scene in one straight pass, adding components to the shared
 * managers object and handing them to the ReferenceManager. Some steps build on earlier ones, so
 * the order matters: the swipe trail takes the TapManager, the staging takes the
 * RenderTextureManager, and the money text templates are filled in on a MoneyTextManager that
 * already exists.
 */
#include "court/scene/CourtSceneParts.h"

#include "core/bootstrap/ReferenceManager.h"
#include "court/audio/MusicManager.h"
#include "court/camera/CameraManager.h"
#include "court/camera/CameraOptimization.h"
#include "court/figures/CourtPlayerPresence.h"
#include "court/input/DrawLine.h"
#include "court/input/HoldManager.h"
#include "court/input/PinchManager.h"
#include "court/input/TapManager.h"
#include "court/minigames/DunkManager.h"
#include "court/minigames/FreeStyleManager.h"
#include "court/moneytext/MoneyTextManager.h"
#include "court/scene/AllMapsManager.h"
#include "court/scene/Booster3DManager.h"
#include "court/scene/CourtUpgradePanel3DController.h"
#include "court/scene/MapVisualManager.h"
#include "court/scene/RenderObjectSceneManager.h"
#include "court/scene/RenderTextureManager.h"
#include "court/scene/RenderTextureStaging.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void AddCourtParts(const GameSceneParts& parts) {
    ReferenceManager& refs = parts.references;
    engine::GameObject& managers = parts.managers;
    // Sits on the game manager's object rather than among the managers. It receives the registry
    // before the setters below have run, so its constructor can't count on the court managers
    // being there.
    parts.gameManager.AddComponent<CourtPlayerPresence>(refs); // seated players earn and get their figures
    refs.SetCameraOptimization(managers.AddComponent<CameraOptimization>());
    TapManager& taps = managers.AddComponent<TapManager>();
    refs.SetTapManager(taps);
    // The swipe trail is its own object, so that the trail it makes hangs below it.
    parts.scene.CreateGameObject("SwipeLine", &managers).AddComponent<DrawLine>(taps);
    refs.SetHoldManager(managers.AddComponent<HoldManager>());
    refs.SetPinchManager(managers.AddComponent<PinchManager>());
    auto& renderTextures = managers.AddComponent<RenderTextureManager>();
    refs.SetRenderTextureManager(renderTextures);
    BuildRenderTextureStaging(parts.scene, renderTextures);
    // The builder makes this controller together with its stage, so it isn't added here like its
    // neighbours.
    refs.SetCourtUpgradePanel3DController(BuildCourtUpgradeStage(parts.scene, managers));
    refs.SetRenderObjectSceneManager(managers.AddComponent<RenderObjectSceneManager>());
    // Its asset catalogue is still null at this point; the game host sets it before the first
    // frame.
    refs.SetBooster3DManager(managers.AddComponent<Booster3DManager>());
    refs.SetDunkManager(managers.AddComponent<DunkManager>());
    refs.SetFreeStyleManager(managers.AddComponent<FreeStyleManager>());
    MoneyTextManager& moneyTexts = managers.AddComponent<MoneyTextManager>();
    refs.SetMoneyTextManager(moneyTexts);
    // The pools know each template by an inactive object named after its file below "objects/".
    const auto templateNamed = [&managers](const char* file) {
        // The text passed in becomes the object's name unchanged, ".json" included, so a different
        // spelling below changes the name the pools get to see.
        engine::GameObject& stand = managers.scene().CreateGameObject(file, &managers);
        stand.SetActive(false);
        return &stand;
    };
    moneyTexts.moneyText = templateNamed("MoneyText.json");
    moneyTexts.moneyTextCritical = templateNamed("MoneyTextCritical.json");
    moneyTexts.moneyParticle = templateNamed("MoneyParticle.json");
    moneyTexts.moneyParticleCritical = templateNamed("MoneyParticleCritical.json");
    moneyTexts.backboardCriticalParticle = templateNamed("BackboardCriticalParticle.json");
    refs.SetMapVisualManager(managers.AddComponent<MapVisualManager>());
    refs.SetCameraManager(managers.AddComponent<CameraManager>());
    refs.SetMusicManager(managers.AddComponent<MusicManager>());
    refs.SetAllMapsManager(managers.AddComponent<AllMapsManager>());
}
