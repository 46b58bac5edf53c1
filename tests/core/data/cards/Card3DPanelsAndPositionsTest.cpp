// The places of the large cards: the shipped table gives every panel one, and a table naming a
// panel that does not exist is refused with the name in the message.
#include "core/data/Card3DPanelsAndPositionsDictionary_SO.h"
#include "core/data/ShippedContent.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/assets/DataReader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(Card3DPanelsAndPositionsTest, TheShippedTableGivesEveryPanelAPlace) {
    ShippedContent::Use();
    const auto& places = Card3DPanelsAndPositionsDictionary_SO::Instance();
    for (int panel = 0; panel <= static_cast<int>(Card3DPanels::CurrencyCardOpening); ++panel)
        EXPECT_TRUE(places.PositionOf(static_cast<Card3DPanels>(panel)).has_value()) << panel;
}

TEST(Card3DPanelsAndPositionsTest, ATableReadsItsPlacesAndRefusesAnUnknownPanel) {
    Card3DPanelsAndPositionsDictionary_SO places;
    EXPECT_FALSE(places.PositionOf(Card3DPanels::StarUp).has_value()) << "empty at construction";
    const nlohmann::json good = {{"card3DPanelsAndPositionsDictionary", {{"StarUp", {1, 2, 3}}}}};
    places.Load(engine::DataReader(good, "places"));
    ASSERT_TRUE(places.PositionOf(Card3DPanels::StarUp).has_value());
    EXPECT_EQ(places.PositionOf(Card3DPanels::StarUp)->z, 3);
    EXPECT_FALSE(places.PositionOf(Card3DPanels::PlayerDetail).has_value());

    const nlohmann::json bad = {{"card3DPanelsAndPositionsDictionary", {{"Shop", {1, 2, 3}}}}};
    try {
        places.Load(engine::DataReader(bad, "places"));
        FAIL() << "an unknown panel was taken";
    } catch (const engine::AssetError& error) {
        EXPECT_NE(std::string(error.what()).find("Shop"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(places.PositionOf(Card3DPanels::StarUp).has_value()) << "a refused table leaves the last one";
}

} // namespace
