#pragma once

#include "engine/assets/DataReader.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A tree of mixer groups under "Master", each with a volume in decibels. A group's gain is the
// product of its own and its ancestors' linear gains. Exposed parameters give a group's volume a
// public name ("MusicVolume"); snapshots are named sets of group volumes that the mixer moves to
// over a transition time. Volumes move linearly in decibels. Main thread only.
class AudioMixer {
public:
    using GroupId = std::size_t;
    static constexpr GroupId kMaster = 0;
    // At or below this level a group is silent.
    static constexpr float kSilentDb = -80;
    static constexpr float kMaxDb = 20;

    static float DbToLinear(float db);
    static float LinearToDb(float linear);
    // A volume setting from 0 to 1, as a slider holds it, on a steep curve: 60 x log10(v) dB, so
    // 0.1 is -60 dB; silent below 0.01.
    static float VolumeSettingToDb(float volume);

    AudioMixer();

    // Groups are added below an existing parent; names are unique. Throws std::invalid_argument.
    GroupId AddGroup(std::string name, std::string_view parent = "Master", float volumeDb = 0);
    std::optional<GroupId> FindGroup(std::string_view name) const;
    // Like FindGroup, but an unknown name throws std::invalid_argument.
    GroupId Group(std::string_view name) const;
    const std::string& GroupName(GroupId group) const { return groups_.at(group).name; }
    std::optional<GroupId> Parent(GroupId group) const;
    std::size_t GroupCount() const { return groups_.size(); }

    float VolumeDb(GroupId group) const { return groups_.at(group).volumeDb; }
    // Sets a group's volume now, ending any ramp or transition of it. Clamped to kSilentDb..kMaxDb.
    void SetVolumeDb(GroupId group, float db);
    // The group's linear gain through the tree, 0 while muted.
    float Gain(GroupId group) const { return gains_.at(group); }

    // Exposed parameters drive their group's volume; snapshot transitions leave such groups alone,
    // so a player's volume setting survives a change of mix.
    void ExposeParameter(std::string name, GroupId group);
    bool HasParameter(std::string_view name) const;
    // Unknown names throw std::invalid_argument.
    float GetParameter(std::string_view name) const;
    void SetParameter(std::string_view name, float db);
    // Moves the parameter to db over the seconds given; a later Set or Ramp replaces it.
    void RampParameter(std::string_view name, float db, float seconds);

    // Volumes of groups not listed keep their level when the snapshot is applied.
    void AddSnapshot(std::string name, std::vector<std::pair<GroupId, float>> volumes);
    bool HasSnapshot(std::string_view name) const;
    // Starts moving every listed group from its current volume to the snapshot's; 0 seconds applies
    // it at once. Unknown names throw std::invalid_argument.
    void TransitionTo(std::string_view snapshot, float seconds);

    void SetMuted(bool muted);
    bool muted() const { return muted_; }

    // Moves ramps and transitions on by real (unscaled) seconds.
    void Advance(float seconds);

    // Adds groups, parameters and snapshots from a description:
    //   { "groups": [ { "name": "Music", "parent": "Master", "volume": 0 } ],
    //     "parameters": [ { "name": "MusicVolume", "group": "Music" } ],
    //     "snapshots": [ { "name": "Default", "volumes": [ { "group": "Music2", "volume": -80 } ] } ] }
    // "parent" defaults to Master and "volume" to 0. Errors name the file and the field.
    void Configure(const DataReader& data);

private:
    struct Ramp {
        float from = 0, to = 0, elapsed = 0, seconds = 0;
        bool active = false;
    };
    struct GroupState {
        std::string name;
        std::optional<GroupId> parent;
        float volumeDb = 0;
        bool exposed = false;
        Ramp ramp;
    };
    struct Parameter {
        std::string name;
        GroupId group;
    };
    struct Snapshot {
        std::string name;
        std::vector<std::pair<GroupId, float>> volumes;
    };

    const Parameter& FindParameter(std::string_view name) const;
    void StartRamp(GroupId group, float db, float seconds);
    void RecomputeGains();

    std::vector<GroupState> groups_; // a parent always comes before its children
    std::vector<float> gains_;
    std::vector<Parameter> parameters_;
    std::vector<Snapshot> snapshots_;
    bool muted_ = false;
};

} // namespace engine
