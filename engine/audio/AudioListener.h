#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/core/Component.h"

namespace engine {

// The ears of the scene, at its GameObject's position. The most recently enabled listener is the
// one heard from; a disabled listener stops being it.
class AudioListener : public Component {
public:
    explicit AudioListener(AudioEngine& engine) : link_(engine.link()) {}
    ~AudioListener() override { OnDisable(); }

    Vector3 Position() const;
    bool isCurrent() const { return *link_ && (*link_)->listener_ == this; }

    void OnEnable() override {
        if (*link_) (*link_)->Listen(this);
    }
    void OnDisable() override {
        if (*link_) (*link_)->Unlisten(this);
    }

private:
    AudioEngine::Link link_;
};

} // namespace engine
