#pragma once

#include "court/scene/RenderTextureCameraStateManager.h"
#include "core/data/GameEnums.h"
#include "engine/assets/AssetOperation.h"
#include "engine/camera/Camera.h"
#include "engine/camera/RenderTexture.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"

#include <optional>
#include <string>

class Card_Currency_SO;
namespace engine {
class AssetCatalogue;
class GameObject;
} // namespace engine

// Stages one 3D model at a time (a player, a booster, a currency pile, a badge or the manager)
// in front of the view camera, which draws it into the two textures the panels show. Screens ask
// through the hub's render-texture requests; a newer request replaces the view, and a model still
// loading for an older one is never shown. Hidden, the staging holds no model and both textures
// are released.
class RenderTextureManager : public engine::Component {
public:
    static constexpr int kTextureSize = 512;

    engine::Handle<engine::GameObject> renderTextureParent; // shown only while a view is up
    engine::Handle<engine::GameObject> playerSpawnPosition; // where a staged model stands
    engine::camera::RenderTexture renderTextureCard{kTextureSize, kTextureSize};
    engine::camera::RenderTexture renderTexture3dUi{kTextureSize, kTextureSize};
    engine::Handle<engine::camera::Camera> camera;
    engine::Handle<engine::anim::Animator> cameraStateAnimator; // the framing's triggers

    void SetAssetCatalogue(engine::AssetCatalogue* catalogue) { catalogue_ = catalogue; }
    void Init();
    void OnDisable() override;

    void EnableRenderTexture(RenderTextureCameraState cameraState);
    void DisableRenderTexture();
    void ReleaseRenderTexture();
    void SetCameraState(RenderTextureCameraState cameraState);
    void Remove();
    void RemoveOnSpawnIfNotOpFinished();

    engine::GameObject* Staged() const { return obj.Get(); }
    bool IsLoading() const { return instantiatedHandle && !instantiatedHandle->IsDone(); }

    // The addresses of the models.
    static std::string PlayerAddress(const std::string& playerName) { return "Player_RenderTexture" + playerName; }
    static std::string BoosterAddress(const std::string& boosterName) { return "RenderTexture/" + boosterName; }
    static constexpr const char* kTheManagerAddress = "TheManager";

private:
    enum class Arrival { Standard, Player, Badge };

    void EnablePlayer(std::string playerName, RenderTextureCameraState cameraState,
                      PlayerRenderTextureAnimationType animationType, bool enableShadow);
    void EnableBooster(std::string boosterName, RenderTextureCameraState cameraState);
    void EnableCurrency(Card_Currency_SO* currency, RenderTextureCameraState cameraState);
    void EnableBadge(std::string badge);
    void EnableTheManager(RenderTextureCameraState cameraState);
    void Instantiate(const std::string& address, Arrival arrival, engine::Vector3 position = {});
    void Arrived(engine::AssetOperation& operation, Arrival arrival);
    void CreateTextures();
    engine::Routine PlaceAtEndOfFrame(engine::Handle<engine::GameObject> model, engine::Vector3 position,
                                      engine::Quaternion rotation);

    engine::AssetCatalogue* catalogue_ = nullptr;
    bool enablePlayerRenderTextureShadow = false;
    PlayerRenderTextureAnimationType playerRenderTextureAnimationType = PlayerRenderTextureAnimationType::Normal;
    std::optional<RenderTextureCameraStateManager> cameraStateManager;
    engine::Handle<engine::GameObject> obj;
    engine::AssetHandle goHandle, instantiatedHandle;
    std::uint64_t arrivalId_ = 0;
    std::optional<engine::RoutineId> oneFramePositionRoutine;
    engine::Subscriptions subscriptions_;
};
