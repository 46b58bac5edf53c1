// The shipped players can be told apart: every card has a name of its own in every language, the
// two players a new game starts with among them.
#include "core/bootstrap/FirstSessionManager.h"
#include "core/data/ShippedContent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

const nlohmann::json& PlayerCards() {
    static const nlohmann::json cards =
        ReadJson(ShippedContent::AssetsRoot() / "data" / "AllPlayerCards.json").at("playerCards");
    return cards;
}

TEST(PlayerCardNames, NoTwoCardsShareANameInAnyLanguage) {
    const fs::path folder = ShippedContent::AssetsRoot() / "localization";
    int tables = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        ++tables;
        const nlohmann::json table = ReadJson(entry.path());
        std::map<std::string, int> owner; // shown name -> card id
        for (const nlohmann::json& card : PlayerCards()) {
            const std::string key = card.at("nameLocalizationKey");
            ASSERT_TRUE(table.contains(key)) << entry.path().filename() << " has no " << key;
            const std::string shown = table.at(key);
            const auto [it, fresh] = owner.emplace(shown, card.at("id").get<int>());
            EXPECT_TRUE(fresh) << entry.path().filename() << ": cards " << it->second << " and " << card.at("id")
                               << " are both called \"" << shown << "\"";
        }
    }
    EXPECT_GE(tables, 2) << "English and at least one translation";

    std::map<std::string, int> authored;
    for (const nlohmann::json& card : PlayerCards())
        EXPECT_TRUE(authored.emplace(card.at("name").get<std::string>(), card.at("id").get<int>()).second)
            << "the card data names two cards \"" << card.at("name") << "\"";
}

TEST(PlayerCardNames, TheTwoStartingPlayersHaveDifferentNames) {
    const nlohmann::json* first = nullptr;
    for (const nlohmann::json& card : PlayerCards())
        if (card.at("id") == FirstSessionManager::FirstPlayerId) first = &card;
    ASSERT_NE(first, nullptr);
    ASSERT_GT(PlayerCards().size(), static_cast<std::size_t>(FirstSessionManager::SecondPlayerPosition));
    const nlohmann::json& second = PlayerCards()[FirstSessionManager::SecondPlayerPosition];
    ASSERT_NE(first->at("id"), second.at("id")) << "two different cards";
    EXPECT_NE(first->at("name"), second.at("name"));
}

} // namespace
