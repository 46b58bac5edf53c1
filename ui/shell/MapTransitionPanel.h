#pragma once

#include "ui/shell/Panel_Base.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/ControlEvent.h"

#include <string>

// Covers a court change: it fades in when a change is requested, asks for the new court at the
// moment the fade has covered the screen, and fades out one frame after the new court scene is
// fully loaded. It is opened directly, not through the panel queue.
class MapTransitionPanel : public Panel_Base {
public:
    // The fade animator (a PanelAnimator) with the triggers "FadeIn" and "FadeOut"; its clip
    // events "OnLoadOtherMapEvent" (full cover) and "OnAnimationCompletedEvent" (faded out).
    engine::Handle<engine::Component> animator;
    // The requested court, by its index in court order.
    int mapId = 0;

    void Init();
    void OnDisable() override;

    void OpenPanel() override;
    void OnLoadOtherMapEvent();
    void OnAnimationCompletedEvent();

private:
    void EventManager_OnChangeMap(int id);
    void SceneManager_sceneLoaded(int id);
    void OnClipEvent(const std::string& event);
    engine::Routine FadeOutAtEndOfFrame();

    engine::ControlEvent<const std::string&>::ListenerId clipListener_ = 0;
    engine::Subscriptions subscriptions_;
};
