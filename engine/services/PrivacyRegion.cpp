#include "engine/services/PrivacyRegion.h"

#include <algorithm>
#include <iterator>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

// The area's countries by ISO 3166 code: the EU, Iceland, Liechtenstein, Norway, the UK and
// Switzerland.
constexpr std::string_view kCountries[] = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
    "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "GB", "CH",
    // the outermost regions, which are part of the EU
    "GF", "GP", "MQ", "MF", "RE", "YT"};

// The zones of those countries, with their islands and outposts, and the old names still shipped.
constexpr std::string_view kZones[] = {
    "Europe/Vienna",     "Europe/Brussels",   "Europe/Sofia",      "Europe/Zagreb",    "Asia/Nicosia",
    "Asia/Famagusta",    "Europe/Nicosia",    "Europe/Prague",     "Europe/Copenhagen", "Europe/Tallinn",
    "Europe/Helsinki",   "Europe/Mariehamn",  "Europe/Paris",      "Europe/Berlin",    "Europe/Busingen",
    "Europe/Athens",     "Europe/Budapest",   "Europe/Dublin",     "Eire",             "Europe/Rome",
    "Europe/Riga",       "Europe/Vilnius",    "Europe/Luxembourg", "Europe/Malta",     "Europe/Amsterdam",
    "Europe/Warsaw",     "Poland",            "Europe/Lisbon",     "Portugal",         "Atlantic/Madeira",
    "Atlantic/Azores",   "Europe/Bucharest",  "Europe/Bratislava", "Europe/Ljubljana", "Europe/Madrid",
    "Africa/Ceuta",      "Atlantic/Canary",   "Europe/Stockholm",  "Atlantic/Reykjavik", "Iceland",
    "Europe/Vaduz",      "Europe/Oslo",       "Arctic/Longyearbyen", "Atlantic/Jan_Mayen", "Europe/London",
    "GB",                "GB-Eire",           "Europe/Belfast",    "Europe/Guernsey",  "Europe/Jersey",
    "Europe/Isle_of_Man", "Europe/Gibraltar", "Europe/Zurich",    "America/Cayenne",  "America/Guadeloupe",
    "America/Martinique", "America/Marigot",  "Indian/Reunion",    "Indian/Mayotte"};

// Zone names that say how the clock is set, not where the device is: "UTC", "Etc/GMT+2", "CET",
// and the one-word aliases outside the area, which are left unread too.
bool NamesNoPlace(std::string_view zone) { return zone.starts_with("Etc/") || zone.find('/') == std::string_view::npos; }

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The zone name a path under a zoneinfo folder stands for: ".../zoneinfo/Europe/Berlin" gives
// "Europe/Berlin".
std::string ZoneOfPath(const std::string& path) {
    const std::string_view marker = "zoneinfo/";
    const std::size_t at = path.rfind(marker);
    return at == std::string::npos ? "" : path.substr(at + marker.size());
}

} // namespace

std::optional<bool> PrivacyRegion::ZoneInArea(std::string_view timeZone) {
    if (!timeZone.empty() && timeZone.front() == ':') timeZone.remove_prefix(1); // TZ=":Europe/Paris"
    // TZ may name the zone's file: ":/usr/share/zoneinfo/Europe/Paris".
    const std::string fromPath = ZoneOfPath(std::string(timeZone));
    if (!fromPath.empty()) timeZone = fromPath;
    if (timeZone.starts_with("posix/") || timeZone.starts_with("right/")) timeZone.remove_prefix(timeZone.find('/') + 1);
    if (std::find(std::begin(kZones), std::end(kZones), timeZone) != std::end(kZones)) return true;
    if (NamesNoPlace(timeZone)) return std::nullopt;
    return false;
}

std::optional<bool> PrivacyRegion::LocaleInArea(std::string_view locale) {
    // language[_TERRITORY][.codeset][@modifier]
    const std::size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos) return std::nullopt; // "C", "POSIX", "en"
    std::string_view territory = locale.substr(underscore + 1);
    territory = territory.substr(0, territory.find_first_of(".@"));
    if (territory.size() != 2) return std::nullopt;
    std::string code(territory);
    for (char& c : code)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (code == "UK") code = "GB";
    return std::find(std::begin(kCountries), std::end(kCountries), code) != std::end(kCountries);
}

std::optional<bool> PrivacyRegion::LawApplies(const DeviceHints& hints) {
    if (const std::optional<bool> zone = ZoneInArea(hints.timeZone)) return zone;
    return LocaleInArea(hints.locale);
}

PrivacyRegion::DeviceHints PrivacyRegion::ReadDevice() {
    DeviceHints hints;
    hints.timeZone = Environment("TZ");
    if (hints.timeZone.empty()) {
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink("/etc/localtime", error);
        if (!error) hints.timeZone = ZoneOfPath(link.string());
    }
    if (hints.timeZone.empty()) {
        std::ifstream file("/etc/timezone");
        std::getline(file, hints.timeZone);
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (hints.locale = Environment(name); !hints.locale.empty()) break;
    return hints;
}

} // namespace engine
