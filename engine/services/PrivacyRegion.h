#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whether a privacy law on consent applies where the device is, as far as a desktop can tell
// without asking a network: the law's area is the European Economic Area, the United Kingdom and
// Switzerland. The time zone says where the device is; the locale's territory only stands in
// when the zone names no place (UTC, or none set).
class PrivacyRegion {
public:
    struct DeviceHints {
        std::string timeZone; // an IANA name, "Europe/Berlin"; empty when unknown
        std::string locale;   // "de_DE.UTF-8"; empty when unset
    };

    // The hints of this process: TZ, else the zone /etc/localtime links to, else /etc/timezone;
    // LC_ALL, else LC_MESSAGES, else LANG.
    static DeviceHints ReadDevice();
    // True inside the area, false known to be outside, none when neither hint names a place.
    static std::optional<bool> LawApplies(const DeviceHints& hints);

    static std::optional<bool> ZoneInArea(std::string_view timeZone);
    static std::optional<bool> LocaleInArea(std::string_view locale);
};

} // namespace engine
