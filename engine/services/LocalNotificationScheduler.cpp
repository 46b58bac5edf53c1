/*
 * Keeps the pending notifications in a map ordered by id and saves the whole map after a change.
 * The map in memory is what scheduling and delivery work from; a failed save is logged and does
 * not undo the change.
 */
#include "engine/services/LocalNotificationScheduler.h"

#include "engine/core/Log.h"
#include "engine/platform/DurableFile.h"

#include <nlohmann/json.hpp>


namespace engine {

LocalNotificationScheduler::LocalNotificationScheduler(std::filesystem::path dataFolder)
    : file_(std::move(dataFolder) / kFileName) {}

int LocalNotificationScheduler::Schedule(std::string_view title, std::string_view body, DateTime fireTime,
                                         std::string_view data) {
    // Ids only count up, so a cancelled or delivered id is not given out again by this object.
    const int id = nextId_++;
    scheduled_.emplace(id, Notification{std::string(title), std::string(body), fireTime, std::string(data)});
    Write();
    return id;
}

void LocalNotificationScheduler::Cancel(int id) {
    // An unknown or already delivered id changes nothing and skips the file write.
    if (scheduled_.erase(id) > 0) Write();
}

void LocalNotificationScheduler::CancelAll() {
    scheduled_.clear();
    Write();
}

std::optional<LocalNotificationScheduler::Delivered> LocalNotificationScheduler::TakeDue(DateTime now) {
    auto due = scheduled_.end();
    // end() stands for "none found yet". The strict comparison keeps the first of equal fire
    // times, and the map runs by id, so of ids 2 and 5 due at the same moment 2 is delivered
    // first.
    for (auto it = scheduled_.begin(); it != scheduled_.end(); ++it)
        if (it->second.fireTime <= now && (due == scheduled_.end() || it->second.fireTime < due->second.fireTime)) due = it;
    if (due == scheduled_.end()) return std::nullopt;
    // The texts are moved out before the erase, which destroys the entry.
    Delivered delivered{due->first, std::move(due->second.title), std::move(due->second.body), std::move(due->second.data)};
    scheduled_.erase(due);
    Write();
    return delivered;
}

void LocalNotificationScheduler::Write() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [id, n] : scheduled_)
        list.push_back({{"id", id}, {"title", n.title}, {"body", n.body}, {"fireTime", n.fireTime.ToString()}, {"data", n.data}});
    const nlohmann::ordered_json document = {{"notifications", std::move(list)}};

    // Synced before it replaces the old schedule: a crash right after cannot leave an empty one.
    if (const std::string failure = ReplaceFileDurably(file_, document.dump(2) + '\n'); !failure.empty())
        Log::Warning("notification schedule not saved: " + Log::Excerpt(failure, 300));
}

} // namespace engine
