#pragma once

#include "engine/anim/AnimationRunner.h"
#include "engine/anim/AnimatorGraph.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::anim {

// Plays an animator graph on its object. Triggers move it between states; clip events call the
// named operations of the object's AnimationEventReceiver components at their times, once per
// pass of the clip, in time order, even when one long frame steps over several of them; time left
// over when a state ends carries into the next one. While disabled it stands still (the pose
// freezes) and keeps its state and triggers.
class Animator final : public Component, public FrameAdvanced {
public:
    explicit Animator(std::shared_ptr<const AnimatorGraph> graph,
                      AnimationRunner& runner = AnimationRunner::Default());
    ~Animator() override;

    const AnimatorGraph& graph() const { return *graph_; }

    // A trigger stays set until a transition uses it or it is reset. Unknown names are reported.
    void SetTrigger(std::string_view name);
    void SetTrigger(std::int32_t hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(std::int32_t hash);
    bool IsTriggerSet(std::string_view name) const;
    int parameterCount() const { return static_cast<int>(graph_->triggers().size()); }

    // Jumps to the named state from its start, without a cross-fade.
    void Play(std::string_view state);
    // Back to the default state from its start with no trigger set, as when the animator was made.
    void ResetToDefault();

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    UpdateTime updateTime() const { return updateTime_; }
    void SetUpdateTime(UpdateTime time) { updateTime_ = time; }

    const AnimatorState& currentState() const { return graph_->state(current_.state); }
    // Passes played of the current state: 0.5 halfway through the first, 2.25 into the third.
    float normalizedTime() const;
    bool isInTransition() const { return next_.has_value(); }
    // The state being cross-faded to, or null.
    const AnimatorState* nextState() const { return next_ ? &graph_->state(next_->state) : nullptr; }
    // 0 to 1 through the running cross-fade.
    float transitionProgress() const { return next_ ? fadeElapsed_ / fadeDuration_ : 0; }

    // A state began to play (at the start of a cross-fade into it) or stopped playing (at the end
    // of a cross-fade out of it).
    Event<void(const AnimatorState&)> onStateEnter;
    Event<void(const AnimatorState&)> onStateExit;

    // Moves the animator on by seconds of its own time (before its speed).
    void Advance(float seconds);
    void AdvanceFrame(float scaledDeltaTime, float unscaledDeltaTime) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing {
        int state = 0;
        double time = 0; // clip seconds since the state was entered
        int pass = 0;
        std::size_t nextEvent = 0; // the first event of this pass not yet fired
    };
    // Notices whether a callback took the animator's course away: destroyed it, disabled it or
    // made it play another state.
    struct Guard {
        Handle<Animator> self;
        unsigned revision;
        bool Broken() const;
    };

    bool EnsureEntered(const Guard& guard);
    const StateTransition* ReadyTransition() const;
    bool Ready(const StateTransition& t, const Playing& p) const;
    bool Begin(const StateTransition& t, const Guard& guard);
    bool FinishCrossFade(const Guard& guard);
    bool Run(Playing& p, float animatorSeconds, const Guard& guard);
    // Plays p up to clip time `target`; with inclusive, events at exactly `target` fire too.
    bool RunTo(Playing& p, double target, bool inclusive, const Guard& guard);
    bool Fire(const Playing& p, const ClipEvent& event, const Guard& guard);
    bool Notify(Event<void(const AnimatorState&)>& notice, int state, const Guard& guard);
    void ReportUnknownTrigger(std::string_view name) const;

    std::shared_ptr<const AnimatorGraph> graph_;
    AnimationRunner& runner_;
    std::vector<char> triggers_;
    Playing current_;
    std::optional<Playing> next_;
    float fadeDuration_ = 0;
    float fadeElapsed_ = 0;
    float speed_ = 1;
    UpdateTime updateTime_ = UpdateTime::Scaled;
    bool entered_ = false;
    unsigned revision_ = 0;
};

} // namespace engine::anim
