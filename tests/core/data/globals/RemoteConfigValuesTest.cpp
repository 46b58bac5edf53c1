#include "tests/core/data/globals/GlobalsTestSupport.h"

#include "core/data/RemoteConfigValuesHolder_SO.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using globalstest::AssetErrorOf;
using globalstest::LogCapture;

std::unique_ptr<RemoteConfigValuesHolder_SO> HolderOf(std::initializer_list<std::tuple<const char*, const char*, const char*>> values) {
    auto holder = std::make_unique<RemoteConfigValuesHolder_SO>();
    for (const auto& [kind, name, value] : values) holder->Add(RemoteConfig_Base::Create(kind, name, value));
    return holder;
}

// A service that has the holder's defaults and, after a fetch of the given file text, its values.
struct ServiceWithValues {
    qvtest::TempDir dir;
    engine::LocalRemoteConfigService service;

    ServiceWithValues(const RemoteConfigValuesHolder_SO& holder, const std::string& remoteFile)
        : service(dir.Write("remote.json", remoteFile)) {
        RemoteConfig_Base::Defaults defaults;
        holder.InitRemoteConfigValue(defaults);
        service.SetDefaults(defaults);
        bool done = false;
        service.Fetch([&](bool ok) { done = ok; });
        service.Poll();
        EXPECT_TRUE(done);
        service.Activate();
    }
};

TEST(RemoteConfigValues, InitParsesEachKindsDefaultInvariantly) {
    auto holder = HolderOf({{"Bool", "flag", "TRUE"}, {"Int", "limit", "-7"}, {"Float", "ratio", "1.25"}, {"String", "json", "{\"a\":1}"}});
    RemoteConfig_Base::Defaults defaults;
    holder->InitRemoteConfigValue(defaults);
    ASSERT_EQ(defaults.size(), 4u);
    EXPECT_EQ(defaults.at("flag"), engine::RemoteValue(true));
    EXPECT_EQ(defaults.at("limit"), engine::RemoteValue(std::int64_t{-7}));
    EXPECT_EQ(defaults.at("ratio"), engine::RemoteValue(1.25));
    EXPECT_EQ(defaults.at("json"), engine::RemoteValue(std::string("{\"a\":1}")));
}

TEST(RemoteConfigValues, AnUnparsableDefaultOrARepeatedNameIsAnError) {
    RemoteConfig_Base::Defaults defaults;
    EXPECT_THROW(IntRemoteConfig("n", "1,5").Init(defaults), std::invalid_argument);
    EXPECT_THROW(IntRemoteConfig("n", "3000000000").Init(defaults), std::invalid_argument);
    EXPECT_THROW(FloatRemoteConfig("f", "1,5").Init(defaults), std::invalid_argument);
    EXPECT_THROW(BoolRemoteConfig("b", "yes").Init(defaults), std::invalid_argument);
    EXPECT_TRUE(defaults.empty());
    IntRemoteConfig("n", "1").Init(defaults);
    EXPECT_THROW(StringRemoteConfig("n", "x").Init(defaults), std::invalid_argument);
}

TEST(RemoteConfigValues, TypeChecksOfTheAuthoringTool) {
    EXPECT_TRUE(BoolRemoteConfig("b", "").TypeCheckForEditor("true"));
    EXPECT_FALSE(BoolRemoteConfig("b", "").TypeCheckForEditor("True"));
    EXPECT_TRUE(IntRemoteConfig("i", "").TypeCheckForEditor("-12"));
    EXPECT_FALSE(IntRemoteConfig("i", "").TypeCheckForEditor("1.5"));
    EXPECT_TRUE(FloatRemoteConfig("f", "").TypeCheckForEditor("1.5"));
    EXPECT_FALSE(FloatRemoteConfig("f", "").TypeCheckForEditor("1,5"));
    EXPECT_TRUE(StringRemoteConfig("s", "").TypeCheckForEditor("{\"a\":1}"));
    EXPECT_FALSE(StringRemoteConfig("s", "").TypeCheckForEditor("false"));
    EXPECT_FALSE(StringRemoteConfig("s", "").TypeCheckForEditor("12"));
    EXPECT_EQ(RemoteConfig_Base::WrongTypeMessage, "Default Value type is wrong!!!");
}

TEST(RemoteConfigValues, TypedReadsTakeTheFirstMatchFromTheService) {
    auto holder = HolderOf({{"Int", "Limit", "3"}, {"Int", "Limit", "99"}, {"Float", "Ratio", "0.5"}, {"Bool", "Green", "false"},
                            {"String", "Group", "A"}});
    // The second "Limit" never reaches the service (a repeated name is refused), so build the
    // defaults from the distinct values only.
    auto distinct = HolderOf({{"Int", "Limit", "3"}, {"Float", "Ratio", "0.5"}, {"Bool", "Green", "false"}, {"String", "Group", "A"}});
    ServiceWithValues remote(*distinct, R"({"Ratio": 2.75, "Green": true, "Group": "B", "Limit": 4294967301})");
    holder->UseService(remote.service);
    LogCapture log;
    EXPECT_EQ(holder->IntValueWithRemoteConfigName("Limit"), 5); // 2^32 + 5 cut to 32 bits
    EXPECT_FLOAT_EQ(holder->FloatValueWithRemoteConfigName("Ratio"), 2.75f);
    EXPECT_TRUE(holder->BoolValueWithRemoteConfigName("Green"));
    EXPECT_EQ(holder->StringValueWithRemoteConfigName("Group"), "B");
    EXPECT_TRUE(log.errors.empty());
}

TEST(RemoteConfigValues, FirstMatchWinsAmongValuesOfOneName) {
    auto holder = HolderOf({{"String", "Key", "first"}, {"String", "Key", "second"}});
    // No service: the reads give the parsed authored defaults.
    holder->UseNoService();
    EXPECT_EQ(holder->StringValueWithRemoteConfigName("Key"), "first");
}

TEST(RemoteConfigValues, AMissGivesZeroFalseOrEmptyAndWritesTwoErrorLines) {
    auto holder = HolderOf({{"Int", "Known", "1"}});
    LogCapture log;
    EXPECT_EQ(holder->StringValueWithRemoteConfigName("Nope"), "");
    EXPECT_EQ(holder->IntValueWithRemoteConfigName("Nope"), 0);
    EXPECT_EQ(holder->FloatValueWithRemoteConfigName("Nope"), 0.0f);
    EXPECT_FALSE(holder->BoolValueWithRemoteConfigName("Nope"));
    EXPECT_EQ(holder->IntValueWithRemoteConfigName("known"), 0); // names match exactly
    ASSERT_EQ(log.errors.size(), 10u);
    EXPECT_EQ(log.errors[0], "!!!!!!! THERE IS NO REMOTE CONFIG ITEM WITH NAME Nope");
    EXPECT_EQ(log.errors[1], "!!!!!!! OR the remote config so is not dragged on RemoteConfigValuesSO Nope");
    EXPECT_EQ(log.errors[9], "!!!!!!! OR the remote config so is not dragged on RemoteConfigValuesSO known");
}

TEST(RemoteConfigValues, NameAndValueForDebug) {
    auto holder = HolderOf({{"Bool", "B", "false"}, {"Int", "I", "0"}, {"Float", "F", "0"}, {"String", "S", ""}});
    ServiceWithValues remote(*holder, R"({"B": true, "I": -4294967297, "F": 0.1, "S": "text"})");
    const auto& values = holder->RemoteConfigValues();
    EXPECT_EQ(values[0]->NameAndValueForDebug(&remote.service), "B - True");
    EXPECT_EQ(values[1]->NameAndValueForDebug(&remote.service), "I - -1");
    EXPECT_EQ(values[2]->NameAndValueForDebug(&remote.service), "F - 0.1");
    EXPECT_EQ(values[3]->NameAndValueForDebug(&remote.service), "S - \"text\"") << "an outside text, quoted";
    EXPECT_EQ(values[0]->NameAndValueForDebug(nullptr), "B - False");
}

TEST(RemoteConfigValues, LiveOpsPacksKeepTheActiveRecordsAndCacheThem) {
    auto holder = HolderOf({{"String", "LiveOpsPack_1", R"({"playerId":4,"cardCount":3,"isActive":false})"},
                            {"String", "LiveOpsPack_2", R"({"playerId":7,"cardCount":2,"goldCurrencyID":1,"cashCurrencyID":2,"isActive":true})"},
                            {"String", "LiveOpsPack_3", "not json"},
                            {"String", "Other", R"({"playerId":9,"isActive":true})"}});
    holder->UseNoService();
    LogCapture log;
    const auto& packs = holder->LiveOpsPackRemoteConfigValues();
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0].playerId, 7);
    EXPECT_EQ(packs[0].cardCount, 2);
    EXPECT_EQ(packs[0].goldCurrencyID, 1);
    EXPECT_EQ(packs[0].cashCurrencyID, 2);
    EXPECT_EQ(log.other.size(), 1u); // the invalid record is skipped with a line
    EXPECT_EQ(&holder->LiveOpsPackRemoteConfigValues(), &packs);
    EXPECT_EQ(log.other.size(), 1u); // no second scan
}

TEST(RemoteConfigValues, TheAssetIsValidatedWhenItLoads) {
    const auto errorOf = [](const char* text) {
        const auto document = nlohmann::json::parse(text);
        return AssetErrorOf([&] { RemoteConfigValuesHolder_SO().Load(engine::DataReader(document, "_Remote Config Values Holder")); });
    };
    const std::string f = "_Remote Config Values Holder: ";
    EXPECT_EQ(errorOf(R"({"remoteConfigValues": [{"name": "A", "kind": "Int", "defaultValue": "1.5"}]})"),
              f + "remoteConfigValues[0].defaultValue: Default Value type is wrong!!! (\"1.5\" is no Int value)");
    EXPECT_EQ(errorOf(R"({"remoteConfigValues": [{"name": "A", "kind": "Number", "defaultValue": "1"}]})"),
              f + "remoteConfigValues[0].kind: unknown kind \"Number\" (expected Bool, Int, Float or String)");
    EXPECT_EQ(errorOf(R"({"remoteConfigValues": [{"name": "A", "kind": "Int", "defaultValue": "1"},
                                                 {"name": "A", "kind": "Int", "defaultValue": "2"}]})"),
              f + "remoteConfigValues[1].name: the name \"A\" is given twice");
    EXPECT_EQ(errorOf(R"({"remoteConfigValues": [{"name": "A", "kind": "String"}]})"), f + "remoteConfigValues[0].defaultValue: missing");
    EXPECT_EQ(errorOf(R"({"remoteConfigValues": [{"name": "A", "kind": "String", "defaultValue": "7"}]})"),
              f + "remoteConfigValues[0].defaultValue: Default Value type is wrong!!! (\"7\" is no String value)");
    EXPECT_EQ(errorOf(R"({"remoteConfigValues": []})"), "no error");
}

} // namespace
