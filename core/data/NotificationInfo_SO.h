#pragma once

#include "engine/assets/DataReader.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One local notification's texts, held as translation keys.
struct NotificationInfo {
    std::string titleLocalizationKey;
    std::string bodyLocalizationKey;
    // The current translations of the two keys.
    std::string Title() const;
    std::string Body() const;
};

// A set of notification texts of one kind (daily, weekly, pack ready, ...); a notification takes
// entry i modulo the set's length, so repeated ones vary. Authored as
//   {"notificationInfoList": [{"titleLocalizationKey": "...", "bodyLocalizationKey": "..."}]}
class NotificationInfo_SO {
public:
    static std::unique_ptr<NotificationInfo_SO> LoadByName(std::string_view resourceName);
    void Load(const engine::DataReader& data);

    std::vector<NotificationInfo> notificationInfoList;
    const std::vector<NotificationInfo>& NotificationInfoList() const { return notificationInfoList; }
};
