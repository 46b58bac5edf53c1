#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/RemoteConfigValuesHolder_SO.h"
#include "economy/players/PlayerRequiredCardCountManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/economy/players/PlayerUpgradeWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using playertest::PlayerFixtureRoot;

// The authored table of the economy constants.
const StarRarityTable kAuthored = {{{2, 1, 1, 1}, {5, 4, 3, 2}, {10, 8, 6, 4}, {20, 16, 12, 8}, {40, 32, 24, 16}, {80, 64, 48, 32}}};

struct PlayerCardCountTest : ::testing::Test {
    PlayerFixtureRoot root;
    engine::Scene scene;
    PlayerRequiredCardCountManager& manager = scene.CreateGameObject("cards").AddComponent<PlayerRequiredCardCountManager>();
    std::vector<std::string> warnings;
    engine::Log::Sink previousSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Info) warnings.emplace_back(line);
    });

    void TearDown() override { engine::Log::SetSink(previousSink); }

    // Starts the manager with the remote text of the card counts given as the value's only source.
    const StarRarityTable& StartWith(const std::string& remoteText) {
        auto holder = std::make_unique<RemoteConfigValuesHolder_SO>();
        holder->Add(RemoteConfig_Base::Create("String", std::string(PlayerRequiredCardCountManager::RemoteConfigKey), remoteText));
        holder->UseNoService();
        GlobalVariablesHolder_SO::Instance().SetRemoteConfigValuesHolder(std::move(holder));
        manager.Init();
        return GameContstansHolder_SO::Instance().CardsNeededForNextStar();
    }
};

TEST_F(PlayerCardCountTest, RemoteListsOverwriteTheirColumnsFromTheFirstRow) {
    const auto& table = StartWith(R"({"commonCards":[3,6,9,12,15,18],"rareCards":[7],"epicCards":[],"legendaryCards":[1,2]})");
    StarRarityTable expected = kAuthored;
    for (std::size_t i = 0; i < 6; ++i) expected[i][0] = 3 * static_cast<int>(i + 1);
    expected[0][1] = 7;
    expected[0][3] = 1;
    expected[1][3] = 2;
    EXPECT_EQ(table, expected);
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST_F(PlayerCardCountTest, AListLongerThanTheTableIsCutWithALogLine) {
    const auto& table = StartWith(R"({"rareCards":[1,2,3,4,5,6,7,8]})");
    StarRarityTable expected = kAuthored;
    for (std::size_t i = 0; i < 6; ++i) expected[i][1] = static_cast<int>(i + 1);
    EXPECT_EQ(table, expected);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("RARE has 8 card counts; only the first 6 are used"), std::string::npos) << warnings[0];
}

TEST_F(PlayerCardCountTest, AnInvalidRecordKeepsTheAuthoredTable) {
    struct Case {
        const char* text;
        bool logged;
    };
    const Case cases[] = {
        {"", false},
        {"not json", true},
        {"[1,2,3]", true},
        {R"({"commonCards":[9,9],"rareCards":"1,2"})", true},     // one bad member spoils the record
        {R"({"commonCards":[9,1.5]})", true},                     // counts are whole numbers
        {R"({"commonCards":[9,99999999999]})", true},             // and fit the table's cells
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        warnings.clear();
        EXPECT_EQ(StartWith(c.text), kAuthored);
        EXPECT_EQ(warnings.size(), c.logged ? 1u : 0u);
    }
}

} // namespace
