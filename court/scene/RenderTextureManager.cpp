/*
 * Answers view requests from the event hub by loading one model at a time and standing it before
 * the view camera. Each request first clears what an earlier one left, then frames the camera and
 * starts an asynchronous load, which Arrived completes by creating the textures and placing the
 * model. instantiatedHandle follows the newest load and goHandle the model that has arrived, so
 * clearing up takes two calls, one for each. Requests are heard only after Init, and loading needs
 * a catalogue to be set.
 */
#include "court/scene/RenderTextureManager.h"

#include "core/data/Card_Currency_SO.h"
#include "core/events/EventManager.h"
#include "court/scene/FameBadgeModel.h"
#include "court/scene/PlayerRenderTextureController.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/CallTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void RenderTextureManager::Init() {
    engine::CallTrace::Mark("RenderTextureManager::Init");
    subscriptions_.Add(EventManager::OnEnablePlayerRenderTexture, this, &RenderTextureManager::EnablePlayer);
    subscriptions_.Add(EventManager::OnEnableBoosterRenderTexture, this, &RenderTextureManager::EnableBooster);
    subscriptions_.Add(EventManager::OnEnableCurrencyRenderTexture, this, &RenderTextureManager::EnableCurrency);
    subscriptions_.Add(EventManager::OnEnableBadgeRenderTexture, this, &RenderTextureManager::EnableBadge);
    subscriptions_.Add(EventManager::OnEnableTheManagerRenderTexture, this, &RenderTextureManager::EnableTheManager);
    for (auto* disable : {&EventManager::OnDisablePlayerRenderTexture, &EventManager::OnDisableBoosterRenderTexture,
                          &EventManager::OnDisableCurrencyRenderTexture, &EventManager::OnDisableBadgeRenderTexture,
                          &EventManager::OnDisableTheManagerRenderTexture})
        subscriptions_.Add(*disable, this, [this] { DisableRenderTexture(); });
    // SetCameraState builds this too, for a framing asked for before Init. Whichever comes first
    // copies the animator handle, so cameraStateAnimator must be set by then; a later change to it
    // is not picked up.
    if (!cameraStateManager) cameraStateManager.emplace(cameraStateAnimator);
    if (engine::camera::Camera* view = camera.Get()) view->targetTexture = &renderTextureCard;
}

void RenderTextureManager::OnDisable() { subscriptions_.Clear(); }

void RenderTextureManager::EnablePlayer(std::string playerName, RenderTextureCameraState cameraState,
                                        PlayerRenderTextureAnimationType animationType, bool enableShadow) {
    // Stored before the load starts, because Arrived reads both when the model comes in.
    enablePlayerRenderTextureShadow = enableShadow;
    playerRenderTextureAnimationType = animationType;
    EnableRenderTexture(cameraState);
    Instantiate(PlayerAddress(playerName), Arrival::Player);
}

void RenderTextureManager::EnableBooster(std::string boosterName, RenderTextureCameraState cameraState) {
    EnableRenderTexture(cameraState);
    Instantiate(BoosterAddress(boosterName), Arrival::Standard);
}

void RenderTextureManager::EnableCurrency(Card_Currency_SO* currency, RenderTextureCameraState cameraState) {
    EnableRenderTexture(cameraState);
    // With no currency the earlier view is still taken down, and the stage is shown empty.
    if (currency) Instantiate(currency->RenderTextureTemplate(), Arrival::Standard);
}

void RenderTextureManager::EnableBadge(std::string badge) {
    EnableRenderTexture(RenderTextureCameraState::HalfBody);
    // Made on the spot, since the badge is never moved after: made anywhere else it stood out of view.
    const engine::GameObject* spot = playerSpawnPosition.Get();
    Instantiate(badge, Arrival::Badge, spot ? spot->WorldPosition() : engine::Vector3{});
}

void RenderTextureManager::EnableTheManager(RenderTextureCameraState cameraState) {
    EnableRenderTexture(cameraState);
    Instantiate(kTheManagerAddress, Arrival::Standard);
}

void RenderTextureManager::EnableRenderTexture(RenderTextureCameraState cameraState) {
    // An unfinished load is cancelled first, then the staged model is dropped. Together they leave
    // nothing of an older request that could still appear.
    RemoveOnSpawnIfNotOpFinished();
    Remove();
    if (engine::GameObject* parent = renderTextureParent.Get()) parent->SetActive(true);
    SetCameraState(cameraState);
}

void RenderTextureManager::SetCameraState(RenderTextureCameraState cameraState) {
    if (!cameraStateManager) cameraStateManager.emplace(cameraStateAnimator);
    cameraStateManager->SetCameraState(cameraState);
}

void RenderTextureManager::Instantiate(const std::string& address, Arrival arrival, engine::Vector3 position) {
    if (!catalogue_) {
        engine::Log::Error("RenderTextureManager: no asset catalogue for " + engine::Log::Excerpt(address));
        return;
    }
    instantiatedHandle = catalogue_->InstantiateAsync(address, nullptr, position);
    // The load can take a while, so the callback reaches the manager through a handle that it
    // checks on arrival, not through a bare this.
    const engine::Handle<RenderTextureManager> self(this);
    // Only compared in the callback, never dereferenced.
    const engine::AssetOperation* mine = instantiatedHandle.get();
    arrivalId_ = instantiatedHandle->AddCompleted([self, mine, arrival](engine::AssetOperation& operation) {
        if (RenderTextureManager* manager = self.Get(); manager && &operation == mine) manager->Arrived(operation, arrival);
    });
}

void RenderTextureManager::Arrived(engine::AssetOperation& operation, Arrival arrival) {
    // The callback has run, and 0 tells RemoveOnSpawnIfNotOpFinished that there is none to take
    // off.
    arrivalId_ = 0;
    engine::GameObject* instance = operation.instance();
    // A failed load leaves the stage empty, since Remove cleared goHandle and obj before the load
    // began.
    if (operation.status() != engine::AsyncStatus::Succeeded || !instance) {
        engine::Log::Warning("no 3D view model at " + engine::Log::Excerpt(operation.address()) + ": " + operation.error());
        return;
    }
    // From here on the model counts as staged, and Remove releases it through goHandle.
    goHandle = instantiatedHandle;
    // Created when a model arrives, not when it is requested. A newer request leaves them in
    // place; DisableRenderTexture releases them.
    CreateTextures();
    obj = instance;
    if (arrival == Arrival::Badge) { // the badge keeps the place it was made at
        FameBadgeModel::Current().Arrived(*instance);
        return;
    }
    const engine::GameObject* spawn = playerSpawnPosition.Get();
    // The pose is read now and applied at the end of the frame. The routine's id is kept so that
    // Remove can stop the placement if the view is replaced before then.
    oneFramePositionRoutine = StartRoutine(PlaceAtEndOfFrame(instance, spawn ? spawn->WorldPosition() : engine::Vector3{},
                                                            spawn ? spawn->WorldRotation() : engine::Quaternion{}));
    if (arrival == Arrival::Player)
        if (auto* controller = instance->GetComponent<PlayerRenderTextureController>())
            controller->Init(enablePlayerRenderTextureShadow, playerRenderTextureAnimationType);
}

engine::Routine RenderTextureManager::PlaceAtEndOfFrame(engine::Handle<engine::GameObject> model, engine::Vector3 position,
                                                        engine::Quaternion rotation) {
    co_await engine::EndOfFrame{};
    // Looked up again after the wait, as the model may have gone in the meantime.
    if (engine::GameObject* placed = model.Get()) {
        placed->SetWorldPosition(position);
        placed->SetWorldRotation(rotation);
    }
    // The routine clears its own id as it ends, so Remove does not try to stop one that has
    // finished.
    oneFramePositionRoutine.reset();
}

void RenderTextureManager::CreateTextures() {
    renderTextureCard.Create();
    renderTexture3dUi.Create();
}

// Cancels a load still in flight; a finished one is left to Remove. The callback is taken off
// before the release, so a cancelled load cannot reach Arrived.
void RenderTextureManager::RemoveOnSpawnIfNotOpFinished() {
    if (!instantiatedHandle || instantiatedHandle->IsDone()) return;
    // Released in flight, the catalogue destroys the model as it arrives: it never shows.
    if (arrivalId_) instantiatedHandle->RemoveCompleted(arrivalId_);
    arrivalId_ = 0;
    if (catalogue_) catalogue_->Release(instantiatedHandle);
    instantiatedHandle.reset();
}

void RenderTextureManager::Remove() {
    // A pending placement is stopped before anything else. Left running, it would clear
    // oneFramePositionRoutine at its end, when that may already hold the id of a newer model's
    // placement.
    if (oneFramePositionRoutine) StopRoutine(*oneFramePositionRoutine);
    oneFramePositionRoutine.reset();
    if (goHandle && goHandle->IsValid() && goHandle->IsDone() && catalogue_) catalogue_->Release(goHandle);
    goHandle.reset();
    obj = nullptr;
}

// Hides the stage, then clears the load and the model, and releases the textures last. With
// nothing loading or staged, the two middle steps find nothing to do.
void RenderTextureManager::DisableRenderTexture() {
    if (engine::GameObject* parent = renderTextureParent.Get()) parent->SetActive(false);
    RemoveOnSpawnIfNotOpFinished();
    Remove();
    ReleaseRenderTexture();
}

void RenderTextureManager::ReleaseRenderTexture() {
    renderTextureCard.Release();
    renderTexture3dUi.Release();
}
