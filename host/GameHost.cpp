#include "host/GameHost.h"

#include "host/GameManager.h"
#include "host/GameSceneBuilder.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/bootstrap/UnbiasedClockAnchorStore.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/ShippedContent.h"
#include "core/save/SaveFlusher.h"
#include "court/scene/AllMapsManager.h"
#include "court/scene/CourtComponents.h"
#include "court/scene/CourtUpgradePanel3DController.h"
#include "court/input/CourtInput.h"
#include "court/camera/GameCamerasBuilder.h"
#include "court/scene/Booster3DManager.h"
#include "court/scene/MapUpgradeMaterialUpdater.h"
#include "court/scene/MapVisualManager.h"
#include "court/figures/CourtPlayerPresence.h"
#include "court/scene/ObjectPools.h"
#include "court/scene/RenderTextureManager.h"
#include "court/audio/AudioPlayer_SO.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/services/LocalCloudServices.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/tween/TweenRunner.h"
#include "ui/shell/QueueManager.h"
#include "ui/shell/hud/AsyncImageSpriteSetter.h"
#include "ui/shell/hud/FameBadgeModels.h"

GameHost::GameHost(const PlatformServices& services, engine::Loop::RealtimeSource realtime,
                   std::optional<engine::input::InputScript> script)
    : services_(services), content_(ShippedContent::AssetsRoot()), loop_(scene_, std::move(realtime)) {
    // A script that asks for a value the game does not name fails before anything is installed.
    if (script) {
        engine::input::ScriptValues values{{"cash", [] { return CurrencyManager_SO::Instance().TotalCashAmount(); }},
                                           {"gold", [] { return CurrencyManager_SO::Instance().TotalGoldAmount(); }}};
        scriptUi_ = std::make_unique<engine::input::ScriptedUiDriver>(*script, scene_, uiEvents_, std::move(values));
    }
    services_.audio = &audio_;
    UnbiasedClockAnchorStore::RestoreAndKeep(*services_.store, *services_.unbiasedClock);
    // Flushing the anchor at once finds a store that cannot be written now, not at the first save.
    SaveFlusher::Flush(*services_.store);
    RegisterCourtComponents(components_, content_);
    FameBadgeModels::RegisterComponents(components_);

    // 1. Input: outside services answer at the start of a frame, never inside the call that asked;
    // the asset catalogue's answers (the constructor hooked them) come next; then the pointers,
    // scripted or from the window, go to the UI first and then to the gesture recognisers; a
    // script's presses and checks come before them.
    loop_.OnInput([this] {
        services_.remoteConfig->Poll();
        if (services_.cloud) services_.cloud->Poll();
    });
    if (script) {
        script_ = std::make_unique<engine::input::ScriptedInputFeed>(std::move(*script), inputFeed_);
        script_->Attach(loop_);
        scriptUi_->Attach(loop_);
    }
    input_.RouteToUi(&uiEvents_);
    input_.picker().SetRaycast([this](engine::Vector2 point) { return PickAt(point); });
    input_.Attach(loop_);
    // 2. Physics steps over the game scene and the court scenes loaded into it.
    physics_.StepWith(loop_);
    // 4. Animators, then tweens, then the camera brain, which follows what the tweens moved.
    engine::anim::AnimationRunner::Default().Attach(loop_);
    engine::tween::TweenRunner::Default().Attach(loop_);
    engine::camera::CameraBrain::Attach(loop_);
    audio_.AttachTo(loop_);
    soundPool_ = std::make_unique<engine::SoundPool>(audio_, scene_, soundRandom_);
    AudioPlayer_SO::Instance().Connect(audio_, *soundPool_);
    // 5. Layout.
    layout_.Attach(loop_);

    // The game scene, then its court play handed the host's loaders, input and sound.
    gameManager_ = &GameSceneBuilder::Build(scene_);
    auto* references = gameManager_->gameObject().GetComponent<ReferenceManager>();
    references->AllMapsManager().SetSceneLoading(catalogue_, sceneManager_);
    gameManager_->gameObject().GetComponent<CourtPlayerPresence>()->SetAssetCatalogue(&catalogue_);
    references->MapVisualManager().SetAssetCatalogue(&catalogue_);
    references->Booster3DManager().SetAssetCatalogue(&catalogue_);
    references->RenderTextureManager().SetAssetCatalogue(&catalogue_);
    references->CourtUpgradePanel3DController().SetAssetCatalogue(&catalogue_);
    AsyncImageSpriteSetter::SetSharedCatalogue(&catalogue_); // the pictures of the screens
    MapUpgradeMaterialUpdater::UseCatalogue(&catalogue_);
    ConnectCourtInput(*references, input_);
    GameCamerasBuilder::Build(gameManager_->gameObject(), audio_, references->CameraManager());
    QueueManager* queue = &references->QueueManager();
    // The device back key reaches the panel queue in the frame it was released.
    loop_.OnInput([this, queue] {
        if (input_.backKeyReleased()) queue->NoticeBackKeyReleased();
    });
}

GameHost::~GameHost() {
    if (AsyncImageSpriteSetter::SharedCatalogue() == &catalogue_) AsyncImageSpriteSetter::SetSharedCatalogue(nullptr);
    MapUpgradeMaterialUpdater::UseCatalogue(nullptr);
    AudioPlayer_SO::Instance().Disconnect();
    soundPool_.reset();
}

engine::GameObject* GameHost::PickAt(engine::Vector2 screenPosition) {
    const engine::camera::Camera* camera = engine::camera::Camera::Main(scene_);
    if (!camera) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay(screenPosition);
    engine::RaycastHit hit;
    if (!physics_.Raycast(ray.origin, ray.direction, camera->lens.farClipPlane, hit) || !hit.collider) return nullptr;
    return &hit.collider->gameObject();
}

void GameHost::RunFrame(float unscaledDeltaTime) { loop_.RunFrame(unscaledDeltaTime); }

void GameHost::SetPaused(bool paused) { loop_.SendApplicationPause(paused); }

void GameHost::Quit() { loop_.SendApplicationQuit(); }
