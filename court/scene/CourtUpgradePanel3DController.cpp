/*
 * Stages one or two level-up models in front of a dedicated camera that draws into a texture.
 * StageModels asks for the first model, and its arrival scales it and asks for the second, so the
 * loads run in sequence. The spawn spots carry the animation, while the models under them carry
 * the framing offset and scale, so neither overwrites the other. Update poses the spots from show_
 * and elapsed_, which the two animation calls restart. Hiding the stage resets the pose and
 * releases the models.
 */
#include "court/scene/CourtUpgradePanel3DController.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace {
constexpr engine::Vector3 kStage{0, -120, 0};
// Each hoop of the pair stands this far off centre; the camera looks back along -z, so +x is the
// view's left, where the old hoop stands.
constexpr engine::Vector3 kPairOffset{0.8f, 0, 0};
constexpr float kEntranceSeconds = 0.6f;
constexpr float kEntranceSpinDegrees = 90;  // turned in as it grows
constexpr float kTurnDegreesPerSecond = 40;

// The part models are authored in court space: each kind is moved to the spot and shrunk to fit
// the view's few metres.
struct Framing {
    // The point of the model's own space that should land on the spawn spot, before scaling.
    engine::Vector3 centre;
    float scale;
};
// For HOOP the model is placed at x = -(2.4 * 0.4) = -0.96; its authored point x = 2.4 shrinks to
// 0.96 and so lands exactly on the spot, which is also the axis it turns about.
Framing FramingOf(MapUpgradeType kind) {
    switch (kind) {
    case MapUpgradeType::FLOOR: return {{0, 0, 0}, 0.1f};
    case MapUpgradeType::SPECTATOR: return {{1, 0, 0}, 0.12f};
    case MapUpgradeType::HOOP: return {{2.4f, 0, 0}, 0.4f};
    }
    // A value outside the three kinds is shown unmoved and at its authored size.
    return {{0, 0, 0}, 1};
}

// Runs from 0 at t = 0 to 1 at t = 1 but overshoots on the way, peaking at about 1.1 near t =
// 0.58, which gives the entrance its small bounce.
float EaseOutBack(float t) {
    const float c1 = 1.70158f, c3 = c1 + 1, u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}
} // namespace

void CourtUpgradePanel3DController::SetActive(bool active) {
    if (!active) {
        // Cleared before ResetPose, which reads show_: with None the first spot returns to the
        // centre at full size.
        show_ = Show::None;
        ResetPose();
        ReleaseModels();
        renderTexture.Release();
    } else {
        renderTexture.Create();
    }
    if (engine::GameObject* shown = stage.Get()) shown->SetActive(active);
}

void CourtUpgradePanel3DController::OneObjectAnimation() {
    show_ = Show::Entrance;
    elapsed_ = 0;
    // Must follow the change of show_, since the pose depends on it.
    ResetPose();
}

void CourtUpgradePanel3DController::TwoObjectAnimation() {
    show_ = Show::Turn;
    elapsed_ = 0;
    ResetPose();
}

// Puts both spots at the start of the animation named by show_. The second spot's scale is left
// alone because the entrance only scales the first.
void CourtUpgradePanel3DController::ResetPose() {
    const bool pair = show_ == Show::Turn;
    if (engine::GameObject* first = firstSpawnPosition.Get()) {
        first->localPosition = pair ? kPairOffset : engine::Vector3{};
        first->localRotation = {};
        // An entrance starts at zero size, so the model can't flash at full size before the next
        // Update.
        first->localScale = show_ == Show::Entrance ? engine::Vector3{0, 0, 0} : engine::Vector3{1, 1, 1};
    }
    if (engine::GameObject* second = secondSpawnPosition.Get()) {
        second->localPosition = engine::Vector3{} - kPairOffset;
        second->localRotation = {};
    }
}

void CourtUpgradePanel3DController::Update() {
    if (show_ == Show::None) return;
    elapsed_ += engine::Time::unscaledDeltaTime();
    if (show_ == Show::Entrance) {
        // Clamped, so after 0.6 s the spot rests at size 1 and angle 0. Halfway, at 0.3 s, t is
        // 0.5: the size is already about 1.09 and 45 degrees of turn remain.
        const float t = std::min(elapsed_ / kEntranceSeconds, 1.0f);
        if (engine::GameObject* first = firstSpawnPosition.Get()) {
            const float size = EaseOutBack(t);
            first->localScale = {size, size, size};
            first->localRotation = engine::Quaternion::Euler(0, kEntranceSpinDegrees * (1 - t), 0);
        }
        return;
    }
    // The angle comes from the total time rather than from steps added to each spot, so both hoops
    // always face the same way. A full turn takes 360 / 40 = 9 seconds.
    const engine::Quaternion turn = engine::Quaternion::Euler(0, kTurnDegreesPerSecond * elapsed_, 0);
    for (engine::GameObject* spot : {firstSpawnPosition.Get(), secondSpawnPosition.Get()})
        if (spot) spot->localRotation = turn;
}

void CourtUpgradePanel3DController::StageModels(MapUpgradeType kind, std::string firstAddress, std::string secondAddress) {
    // Has to come first: it also clears secondAddress_, which would otherwise wipe the address
    // stored below.
    ReleaseModels();
    kind_ = kind;
    secondAddress_ = std::move(secondAddress);
    Instantiate(handle1, arrival1_, firstAddress, firstSpawnPosition.Get(), !secondAddress_.empty());
}

// Asks for one model under the given spot and registers Arrived for its completion. Without a
// catalogue it only warns, and the handle stays empty. kind_ must already be set, as the framing
// is read from it here and again on arrival.
void CourtUpgradePanel3DController::Instantiate(engine::AssetHandle& handle, std::uint64_t& arrivalId,
                                                const std::string& address, engine::GameObject* spot, bool thenSecond) {
    if (!catalogue_) {
        engine::Log::Warning("CourtUpgradePanel3DController: no asset catalogue for " + engine::Log::Excerpt(address));
        return;
    }
    const Framing framing = FramingOf(kind_);
    // The centre is multiplied by the scale because an object's own scale does not shrink its own
    // position.
    handle = catalogue_->InstantiateAsync(address, spot, engine::Vector3{} - framing.centre * framing.scale);
    const engine::Handle<CourtUpgradePanel3DController> self(this);
    // Only compared with the finished operation, not dereferenced, so the callback doesn't need to
    // keep the operation alive.
    const engine::AssetOperation* mine = handle.get();
    // The id is kept so that ReleaseModels can withdraw the callback while the load is still
    // pending.
    arrivalId = handle->AddCompleted([self, mine, thenSecond](engine::AssetOperation& operation) {
        if (CourtUpgradePanel3DController* controller = self.Get(); controller && &operation == mine)
            controller->Arrived(operation, thenSecond);
    });
}

// Zeroes the id of the callback that has just run, so ReleaseModels won't try to remove it again.
void CourtUpgradePanel3DController::Arrived(engine::AssetOperation& operation, bool thenSecond) {
    (&operation == handle1.get() ? arrival1_ : arrival2_) = 0;
    if (operation.status() != engine::AsyncStatus::Succeeded || !operation.instance()) {
        engine::Log::Warning("no level-up model at " + engine::Log::Excerpt(operation.address()) + ": " + operation.error());
    } else {
        // The scale is set here because the instance exists only now; its matching offset was
        // already given with the request.
        const float scale = FramingOf(kind_).scale;
        operation.instance()->localScale = {scale, scale, scale};
    }
    // Reached after a failure too, so a missing first model doesn't hold back the second.
    if (thenSecond) Instantiate(handle2, arrival2_, secondAddress_, secondSpawnPosition.Get(), false);
}

// A model still on its way is destroyed as it arrives, so it never shows after a close.
void CourtUpgradePanel3DController::ReleaseModels() {
    // Pairs of pointers, so the loop changes the members themselves and not copies.
    for (auto [handle, arrival] : {std::pair{&handle1, &arrival1_}, std::pair{&handle2, &arrival2_}}) {
        if (!*handle) continue;
        // Withdrawn before the release: otherwise a late Arrived could scale a dropped model or
        // start loading the second one.
        if (*arrival) (*handle)->RemoveCompleted(*arrival);
        *arrival = 0;
        if (catalogue_) catalogue_->Release(*handle);
        handle->reset();
    }
    secondAddress_.clear();
}

engine::GameObject* CourtUpgradePanel3DController::First() const { return handle1 && handle1->IsValid() ? handle1->instance() : nullptr; }
engine::GameObject* CourtUpgradePanel3DController::Second() const { return handle2 && handle2->IsValid() ? handle2->instance() : nullptr; }
// An empty handle counts as not loading, so the answer is false before staging and after a
// release.
bool CourtUpgradePanel3DController::IsLoading() const {
    return (handle1 && !handle1->IsDone()) || (handle2 && !handle2->IsDone());
}

CourtUpgradePanel3DController& BuildCourtUpgradeStage(engine::Scene& scene, engine::GameObject& owner) {
    auto& controller = owner.AddComponent<CourtUpgradePanel3DController>();
    engine::GameObject& stage = scene.CreateGameObject("CourtUpgradeStage");
    stage.localPosition = kStage;
    controller.firstSpawnPosition = &scene.CreateGameObject("FirstSpawnPosition", &stage);
    controller.secondSpawnPosition = &scene.CreateGameObject("SecondSpawnPosition", &stage);
    // Ahead of the spots and a little above, looking back and down at them.
    engine::GameObject& eye = scene.CreateGameObject("StageCamera", &stage);
    eye.localPosition = {0, 2.6f, 6};
    // The half turn makes the camera face -z, towards the spots. Tilted 18 degrees down from
    // height 2.6 and 6 away, its centre line passes about 2.6 - 1.95 = 0.65 above them.
    eye.localRotation = engine::Quaternion::Euler(18, 180, 0);
    auto& view = eye.AddComponent<engine::camera::Camera>();
    view.lens.fieldOfView = 30;
    // Points at the controller's own member, so the controller must stay in place while this
    // camera draws.
    view.targetTexture = &controller.renderTexture;
    // Starts hidden; SetActive(true) shows the stage and creates the texture.
    stage.SetActive(false);
    controller.stage = &stage;
    controller.camera = &view;
    return controller;
}
