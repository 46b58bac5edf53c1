#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::anim {

// What a timeline does when its time reaches the end.
enum class TimelineWrap {
    None, // stops (the stopped notice)
    Hold, // stays on its last frame, still playing
    Loop, // starts again from 0
};

// The state an activation track leaves its object in when the timeline stops.
enum class AfterPlayback { Revert, Active, Inactive, LeaveAsIs };

// A time range [start, end) in seconds.
struct TimeRange {
    float start = 0;
    float end = 0;
    bool Contains(double t) const { return t >= start && t < end; }
};

// Keeps its bound object active during its clips and inactive between them.
struct ActivationTrack {
    std::string name; // the binding name
    std::vector<TimeRange> clips;
    AfterPlayback after = AfterPlayback::Revert;
};

// A named operation called at a time, on the bound object's AnimationEventReceiver components.
struct Signal {
    float time = 0;
    std::string operation;
};

struct SignalTrack {
    std::string name; // the binding name; unbound, signals go to the director's own object
    std::vector<Signal> signals; // by time
};

// A sequence of tracks played by a PlayableDirector, as authored in assets/timelines/<name>.json:
//   { "duration": 4, "wrap": "none",          (duration: the last clip or signal unless given)
//     "tracks": [ { "name": "WideCamera", "type": "activation", "after": "revert",
//                   "clips": [ {"start": 0, "end": 1.5} ] },
//                 { "name": "Cues", "type": "signal",
//                   "signals": [ {"time": 2, "operation": "Flash"} ] } ] }
class TimelineAsset {
public:
    // Reads and checks a timeline document; errors name the file and the field (AssetError).
    static std::shared_ptr<const TimelineAsset> FromJson(const nlohmann::json& document, std::string name);
    // The timeline asset timelines/<name> of the default resource loader.
    static std::shared_ptr<const TimelineAsset> Load(std::string_view name);

    const std::string& name() const { return name_; }
    // Seconds; the end of the last clip or signal unless authored.
    float duration() const { return duration_; }
    TimelineWrap wrap() const { return wrap_; }
    const std::vector<ActivationTrack>& activationTracks() const { return activation_; }
    const std::vector<SignalTrack>& signalTracks() const { return signals_; }

private:
    std::string name_;
    float duration_ = 0;
    TimelineWrap wrap_ = TimelineWrap::None;
    std::vector<ActivationTrack> activation_;
    std::vector<SignalTrack> signals_;
};

} // namespace engine::anim
