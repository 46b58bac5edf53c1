#pragma once

#include "engine/platform/DateTime.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The desktop stand-in of a local notification service: the schedule lives in one JSON file in the
// data folder, rewritten whole after every change through a temporary file that replaces it in one
// step, so a crash leaves either the old schedule or the new one:
//   {"notifications":[{"id":1,"title":"...","body":"...","fireTime":"2026-01-01T18:00:00.0000000Z",
//                      "data":""}]}
// A schedule file that cannot be written is warned about; scheduling still answers with its id.
// Main thread only.
class LocalNotificationScheduler {
public:
    static constexpr std::string_view kFileName = "notifications.json";

    explicit LocalNotificationScheduler(std::filesystem::path dataFolder);

    // The id of the scheduled notification (1, 2, ...).
    int Schedule(std::string_view title, std::string_view body, DateTime fireTime, std::string_view data);
    void Cancel(int id);
    void CancelAll();

    struct Delivered {
        int id;
        std::string title;
        std::string body;
        std::string data;
    };
    // The earliest notification whose fire time has come by now, taken off the schedule (the file
    // is rewritten); none, without allocating, while nothing is due.
    std::optional<Delivered> TakeDue(DateTime now);

    std::size_t Count() const { return scheduled_.size(); }
    const std::filesystem::path& FilePath() const { return file_; }

private:
    struct Notification {
        std::string title;
        std::string body;
        DateTime fireTime;
        std::string data;
    };
    void Write() const;

    std::filesystem::path file_;
    std::map<int, Notification> scheduled_;
    int nextId_ = 1;
};

} // namespace engine
