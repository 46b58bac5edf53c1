/*
 * Plays a timeline by moving a clock forward, firing the signals it passes and then switching
 * objects to match the new time. Play resolves the track bindings into per-track vectors that run
 * parallel to the asset's track lists, and Advance, FireSignals, Evaluate and Stop index them by
 * track. Switching an object or sending a signal can run code that stops, restarts, disables or
 * destroys the director. Play and Stop therefore raise revision_, and running methods compare it
 * through a Guard after such calls before they touch members again.
 */
#include "engine/anim/PlayableDirector.h"

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::anim {

// The handle is checked first because the director may be destroyed, in which case revision_ must
// not be read. A changed revision means that Play or Stop ran after the guard was made.
bool PlayableDirector::Guard::Broken() const {
    const PlayableDirector* d = self.Get();
    return !d || d->revision_ != revision || !d->isActiveAndEnabled();
}

PlayableDirector::PlayableDirector(std::shared_ptr<const TimelineAsset> asset, AnimationRunner& runner)
    : asset_(std::move(asset)), runner_(runner) {}

// The runner was handed a reference to this object, so it must be taken off before the object goes
// away.
PlayableDirector::~PlayableDirector() { runner_.Remove(*this); }

void PlayableDirector::OnEnable() { runner_.Add(*this); }
// Only the runner's calls end here. playing_, time_ and the signal positions stay, so enabling the
// director again carries on from the same point.
void PlayableDirector::OnDisable() { runner_.Remove(*this); }

void PlayableDirector::SetAsset(std::shared_ptr<const TimelineAsset> asset) {
    // Stop needs the old asset, whose tracks say how to leave the objects, so it runs before the
    // replacement.
    Stop();
    asset_ = std::move(asset);
}

// A second call for the same track replaces its object. Play copies the bindings into its target
// vectors, which is why a running timeline does not notice the change.
void PlayableDirector::Bind(std::string_view track, GameObject* object) {
    for (auto& [name, bound] : bindings_)
        if (name == track) {
            bound = object;
            return;
        }
    bindings_.emplace_back(std::string(track), object);
}

GameObject* PlayableDirector::Binding(std::string_view track) const {
    for (const auto& [name, bound] : bindings_)
        if (name == track) return bound.Get();
    return nullptr;
}

void PlayableDirector::Play() {
    if (playing_) return;
    if (!asset_) {
        Log::Error("director on \"" + gameObject().name() + "\" has no timeline to play");
        return;
    }
    // Guards still held by callers further up the stack break now, so an interrupted Advance does
    // not carry on with the new run's state.
    ++revision_;
    const Guard guard{this, revision_};
    activationTargets_.clear();
    for (const ActivationTrack& track : asset_->activationTracks()) {
        GameObject* object = Binding(track.name);
        if (!object)
            Log::Warning("timeline \"" + asset_->name() + "\": the activation track \"" + track.name +
                         "\" has no object bound to it");
        // An entry is added even without an object, so that index i stays the index of the track.
        // The active flag is taken now, before Evaluate switches anything, because Revert needs
        // the earlier state.
        activationTargets_.push_back({object, object && object->activeSelf()});
    }
    signalTargets_.clear();
    for (const SignalTrack& track : asset_->signalTracks()) {
        GameObject* object = Binding(track.name);
        signalTargets_.emplace_back(object ? object : &gameObject());
    }
    nextSignal_.assign(asset_->signalTracks().size(), 0);
    time_ = 0;
    held_ = false;
    playing_ = true;
    // This comes last because its callbacks may call back into the director and need the new run
    // fully set up. Only activation is applied; signals at time 0 fire in the first Advance that
    // moves time.
    Evaluate(0, guard);
}

void PlayableDirector::Stop() {
    if (!playing_) return;
    ++revision_;
    const Guard guard{this, revision_};
    const auto asset = asset_; // a callback below may change the asset
    // Cleared before any callback, so that a nested Stop returns at once and a nested Play can
    // start a new run.
    playing_ = false;
    time_ = 0;
    const auto& tracks = asset->activationTracks();
    for (std::size_t i = 0; i < tracks.size() && i < activationTargets_.size(); ++i) {
        GameObject* object = activationTargets_[i].object.Get();
        if (!object) continue;
        switch (tracks[i].after) {
        case AfterPlayback::Revert: object->SetActive(activationTargets_[i].activeBefore); break;
        case AfterPlayback::Active: object->SetActive(true); break;
        case AfterPlayback::Inactive: object->SetActive(false); break;
        case AfterPlayback::LeaveAsIs: break;
        }
        // Guard::Broken would be too strict here: it also reports a disabled director, and a
        // director that was disabled must still restore its remaining objects. When this returns
        // early, onStopped is not raised for this stop.
        if (!guard.self || revision_ != guard.revision) return; // destroyed or played again meanwhile
    }
    onStopped.Raise(*this);
}

void PlayableDirector::AdvanceFrame(float scaledDeltaTime, float unscaledDeltaTime) {
    Advance(updateTime_ == UpdateTime::Unscaled ? unscaledDeltaTime : scaledDeltaTime);
}

// Merges the tracks by repeatedly picking the earliest pending signal, with ties going to the
// track listed first. With A at 1 and 3, B at 1 and 2, and an exclusive limit of 3, it fires A1,
// B1 and B2 and leaves A3 pending. Returns false when a callback broke the guard, and the caller
// must then stop too.
bool PlayableDirector::FireSignals(double limit, bool inclusive, const Guard& guard) {
    const auto& tracks = asset_->signalTracks();
    for (;;) {
        std::size_t earliest = tracks.size();
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            if (nextSignal_[i] >= tracks[i].signals.size()) continue;
            const double t = tracks[i].signals[nextSignal_[i]].time;
            if (inclusive ? t > limit : t >= limit) continue;
            if (earliest == tracks.size() || t < tracks[earliest].signals[nextSignal_[earliest]].time) earliest = i;
        }
        if (earliest == tracks.size()) return true;
        // The position moves on before the call, so a nested Advance cannot fire this signal
        // again. A signal whose target is gone is used up as well.
        const Signal& signal = tracks[earliest].signals[nextSignal_[earliest]++];
        GameObject* target = signalTargets_[earliest].Get();
        if (!target) continue; // its object is gone
        if (AnimationEventReceiver::Dispatch(*target, signal.operation) == 0 && signalTargets_[earliest])
            Log::Error("timeline \"" + asset_->name() + "\": the signal \"" + signal.operation + "\" of track \"" +
                       tracks[earliest].name + "\" has no receiver on \"" + target->name() + "\"");
        if (guard.Broken()) return false;
    }
}

bool PlayableDirector::Evaluate(double t, const Guard& guard) {
    const auto& tracks = asset_->activationTracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        GameObject* object = activationTargets_[i].object.Get();
        if (!object) continue;
        bool active = false;
        // Ranges leave out their end, so clips 0 to 1 and 1 to 2 keep the object on at time 1
        // without a gap.
        for (const TimeRange& clip : tracks[i].clips) active = active || clip.Contains(t);
        // Objects already in the right state are left alone, so SetActive runs only on a change.
        if (object->activeSelf() == active) continue;
        object->SetActive(active);
        if (guard.Broken()) return false;
    }
    return true;
}

// Steps through every end of the timeline that the frame passes. In a loop of 4 seconds at time
// 3.5, a step of 1 gives target 4.5: the signals up to and including 4 fire, target becomes 0.5,
// and those before 0.5 follow. Activation is evaluated only for the final time, so a clip skipped
// entirely is not switched on.
void PlayableDirector::Advance(float seconds) {
    if (!playing_ || held_ || seconds <= 0 || speed_ <= 0) return;
    const Guard guard{this, revision_};
    const double duration = asset_->duration();
    double target = time_ + static_cast<double>(seconds) * speed_;
    while (target >= duration) {
        if (!FireSignals(duration, true, guard)) return;
        switch (asset_->wrap()) {
        case TimelineWrap::None:
            Stop();
            return;
        case TimelineWrap::Hold:
            // Both are set before Evaluate because its callbacks may look at or stop the director.
            // playing_ stays true, so Play does nothing after a hold until Stop has been called.
            time_ = duration;
            held_ = true;
            Evaluate(duration, guard);
            return;
        case TimelineWrap::Loop:
            target -= duration;
            time_ = 0;
            nextSignal_.assign(nextSignal_.size(), 0);
            break;
        }
    }
    // A signal exactly at target waits for the next step. Its position has not moved, so it is
    // neither lost nor fired twice.
    if (!FireSignals(target, false, guard)) return;
    time_ = target;
    Evaluate(time_, guard);
}

} // namespace engine::anim
