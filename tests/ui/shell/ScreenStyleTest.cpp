/*
 * Loads the shipped style table, then damages one entry at a time and expects the load to fail
 * with a message naming that entry. Each case starts from a fresh copy of the shipped table, so
 * the damage is the only reason to fail as long as the first test passes.
 */
#include "ui/shell/ScreenStyle.h"

#include "core/data/ShippedContent.h"
#include "engine/assets/DataReader.h"
#include "engine/assets/ResourceLoader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using nlohmann::json;

// Returned by value, because the loader it is read through ends with this function and the cases
// change their copy.
json ShippedTable() {
    engine::ResourceLoader content{ShippedContent::DataRoot()};
    return *content.Load(ScreenStyle::ResourceName);
}

TEST(ScreenStyle, TheShippedTableLoads) {
    ShippedContent::Use();
    EXPECT_NO_THROW(ScreenStyle::Instance());
}

// A bad entry is refused with the field's path, whichever part of the table it is in.
TEST(ScreenStyle, AMissingOrBadEntryFailsTheLoadNamingTheField) {
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        const char* message;
    };
    // The message is only a part of the text to look for. In the sorting order case, 250 is a fine
    // number by itself and is refused only in relation to courtChangeCover.
    const Case cases[] = {
        {"missing colour", [](json& t) { t["palette"].erase("cash"); }, "ScreenStyle: palette.cash"},
        {"bad colour", [](json& t) { t["palette"]["panel"] = "#14"; }, "palette.panel: expected a colour"},
        {"no type size", [](json& t) { t["type"]["body"] = 0; }, "type.body: expected a number above 0"},
        {"shrink past all", [](json& t) { t["type"]["smallestShrink"] = 1.5; }, "type.smallestShrink"},
        {"flat box", [](json& t) { t["sizes"]["footnoteBox"] = {600}; }, "sizes.footnoteBox"},
        {"negative timing", [](json& t) { t["motion"]["coverFadeSeconds"] = -0.35; }, "motion.coverFadeSeconds"},
        {"popups over the loading cover", [](json& t) { t["sortingOrders"]["loadingCover"] = 250; },
         "sortingOrders.loadingCover: expected an order above courtChangeCover"},
        {"no frame", [](json& t) { t.erase("frame"); }, "frame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json table = ShippedTable();
        c.spoil(table);
        ScreenStyle style;
        // Getting past Load counts as a failure. An exception other than AssetError is not caught
        // here and fails the test as well.
        try {
            style.Load(engine::DataReader(table, ScreenStyle::ResourceName));
            ADD_FAILURE() << "accepted";
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
