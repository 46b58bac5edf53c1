#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::anim {

// The key of a trigger name, so that callers can hash a name once and set it cheaply every time.
std::int32_t TriggerHash(std::string_view name);

// A named operation that a clip calls at a time of its pass, in clip seconds.
struct ClipEvent {
    float time = 0;
    std::string operation;
};

// A way out of a state. It fires when its trigger is set (consuming it), when the state's
// normalised time reaches exitTime, or, with both, when the trigger is set once exitTime has been
// reached. duration > 0 cross-fades over that many seconds of animator time.
struct StateTransition {
    static constexpr float kNoExitTime = -1;

    int target = 0;    // state index
    int trigger = -1;  // trigger index, or -1
    float exitTime = kNoExitTime;
    float duration = 0;

    bool hasExitTime() const { return exitTime >= 0; }
};

struct AnimatorState {
    std::string name;
    float length = 1; // seconds of one pass of the clip at speed 1
    float speed = 1;
    bool loop = false;
    std::vector<ClipEvent> events; // by time
    std::vector<StateTransition> transitions; // in the order they are tried
};

// An animator's state machine as authored in assets/anim/<name>.json: its triggers, its states
// with clip lengths and events, and the transitions between them. Shared, never changed once read.
//   { "defaultState": "Idle",                 (the first state unless given)
//     "triggers": ["Shoot"],
//     "states": [ { "name": "Idle", "length": 2, "loop": true, "speed": 1,
//                   "events": [ {"time": 0, "operation": "OnIdleStarted"} ],
//                   "transitions": [ {"to": "Shoot", "trigger": "Shoot", "duration": 0.1} ] },
//                 { "name": "Shoot", "length": 1,
//                   "transitions": [ {"to": "Idle", "exitTime": 1} ] } ],
//     "anyState": [ {"to": "Shoot", "trigger": "Shoot"} ] }
// Event times are clip seconds within a pass; exit times count passes since the state began.
class AnimatorGraph {
public:
    // Reads and checks a graph document; errors name the file and the field (AssetError).
    static std::shared_ptr<const AnimatorGraph> FromJson(const nlohmann::json& document, std::string name);
    // The graph asset anim/<name> of the default resource loader.
    static std::shared_ptr<const AnimatorGraph> Load(std::string_view name);

    const std::string& name() const { return name_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const AnimatorState& state(int index) const { return states_[static_cast<std::size_t>(index)]; }
    int defaultState() const { return defaultState_; }
    // Tried before the current state's own transitions, whatever the current state is.
    const std::vector<StateTransition>& anyStateTransitions() const { return anyState_; }

    const std::vector<std::string>& triggers() const { return triggers_; }
    int StateIndex(std::string_view name) const;
    int TriggerIndex(std::string_view name) const;
    int TriggerIndexOfHash(std::int32_t hash) const;

private:
    std::string name_;
    std::vector<AnimatorState> states_;
    std::vector<StateTransition> anyState_;
    std::vector<std::string> triggers_;
    std::vector<std::int32_t> triggerHashes_;
    int defaultState_ = 0;
};

} // namespace engine::anim
