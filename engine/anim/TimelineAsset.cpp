/*
 * Reads a timeline's JSON into separate lists of activation and signal tracks, and works out the
 * duration from their contents. The checks made here are what playback relies on: unique track
 * names, signals sorted by time, clips that do not end before they start, and a positive duration
 * for loops. A failed check ends the reading with an AssetError, so an incomplete timeline is not
 * returned.
 */
#include "engine/anim/TimelineAsset.h"

#include "engine/assets/DataReader.h"
#include "engine/assets/ResourceLoader.h"

#include <algorithm>

namespace engine::anim {

namespace {

TimelineWrap ReadWrap(const DataReader& r) {
    const std::string text = r.String();
    if (text == "none") return TimelineWrap::None;
    if (text == "hold") return TimelineWrap::Hold;
    if (text == "loop") return TimelineWrap::Loop;
    // The comparison is exact, so "Loop" is refused. Fail does not return, which is why no value
    // follows it.
    r.Fail("expected \"none\", \"hold\" or \"loop\"");
}

AfterPlayback ReadAfter(const DataReader& r) {
    const std::string text = r.String();
    if (text == "revert") return AfterPlayback::Revert;
    if (text == "active") return AfterPlayback::Active;
    if (text == "inactive") return AfterPlayback::Inactive;
    if (text == "leave") return AfterPlayback::LeaveAsIs;
    r.Fail("expected \"revert\", \"active\", \"inactive\" or \"leave\"");
}

} // namespace

std::shared_ptr<const TimelineAsset> TimelineAsset::FromJson(const nlohmann::json& document, std::string name) {
    auto timeline = std::make_shared<TimelineAsset>();
    timeline->name_ = name;
    const DataReader root(document, std::move(name));
    // Holds the latest clip end or signal time over all tracks, and later serves as the default
    // duration and its lower limit.
    float end = 0;
    std::vector<std::string> names;

    const DataReader tracks = root["tracks"];
    for (std::size_t i = 0; i < tracks.Size(); ++i) {
        const DataReader t = tracks.At(i);
        std::string trackName = t["name"].String();
        // Objects are bound by track name alone, so a name must be unique across both track types,
        // not just within one.
        if (std::find(names.begin(), names.end(), trackName) != names.end())
            t["name"].Fail("track \"" + trackName + "\" is defined twice");
        // This has to be a copy, since trackName is moved into the track below.
        names.push_back(trackName);
        const std::string type = t["type"].String();
        if (type == "activation") {
            ActivationTrack track{std::move(trackName), {}, AfterPlayback::Revert};
            const DataReader clips = t["clips"];
            for (std::size_t c = 0; c < clips.Size(); ++c) {
                TimeRange range{clips.At(c)["start"].Float(0), 0};
                // Using start as the minimum rules out reversed clips. An end equal to start is
                // accepted: such a clip contains no time, yet it still counts towards the
                // duration.
                range.end = clips.At(c)["end"].Float(range.start);
                end = std::max(end, range.end);
                track.clips.push_back(range);
            }
            if (t.Has("after")) track.after = ReadAfter(t["after"]);
            timeline->activation_.push_back(std::move(track));
        } else if (type == "signal") {
            SignalTrack track{std::move(trackName), {}};
            const DataReader signals = t["signals"];
            for (std::size_t s = 0; s < signals.Size(); ++s) {
                Signal signal{signals.At(s)["time"].Float(0), signals.At(s)["operation"].String()};
                if (signal.operation.empty()) signals.At(s)["operation"].Fail("a signal needs an operation name");
                end = std::max(end, signal.time);
                track.signals.push_back(std::move(signal));
            }
            // The director walks each track with a position that only moves forward, so the
            // signals must be in time order. The stable sort keeps the authored order of signals
            // at the same time.
            std::stable_sort(track.signals.begin(), track.signals.end(),
                             [](const Signal& a, const Signal& b) { return a.time < b.time; });
            timeline->signals_.push_back(std::move(track));
        } else {
            t["type"].Fail("expected \"activation\" or \"signal\"");
        }
    }
    // An authored duration can lengthen the timeline but not cut off content. With a last clip
    // ending at 1.5 and a signal at 2, the default is 2; a duration of 4 is in range and 1 is not.
    timeline->duration_ = root.Has("duration") ? root["duration"].Float(end) : end;
    if (root.Has("wrap")) timeline->wrap_ = ReadWrap(root["wrap"]);
    // PlayableDirector::Advance subtracts the duration until the target falls below it, which
    // would never end with a duration of 0. The other wraps leave that loop on their first pass,
    // so 0 is fine for them.
    if (timeline->wrap_ == TimelineWrap::Loop && timeline->duration_ <= 0)
        root.Fail("a looping timeline needs a duration above 0");
    return timeline;
}

std::shared_ptr<const TimelineAsset> TimelineAsset::Load(std::string_view name) {
    const std::string resource = "timelines/" + std::string(name);
    // The resource path doubles as the timeline's name, and so shows up in errors and in the
    // director's log messages.
    return FromJson(*ResourceLoader::Default().Load(resource), resource);
}

} // namespace engine::anim
