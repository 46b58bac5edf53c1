#pragma once

#include "core/data/GameEnums.h"
#include "engine/assets/AssetOperation.h"
#include "engine/camera/Camera.h"
#include "engine/camera/RenderTexture.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <string>

namespace engine {
class AssetCatalogue;
class GameObject;
class Scene;
} // namespace engine

// The 3D stage of the court level-up popup: a part's model (or an old and a new hoop side by
// side) stands on two spawn spots in front of its own camera, which draws into the texture the
// popup shows. One model makes an entrance; a pair turns. Hidden, the stage holds no model.
class CourtUpgradePanel3DController : public engine::Component {
public:
    static constexpr int kTextureSize = 512;

    CourtUpgradePanel3DController() : engine::Component(true) {}

    engine::Handle<engine::GameObject> stage; // shown only while the popup is up
    engine::Handle<engine::GameObject> firstSpawnPosition, secondSpawnPosition;
    engine::Handle<engine::camera::Camera> camera;
    engine::camera::RenderTexture renderTexture{kTextureSize, kTextureSize};

    void SetAssetCatalogue(engine::AssetCatalogue* catalogue) { catalogue_ = catalogue; }

    // Shown: the texture is created. Hidden: the turn or entrance goes back to its start and every
    // model, loaded or still loading, is released.
    void SetActive(bool active);
    void OneObjectAnimation();
    void TwoObjectAnimation();
    // Makes the first model under the first spot, then, once it has arrived, the second (if any)
    // under the second. A model that cannot be made is left out with a warning.
    void StageModels(MapUpgradeType kind, std::string firstAddress, std::string secondAddress = {});
    void ReleaseModels();

    // The models on the stage (none until arrived) and the addresses they were asked at.
    engine::GameObject* First() const;
    engine::GameObject* Second() const;
    std::string FirstAddress() const { return handle1 ? handle1->address() : std::string(); }
    std::string SecondAddress() const { return handle2 ? handle2->address() : std::string(); }
    bool IsLoading() const;

    void Update() override;

private:
    enum class Show { None, Entrance, Turn };

    void Instantiate(engine::AssetHandle& handle, std::uint64_t& arrivalId, const std::string& address,
                     engine::GameObject* spot, bool thenSecond);
    void Arrived(engine::AssetOperation& operation, bool thenSecond);
    void ResetPose();

    engine::AssetCatalogue* catalogue_ = nullptr;
    MapUpgradeType kind_ = MapUpgradeType::FLOOR;
    std::string secondAddress_;
    engine::AssetHandle handle1, handle2;
    std::uint64_t arrival1_ = 0, arrival2_ = 0;
    Show show_ = Show::None;
    float elapsed_ = 0;
};

// The stage far below the courts and the 3D panel views, where no other camera looks.
CourtUpgradePanel3DController& BuildCourtUpgradeStage(engine::Scene& scene, engine::GameObject& owner);
