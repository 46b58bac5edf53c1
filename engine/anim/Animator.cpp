#include "engine/anim/Animator.h"

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine::anim {

namespace {
// Enough for any authored chain within one frame; a graph whose exit times chase each other in a
// circle stops here instead of spinning.
constexpr int kMaxSwitchesPerAdvance = 16;
} // namespace

bool Animator::Guard::Broken() const {
    const Animator* a = self.Get();
    return !a || a->revision_ != revision || !a->isActiveAndEnabled();
}

Animator::Animator(std::shared_ptr<const AnimatorGraph> graph, AnimationRunner& runner)
    : graph_(std::move(graph)), runner_(runner) {
    if (!graph_) throw std::invalid_argument("an animator needs a graph");
    triggers_.assign(graph_->triggers().size(), 0);
    current_.state = graph_->defaultState();
}

Animator::~Animator() { runner_.Remove(*this); }

void Animator::OnEnable() { runner_.Add(*this); }
void Animator::OnDisable() { runner_.Remove(*this); }

void Animator::ReportUnknownTrigger(std::string_view name) const {
    Log::Warning("animator on \"" + gameObject().name() + "\" (graph \"" + graph_->name() + "\") has no trigger " +
                 std::string(name));
}

void Animator::SetTrigger(std::string_view name) {
    const int i = graph_->TriggerIndex(name);
    if (i < 0) return ReportUnknownTrigger("\"" + std::string(name) + "\"");
    triggers_[static_cast<std::size_t>(i)] = 1;
}

void Animator::SetTrigger(std::int32_t hash) {
    const int i = graph_->TriggerIndexOfHash(hash);
    if (i < 0) return ReportUnknownTrigger("with the hash " + std::to_string(hash));
    triggers_[static_cast<std::size_t>(i)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    const int i = graph_->TriggerIndex(name);
    if (i < 0) return ReportUnknownTrigger("\"" + std::string(name) + "\"");
    triggers_[static_cast<std::size_t>(i)] = 0;
}

void Animator::ResetTrigger(std::int32_t hash) {
    const int i = graph_->TriggerIndexOfHash(hash);
    if (i < 0) return ReportUnknownTrigger("with the hash " + std::to_string(hash));
    triggers_[static_cast<std::size_t>(i)] = 0;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const int i = graph_->TriggerIndex(name);
    return i >= 0 && triggers_[static_cast<std::size_t>(i)];
}

float Animator::normalizedTime() const {
    return static_cast<float>(current_.time / static_cast<double>(currentState().length));
}

void Animator::ResetToDefault() {
    std::fill(triggers_.begin(), triggers_.end(), char{0});
    Play(graph_->state(graph_->defaultState()).name);
}

void Animator::Play(std::string_view state) {
    const int target = graph_->StateIndex(state);
    if (target < 0) {
        Log::Error("animator on \"" + gameObject().name() + "\" (graph \"" + graph_->name() + "\") has no state \"" +
                   std::string(state) + "\"");
        return;
    }
    ++revision_; // whatever was playing in a callback stops here
    const Guard guard{this, revision_};
    const int left = current_.state;
    const std::optional<Playing> fading = next_;
    const bool wasEntered = entered_;
    entered_ = true;
    current_ = Playing{target};
    next_.reset();
    if (wasEntered) {
        if (fading && !Notify(onStateExit, fading->state, guard)) return;
        if (!Notify(onStateExit, left, guard)) return;
    }
    Notify(onStateEnter, target, guard);
}

void Animator::AdvanceFrame(float scaledDeltaTime, float unscaledDeltaTime) {
    Advance(updateTime_ == UpdateTime::Unscaled ? unscaledDeltaTime : scaledDeltaTime);
}

bool Animator::Notify(Event<void(const AnimatorState&)>& notice, int state, const Guard& guard) {
    notice.Raise(graph_->state(state));
    return !guard.Broken();
}

bool Animator::EnsureEntered(const Guard& guard) {
    if (entered_) return true;
    entered_ = true;
    return Notify(onStateEnter, current_.state, guard);
}

bool Animator::Ready(const StateTransition& t, const Playing& p) const {
    if (t.trigger >= 0 && !triggers_[static_cast<std::size_t>(t.trigger)]) return false;
    if (!t.hasExitTime()) return true;
    return p.time >= static_cast<double>(t.exitTime) * graph_->state(p.state).length;
}

const StateTransition* Animator::ReadyTransition() const {
    for (const StateTransition& t : graph_->anyStateTransitions())
        if (Ready(t, current_)) return &t;
    for (const StateTransition& t : currentState().transitions)
        if (Ready(t, current_)) return &t;
    return nullptr;
}

bool Animator::Begin(const StateTransition& t, const Guard& guard) {
    if (t.trigger >= 0) triggers_[static_cast<std::size_t>(t.trigger)] = 0;
    if (t.duration > 0) {
        next_ = Playing{t.target};
        fadeDuration_ = t.duration;
        fadeElapsed_ = 0;
        return Notify(onStateEnter, t.target, guard);
    }
    const int left = current_.state;
    current_ = Playing{t.target};
    return Notify(onStateExit, left, guard) && Notify(onStateEnter, t.target, guard);
}

bool Animator::FinishCrossFade(const Guard& guard) {
    const int left = current_.state;
    current_ = *next_;
    next_.reset();
    return Notify(onStateExit, left, guard);
}

bool Animator::Fire(const Playing& p, const ClipEvent& event, const Guard& guard) {
    const AnimatorState& state = graph_->state(p.state);
    if (AnimationEventReceiver::Dispatch(gameObject(), event.operation) == 0 && guard.self)
        Log::Error("animator on \"" + gameObject().name() + "\" (graph \"" + graph_->name() + "\"): the event \"" +
                   event.operation + "\" of state \"" + state.name + "\" has no receiver on the object");
    return !guard.Broken();
}

bool Animator::RunTo(Playing& p, double target, bool inclusive, const Guard& guard) {
    const AnimatorState& state = graph_->state(p.state);
    const double length = state.length;
    for (;;) {
        if (!state.loop && p.pass > 0) { // a finished clip holds its last pose and fires nothing more
            p.time = std::max(p.time, target);
            return true;
        }
        const double passStart = p.pass * length;
        const bool completes = target >= passStart + length;
        const double local = (completes ? length : target - passStart);
        const bool includeLimit = completes || inclusive;
        while (p.nextEvent < state.events.size()) {
            const ClipEvent& event = state.events[p.nextEvent];
            if (includeLimit ? event.time > local : event.time >= local) break;
            p.time = std::max(p.time, passStart + event.time);
            ++p.nextEvent;
            if (!Fire(p, event, guard)) return false;
        }
        if (!completes) {
            p.time = std::max(p.time, target);
            return true;
        }
        ++p.pass;
        p.nextEvent = 0;
        p.time = std::max(p.time, passStart + length);
        if (state.loop && target == p.time) return true;
    }
}

bool Animator::Run(Playing& p, float animatorSeconds, const Guard& guard) {
    const double clipSeconds = static_cast<double>(animatorSeconds) * graph_->state(p.state).speed;
    if (clipSeconds <= 0) return true;
    return RunTo(p, p.time + clipSeconds, false, guard);
}

void Animator::Advance(float seconds) {
    const Guard guard{this, revision_};
    if (!EnsureEntered(guard)) return;
    float remaining = std::max(seconds, 0.0f) * speed_;
    for (int switches = 0; switches < kMaxSwitchesPerAdvance; ++switches) {
        if (next_) {
            const float left = fadeDuration_ - fadeElapsed_;
            const bool finishes = remaining >= left;
            const float step = finishes ? left : remaining;
            if (!Run(current_, step, guard) || !Run(*next_, step, guard)) return;
            if (!finishes) {
                fadeElapsed_ += step;
                return;
            }
            remaining -= step;
            if (!FinishCrossFade(guard)) return;
            continue;
        }
        if (const StateTransition* t = ReadyTransition()) {
            if (!Begin(*t, guard)) return;
            continue;
        }
        // The nearest exit time this step reaches, if any: play up to it, then leave.
        const AnimatorState& state = currentState();
        const double clipStep = static_cast<double>(remaining) * state.speed;
        const StateTransition* exit = nullptr;
        double exitAt = 0;
        for (const StateTransition& t : state.transitions) {
            if (!t.hasExitTime() || (t.trigger >= 0 && !triggers_[static_cast<std::size_t>(t.trigger)])) continue;
            const double at = static_cast<double>(t.exitTime) * state.length;
            if (at <= current_.time + clipStep && (!exit || at < exitAt)) {
                exit = &t;
                exitAt = at;
            }
        }
        if (!exit) {
            Run(current_, remaining, guard);
            return;
        }
        const double used = exitAt - current_.time;
        if (!RunTo(current_, exitAt, true, guard)) return;
        remaining = state.speed > 0 ? std::max(0.0f, remaining - static_cast<float>(used / state.speed)) : 0;
        if (!Begin(*exit, guard)) return;
    }
}

} // namespace engine::anim
