#include "core/data/NotificationInfo_SO.h"

#include "engine/assets/ResourceLoader.h"
#include "engine/text/Localization.h"

std::string NotificationInfo::Title() const { return engine::Localization::Default().Translate(titleLocalizationKey); }
std::string NotificationInfo::Body() const { return engine::Localization::Default().Translate(bodyLocalizationKey); }

std::unique_ptr<NotificationInfo_SO> NotificationInfo_SO::LoadByName(std::string_view resourceName) {
    auto set = std::make_unique<NotificationInfo_SO>();
    const auto document = engine::ResourceLoader::Default().Load(resourceName);
    set->Load(engine::DataReader(*document, std::string(resourceName)));
    return set;
}

void NotificationInfo_SO::Load(const engine::DataReader& data) {
    notificationInfoList = data["notificationInfoList"].List<NotificationInfo>([](const engine::DataReader& entry) {
        return NotificationInfo{entry["titleLocalizationKey"].String(), entry["bodyLocalizationKey"].String()};
    });
}
