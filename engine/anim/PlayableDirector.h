#pragma once

#include "engine/anim/AnimationRunner.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::anim {

// Plays a timeline: activation tracks switch their bound objects on during their clips and off
// between them; signal tracks call named operations on their bound object's receivers, once per
// pass, in time order, also when one long frame steps over them. Tracks are bound by name. A
// disabled director stands still.
class PlayableDirector final : public Component, public FrameAdvanced {
public:
    explicit PlayableDirector(std::shared_ptr<const TimelineAsset> asset = {},
                              AnimationRunner& runner = AnimationRunner::Default());
    ~PlayableDirector() override;

    // Stops a running timeline first.
    void SetAsset(std::shared_ptr<const TimelineAsset> asset);
    const TimelineAsset* asset() const { return asset_.get(); }

    // Takes effect at the next Play.
    void Bind(std::string_view track, GameObject* object);
    GameObject* Binding(std::string_view track) const;

    // Starts from time 0; does nothing while it is already playing.
    void Play();
    // Stops and rewinds; activation tracks leave their objects as authored, and onStopped is raised.
    void Stop();
    bool isPlaying() const { return playing_; }
    double time() const { return time_; }

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; } // 0 freezes
    UpdateTime updateTime() const { return updateTime_; }
    void SetUpdateTime(UpdateTime time) { updateTime_ = time; }

    // Raised by Stop and when a timeline that does not wrap reaches its end.
    Event<void(PlayableDirector&)> onStopped;

    // Moves the timeline on by seconds of its own time (before its speed).
    void Advance(float seconds);
    void AdvanceFrame(float scaledDeltaTime, float unscaledDeltaTime) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct ActivationTarget {
        Handle<GameObject> object;
        bool activeBefore = false;
    };
    struct Guard {
        Handle<PlayableDirector> self;
        unsigned revision;
        bool Broken() const;
    };

    // Fires the signals before `limit` (and at it, with inclusive) in time order.
    bool FireSignals(double limit, bool inclusive, const Guard& guard);
    bool Evaluate(double t, const Guard& guard);

    std::shared_ptr<const TimelineAsset> asset_;
    AnimationRunner& runner_;
    std::vector<std::pair<std::string, Handle<GameObject>>> bindings_;
    std::vector<ActivationTarget> activationTargets_;
    std::vector<Handle<GameObject>> signalTargets_;
    std::vector<std::size_t> nextSignal_;
    double time_ = 0;
    float speed_ = 1;
    UpdateTime updateTime_ = UpdateTime::Scaled;
    bool playing_ = false;
    bool held_ = false; // a holding timeline reached its end
    unsigned revision_ = 0;
};

} // namespace engine::anim
