// Every player's figure on the court wears what the same player wears in the panels' 3D view: the
// jersey colour and number, the skin and the hair; no two cards share one figure.
#include "core/data/ShippedContent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;

// With exceptions turned off, a missing or malformed file gives a discarded JSON value instead of
// a throw. Callers must check `is_object()` before they read from the result.
nlohmann::json ReadObject(const std::string& name) {
    std::ifstream in(ShippedContent::AssetsRoot() / "objects" / (name + ".json"));
    return nlohmann::json::parse(in, nullptr, false);
}

// The meshes of a model by name, whatever their depth.
void CollectParts(const nlohmann::json& node, std::map<std::string, nlohmann::json>& parts) {
    // Parts are keyed by name alone, so of two meshes with the same name the one visited later
    // stays. A node is visited before its children.
    if (node.contains("mesh")) parts[node.at("name").get<std::string>()] = node.at("mesh");
    // A leaf has no "children" key; the empty array as default ends the recursion there.
    for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) CollectParts(child, parts);
}

std::map<std::string, nlohmann::json> Parts(const nlohmann::json& model) {
    std::map<std::string, nlohmann::json> parts;
    CollectParts(model, parts);
    return parts;
}

// Counts the parts with a mesh whose name begins with "Number". Nodes without a mesh never reach
// the map and so don't count.
std::size_t NumberCells(const std::map<std::string, nlohmann::json>& parts) {
    std::size_t cells = 0;
    for (const auto& [name, mesh] : parts) cells += name.starts_with("Number") ? 1 : 0;
    return cells;
}

TEST(CourtFigureLooks, EveryPlayersCourtFigureWearsItsViewModelsLooks) {
    std::ifstream in(ShippedContent::AssetsRoot() / "data" / "AllPlayerCards.json");
    const nlohmann::json cards = nlohmann::json::parse(in).at("playerCards");
    ASSERT_FALSE(cards.empty());
    std::set<std::string> figures;
    for (const nlohmann::json& card : cards) {
        const std::string figureName = card.at("playerTemplate");
        SCOPED_TRACE("card " + std::to_string(card.at("id").get<int>()) + ", figure " + figureName);
        // `insert` returns false in `second` when an earlier card already named this figure.
        EXPECT_TRUE(figures.insert(figureName).second) << "another card has this figure";
        const nlohmann::json figure = ReadObject(figureName);
        const nlohmann::json view = ReadObject("Player_RenderTexture" + card.at("renderTextureTemplate").get<std::string>());
        // Stops the test at the first unreadable model, since the lookups below need objects. The
        // trace above names the card concerned.
        ASSERT_TRUE(figure.is_object() && view.is_object()) << "both models are readable";
        const auto onCourt = Parts(figure), inPanel = Parts(view);
        // Each pair names the court part first and the panel part second. Only the torso is named
        // differently, Body against Jersey; the left arm is compared on its own, without the
        // right.
        for (const auto& [courtPart, viewPart] : {std::pair{"Body", "Jersey"}, std::pair{"Head", "Head"},
                                                  std::pair{"LeftArm", "LeftArm"}, std::pair{"Hair", "Hair"}}) {
            // `at` throws on a missing key, so both parts must be present before their colours are
            // read.
            ASSERT_TRUE(onCourt.contains(courtPart) && inPanel.contains(viewPart)) << courtPart << " / " << viewPart;
            EXPECT_EQ(onCourt.at(courtPart).at("color"), inPanel.at(viewPart).at("color")) << courtPart;
        }
        EXPECT_EQ(onCourt.at("Hair").at("shape"), inPanel.at("Hair").at("shape")) << "the same hair style";
        // Without this check two figures with no number at all would pass the comparison below as
        // 0 equal to 0.
        EXPECT_GT(NumberCells(onCourt), 0u);
        EXPECT_EQ(NumberCells(onCourt), NumberCells(inPanel)) << "the same jersey number";
    }
}

} // namespace
