#include "ui/shell/MapTransitionPanel.h"

#include "ui/shell/PanelAnimator.h"
#include "core/events/EventManager.h"
#include "core/text/VDebug.h"

namespace {

PanelAnimator* AnimatorOf(const engine::Handle<engine::Component>& handle) {
    return dynamic_cast<PanelAnimator*>(handle.Get());
}

} // namespace

void MapTransitionPanel::Init() {
    subscriptions_.Add(EventManager::OnChangeMap, this, &MapTransitionPanel::EventManager_OnChangeMap);
    subscriptions_.Add(EventManager::OnCourtSceneFullyLoaded, this, &MapTransitionPanel::SceneManager_sceneLoaded);
    if (PanelAnimator* fade = AnimatorOf(animator); fade && clipListener_ == 0)
        clipListener_ = fade->onClipEvent.AddListener([this](const std::string& event) { OnClipEvent(event); });
}

void MapTransitionPanel::OnDisable() {
    subscriptions_.Clear();
    if (PanelAnimator* fade = AnimatorOf(animator)) fade->onClipEvent.RemoveListener(clipListener_);
    clipListener_ = 0;
}

// A second change while one is under way would load a third court under the cover or cut the
// running fade short, so it is refused until the cover has gone.
void MapTransitionPanel::EventManager_OnChangeMap(int id) {
    if (IsOpen) {
        VDebug::LogWarning("Court change refused: a court transition is running");
        return;
    }
    mapId = id;
    OpenPanel();
}

void MapTransitionPanel::OpenPanel() {
    Panel_Base::OpenPanel();
    if (PanelAnimator* fade = AnimatorOf(animator)) fade->SetTrigger("FadeIn");
}

void MapTransitionPanel::OnClipEvent(const std::string& event) {
    if (event == "OnLoadOtherMapEvent")
        OnLoadOtherMapEvent();
    else if (event == "OnAnimationCompletedEvent")
        OnAnimationCompletedEvent();
}

void MapTransitionPanel::OnLoadOtherMapEvent() { EventManager::LoadMap(mapId); }

void MapTransitionPanel::SceneManager_sceneLoaded(int) {
    if (!IsOpen) return;
    StartRoutine(FadeOutAtEndOfFrame());
}

engine::Routine MapTransitionPanel::FadeOutAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    if (PanelAnimator* fade = AnimatorOf(animator)) fade->SetTrigger("FadeOut");
}

void MapTransitionPanel::OnAnimationCompletedEvent() { ClosePanel(); }
