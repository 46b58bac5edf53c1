#include "engine/services/PrivacyRegion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::PrivacyRegion;

struct Case {
    std::string timeZone, locale;
    std::optional<bool> applies;
};

// The zone decides wherever it names a place, even against the locale; the locale's territory
// stands in only for zones that name none; with neither the answer stays open.
TEST(PrivacyRegion, TheZoneDecidesAndTheLocaleStandsInWhereTheZoneNamesNoPlace) {
    const Case cases[] = {
        {"Europe/Berlin", "en_US.UTF-8", true},
        {"America/New_York", "de_DE.UTF-8", false},
        {":Europe/Paris", "", true},              // TZ's file form
        {"posix/Europe/Lisbon", "", true},
        {":/usr/share/zoneinfo/Europe/Paris", "en_US", true}, // TZ naming the zone's file
        {"Indian/Reunion", "", true},             // an outermost region of the EU
        {"", "fr_GP.UTF-8", true},
        {"Atlantic/Canary", "", true},            // outposts count with their country
        {"Asia/Nicosia", "", true},
        {"Europe/London", "", true},
        {"Europe/Zurich", "", true},
        {"Atlantic/Reykjavik", "", true},
        {"Europe/Moscow", "", false},             // Europe, but outside the area
        {"Europe/Istanbul", "", false},
        {"Europe/Kyiv", "", false},
        {"Asia/Tokyo", "fr_FR", false},
        {"Etc/UTC", "fr_FR.UTF-8", true},
        {"UTC", "pt_BR.UTF-8", false},
        {"", "sv_SE@euro", true},
        {"", "en_uk", true},                      // the common misspelling of GB
        {"Etc/GMT+1", "C.UTF-8", std::nullopt},
        {"", "POSIX", std::nullopt},
        {"", "en", std::nullopt},
        {"CET", "", std::nullopt},                // a clock rule, not a place
        {"", "de_DEU", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("zone \"" + c.timeZone + "\", locale \"" + c.locale + "\"");
        EXPECT_EQ(PrivacyRegion::LawApplies({c.timeZone, c.locale}), c.applies);
    }
}

} // namespace
