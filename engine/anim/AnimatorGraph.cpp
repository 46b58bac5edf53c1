/*
 * Turns an animator graph's JSON into an immutable set of states, triggers and transitions in
 * which names have been replaced by indices. Reading goes in a fixed order: triggers first, then
 * all state names, then the states themselves, because each transition is resolved against the two
 * name lists as it is read. A failed check ends the reading, so callers get a complete graph or an
 * AssetError. The lookup methods translate names and trigger hashes into the same indices and
 * answer -1 when there is no match.
 */
#include "engine/anim/AnimatorGraph.h"

#include "engine/assets/DataReader.h"
#include "engine/assets/ResourceLoader.h"

#include <algorithm>

namespace engine::anim {

// The multiplication wraps modulo 2^32 on purpose, and the cast to unsigned char keeps bytes above
// 127 from being sign-extended into the upper bits. The signed result may be negative: an empty
// name skips the loop and gives 2166136261 - 2^32 = -2128831035.
std::int32_t TriggerHash(std::string_view name) {
    std::uint32_t hash = 2166136261u; // FNV-1a: stable across runs and builds
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

namespace {

int IndexOf(const std::vector<std::string>& names, std::string_view name) {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// Resolves the names of one transition to indices. Both lists must be complete by now, since a
// name that is still missing from them counts as an error.
StateTransition ReadTransition(const DataReader& r, const std::vector<std::string>& stateNames,
                               const std::vector<std::string>& triggers) {
    StateTransition t;
    const std::string to = r["to"].String();
    t.target = IndexOf(stateNames, to);
    if (t.target < 0) r["to"].Fail("no state is named \"" + to + "\"");
    if (r.Has("trigger")) {
        const std::string trigger = r["trigger"].String();
        t.trigger = IndexOf(triggers, trigger);
        if (t.trigger < 0) r["trigger"].Fail("\"" + trigger + "\" is not one of the graph's triggers");
    }
    // The minimum of 0 keeps an authored exit time apart from kNoExitTime, which is -1. An
    // exitTime of 0 therefore counts as present.
    if (r.Has("exitTime")) t.exitTime = r["exitTime"].Float(0);
    if (r.Has("duration")) t.duration = r["duration"].Float(0);
    // With neither condition the transition could never fire.
    if (t.trigger < 0 && !t.hasExitTime()) r.Fail("a transition needs a trigger, an exit time or both");
    return t;
}

} // namespace

std::shared_ptr<const AnimatorGraph> AnimatorGraph::FromJson(const nlohmann::json& document, std::string name) {
    auto graph = std::make_shared<AnimatorGraph>();
    // The name is copied here because the next line moves it into the reader.
    graph->name_ = name;
    const DataReader root(document, std::move(name));

    const DataReader triggers = root["triggers"];
    for (std::size_t i = 0; i < triggers.Size(); ++i) {
        std::string trigger = triggers.At(i).String();
        if (IndexOf(graph->triggers_, trigger) >= 0) triggers.At(i).Fail("trigger \"" + trigger + "\" is listed twice");
        // The hash and the name are pushed together, so one index fits both vectors.
        // TriggerIndexOfHash relies on this.
        graph->triggerHashes_.push_back(TriggerHash(trigger));
        graph->triggers_.push_back(std::move(trigger));
    }

    const DataReader states = root["states"];
    if (states.Size() == 0) states.Fail("a graph needs at least one state");
    // Names are collected in a pass of their own so that a transition can point to a state further
    // down the list, such as the first state leading to the second.
    std::vector<std::string> stateNames;
    for (std::size_t i = 0; i < states.Size(); ++i) {
        std::string stateName = states.At(i)["name"].String();
        if (IndexOf(stateNames, stateName) >= 0)
            states.At(i)["name"].Fail("state \"" + stateName + "\" is defined twice");
        stateNames.push_back(std::move(stateName));
    }

    for (std::size_t i = 0; i < states.Size(); ++i) {
        const DataReader s = states.At(i);
        AnimatorState state;
        state.name = stateNames[i];
        // The length is read before the events because it is the upper bound of their times: with
        // a length of 2, an event may lie from 0 to 2. Its own minimum keeps it above zero.
        state.length = s["length"].Float(0.001f);
        state.speed = s.Has("speed") ? s["speed"].Float(0) : 1.0f;
        state.loop = s.BoolOr("loop", false);
        if (s.Has("events")) {
            const DataReader events = s["events"];
            for (std::size_t e = 0; e < events.Size(); ++e) {
                ClipEvent event;
                event.time = events.At(e)["time"].Float(0, state.length);
                event.operation = events.At(e)["operation"].String();
                if (event.operation.empty()) events.At(e)["operation"].Fail("an event needs an operation name");
                state.events.push_back(std::move(event));
            }
            // The sort is stable, so events at the same time keep their authored order.
            std::stable_sort(state.events.begin(), state.events.end(),
                             [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
        }
        if (s.Has("transitions")) {
            const DataReader transitions = s["transitions"];
            for (std::size_t t = 0; t < transitions.Size(); ++t)
                state.transitions.push_back(ReadTransition(transitions.At(t), stateNames, graph->triggers_));
        }
        // States are added in the order of stateNames, which makes every transition target a valid
        // index into states_.
        graph->states_.push_back(std::move(state));
    }

    if (root.Has("anyState")) {
        const DataReader any = root["anyState"];
        // ReadTransition accepts an exit time on its own, so the narrower rule for these
        // transitions is checked here.
        for (std::size_t t = 0; t < any.Size(); ++t) {
            StateTransition transition = ReadTransition(any.At(t), stateNames, graph->triggers_);
            // From any state there is no clip whose time could be measured.
            if (transition.hasExitTime() || transition.trigger < 0)
                any.At(t).Fail("a transition from any state needs a trigger and no exit time");
            graph->anyState_.push_back(transition);
        }
    }

    // Without this field defaultState_ stays 0, which is a valid index because an empty state list
    // was refused above.
    if (root.Has("defaultState")) {
        const std::string initial = root["defaultState"].String();
        graph->defaultState_ = IndexOf(stateNames, initial);
        if (graph->defaultState_ < 0) root["defaultState"].Fail("no state is named \"" + initial + "\"");
    }
    return graph;
}

std::shared_ptr<const AnimatorGraph> AnimatorGraph::Load(std::string_view name) {
    const std::string resource = "anim/" + std::string(name);
    // The resource path also becomes the graph's name, so errors point to the asset: Load("hero")
    // gives a graph named "anim/hero".
    return FromJson(*ResourceLoader::Default().Load(resource), resource);
}

// The first match is the only one, as FromJson refuses duplicate state names.
int AnimatorGraph::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorGraph::TriggerIndex(std::string_view name) const { return IndexOf(triggers_, name); }

int AnimatorGraph::TriggerIndexOfHash(std::int32_t hash) const {
    auto it = std::find(triggerHashes_.begin(), triggerHashes_.end(), hash);
    return it == triggerHashes_.end() ? -1 : static_cast<int>(it - triggerHashes_.begin());
}

} // namespace engine::anim
