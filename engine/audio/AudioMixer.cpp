#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
float ClampDb(float db) { return std::clamp(db, AudioMixer::kSilentDb, AudioMixer::kMaxDb); }
} // namespace

float AudioMixer::DbToLinear(float db) {
    if (db <= kSilentDb) return 0;
    return std::pow(10.f, db / 20.f);
}

float AudioMixer::LinearToDb(float linear) {
    if (linear <= DbToLinear(kSilentDb + 0.001f)) return kSilentDb;
    return std::max(kSilentDb, 20.f * std::log10(linear));
}

float AudioMixer::VolumeSettingToDb(float volume) { return volume < 0.01f ? kSilentDb : 60.f * std::log10(volume); }

AudioMixer::AudioMixer() {
    groups_.push_back(GroupState{"Master", std::nullopt, 0, false, {}});
    RecomputeGains();
}

AudioMixer::GroupId AudioMixer::AddGroup(std::string name, std::string_view parent, float volumeDb) {
    if (FindGroup(name)) throw std::invalid_argument("mixer group \"" + name + "\" already exists");
    const GroupId parentId = Group(parent);
    groups_.push_back(GroupState{std::move(name), parentId, ClampDb(volumeDb), false, {}});
    RecomputeGains();
    return groups_.size() - 1;
}

std::optional<AudioMixer::GroupId> AudioMixer::FindGroup(std::string_view name) const {
    for (GroupId i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return i;
    return std::nullopt;
}

AudioMixer::GroupId AudioMixer::Group(std::string_view name) const {
    if (auto id = FindGroup(name)) return *id;
    throw std::invalid_argument("no mixer group \"" + std::string(name) + "\"");
}

std::optional<AudioMixer::GroupId> AudioMixer::Parent(GroupId group) const { return groups_.at(group).parent; }

void AudioMixer::SetVolumeDb(GroupId group, float db) {
    GroupState& g = groups_.at(group);
    g.ramp.active = false;
    g.volumeDb = ClampDb(db);
    RecomputeGains();
}

void AudioMixer::ExposeParameter(std::string name, GroupId group) {
    if (HasParameter(name)) throw std::invalid_argument("mixer parameter \"" + name + "\" already exists");
    groups_.at(group).exposed = true;
    parameters_.push_back(Parameter{std::move(name), group});
}

bool AudioMixer::HasParameter(std::string_view name) const {
    return std::any_of(parameters_.begin(), parameters_.end(), [&](const Parameter& p) { return p.name == name; });
}

const AudioMixer::Parameter& AudioMixer::FindParameter(std::string_view name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return p;
    throw std::invalid_argument("no mixer parameter \"" + std::string(name) + "\"");
}

float AudioMixer::GetParameter(std::string_view name) const { return VolumeDb(FindParameter(name).group); }

void AudioMixer::SetParameter(std::string_view name, float db) { SetVolumeDb(FindParameter(name).group, db); }

void AudioMixer::RampParameter(std::string_view name, float db, float seconds) {
    StartRamp(FindParameter(name).group, db, seconds);
}

void AudioMixer::StartRamp(GroupId group, float db, float seconds) {
    if (seconds <= 0) return SetVolumeDb(group, db);
    GroupState& g = groups_.at(group);
    g.ramp = Ramp{g.volumeDb, ClampDb(db), 0, seconds, true};
}

void AudioMixer::AddSnapshot(std::string name, std::vector<std::pair<GroupId, float>> volumes) {
    if (HasSnapshot(name)) throw std::invalid_argument("mixer snapshot \"" + name + "\" already exists");
    for (const auto& [group, db] : volumes) (void)groups_.at(group);
    snapshots_.push_back(Snapshot{std::move(name), std::move(volumes)});
}

bool AudioMixer::HasSnapshot(std::string_view name) const {
    return std::any_of(snapshots_.begin(), snapshots_.end(), [&](const Snapshot& s) { return s.name == name; });
}

void AudioMixer::TransitionTo(std::string_view snapshot, float seconds) {
    for (const Snapshot& s : snapshots_) {
        if (s.name != snapshot) continue;
        for (const auto& [group, db] : s.volumes)
            if (!groups_[group].exposed) StartRamp(group, db, seconds);
        return;
    }
    throw std::invalid_argument("no mixer snapshot \"" + std::string(snapshot) + "\"");
}

void AudioMixer::SetMuted(bool muted) {
    muted_ = muted;
    RecomputeGains();
}

void AudioMixer::Advance(float seconds) {
    bool changed = false;
    for (GroupState& g : groups_) {
        Ramp& r = g.ramp;
        if (!r.active) continue;
        r.elapsed += seconds;
        const float t = std::min(r.elapsed / r.seconds, 1.f);
        g.volumeDb = r.from + (r.to - r.from) * t;
        r.active = t < 1;
        changed = true;
    }
    if (changed) RecomputeGains();
}

void AudioMixer::RecomputeGains() {
    gains_.resize(groups_.size());
    for (GroupId i = 0; i < groups_.size(); ++i) {
        const GroupState& g = groups_[i];
        const float own = DbToLinear(g.volumeDb);
        gains_[i] = g.parent ? gains_[*g.parent] * own : (muted_ ? 0.f : own);
    }
}

void AudioMixer::Configure(const DataReader& data) {
    // Unknown names in the data are reported at the field that holds them, not as a bare exception.
    auto groupAt = [this](const DataReader& field) {
        const std::string name = field.String();
        if (auto id = FindGroup(name)) return *id;
        field.Fail("no mixer group \"" + name + "\"");
    };
    if (data.Has("groups")) {
        const DataReader list = data["groups"];
        for (std::size_t i = 0; i < list.Size(); ++i) {
            const DataReader item = list.At(i);
            const std::string name = item["name"].String();
            if (FindGroup(name)) item["name"].Fail("mixer group \"" + name + "\" already exists");
            const GroupId parent = item.Has("parent") ? groupAt(item["parent"]) : kMaster;
            const float db = item.Has("volume") ? item["volume"].Float(kSilentDb, kMaxDb) : 0.f;
            AddGroup(name, groups_[parent].name, db);
        }
    }
    if (data.Has("parameters")) {
        const DataReader list = data["parameters"];
        for (std::size_t i = 0; i < list.Size(); ++i) {
            const DataReader item = list.At(i);
            const std::string name = item["name"].String();
            if (HasParameter(name)) item["name"].Fail("mixer parameter \"" + name + "\" already exists");
            ExposeParameter(name, groupAt(item["group"]));
        }
    }
    if (data.Has("snapshots")) {
        const DataReader list = data["snapshots"];
        for (std::size_t i = 0; i < list.Size(); ++i) {
            const DataReader item = list.At(i);
            const std::string name = item["name"].String();
            if (HasSnapshot(name)) item["name"].Fail("mixer snapshot \"" + name + "\" already exists");
            const DataReader entries = item["volumes"];
            std::vector<std::pair<GroupId, float>> volumes;
            for (std::size_t j = 0; j < entries.Size(); ++j) {
                const DataReader entry = entries.At(j);
                volumes.emplace_back(groupAt(entry["group"]), entry["volume"].Float(kSilentDb, kMaxDb));
            }
            AddSnapshot(name, std::move(volumes));
        }
    }
}

} // namespace engine
