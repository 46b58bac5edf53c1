#pragma once

#include "core/events/HubArguments.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"

namespace engine {
class Canvas;
class Image;
} // namespace engine

// The scrolling background behind the full reward and player screens. It answers the show and close
// requests of those screens: a show picks the material of its type (only when the type changed) and
// tints it. Its own canvas stands for the background's camera: both are off between a close and the
// next show.
class ScrollingBackgroundSetter : public engine::Component {
public:
    engine::Handle<engine::Canvas> _camera;
    engine::Handle<engine::Image> _renderer;

    void Init();
    void OnDisable() override;

    ScrollingBackgroundType LastType() const { return lastScrollingBackgroundType; }

private:
    void OnShow(engine::Color color, ScrollingBackgroundType type);
    void OnClose();
    void SetShown(bool shown);

    ScrollingBackgroundType lastScrollingBackgroundType = ScrollingBackgroundType::NA;
    engine::Subscriptions subscriptions_;
};
