// The settings reader: file, environment overrides, conversions, secrets and file errors.

#include "engine/services/Settings.h"

#include "tests/engine/services/ServicesTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Settings;
using engine::SettingsError;
using qvtest::services::FakeEnvironment;
using qvtest::services::Fixture;
using qvtest::services::LogCapture;
using qvtest::services::ScratchDir;

TEST(Settings, MissingFileGivesEmptySettings) {
    FakeEnvironment env;
    ScratchDir dir;
    const Settings settings(dir.Path() / "no-such-settings.json", env.Lookup());
    EXPECT_FALSE(settings.FileFound());
    EXPECT_FALSE(settings.Has("remoteConfigFile"));
    EXPECT_EQ(settings.GetString("remoteConfigFile", "fallback"), "fallback");
    EXPECT_EQ(settings.GetInt("adsRetries", 9), 9);
    EXPECT_TRUE(settings.GetBool("debugConsole", true));
}

TEST(Settings, DefaultConstructedHasNothing) {
    const Settings settings;
    EXPECT_FALSE(settings.Has("anything"));
    EXPECT_EQ(settings.GetString("anything"), "");
    EXPECT_EQ(settings.GetInt("anything"), 0);
}

TEST(Settings, ReadsTheFile) {
    FakeEnvironment env;
    const Settings settings(Fixture("settings.json"), env.Lookup());
    EXPECT_TRUE(settings.FileFound());
    EXPECT_TRUE(settings.Has("remoteConfigFile"));
    EXPECT_EQ(settings.GetString("remoteConfigFile"), "remote_config.json");
    EXPECT_EQ(settings.GetString("consentEndpoint"), "https://consent.example.test/records");
    EXPECT_EQ(settings.GetInt("adsRetries", -1), 3);
    EXPECT_FALSE(settings.GetBool("debugConsole", true));
    // Numbers and bools read as text.
    EXPECT_EQ(settings.GetString("adsRetries"), "3");
    EXPECT_EQ(settings.GetString("adsTimeoutSeconds"), "2.5");
    EXPECT_EQ(settings.GetString("debugConsole"), "false");
    EXPECT_FALSE(settings.Has("RemoteConfigFile")) << "names are case-sensitive";
}

TEST(Settings, EnvironmentOverridesTheFile) {
    FakeEnvironment env({{"QUORVALE_REMOTE_CONFIG_FILE", "/srv/override.json"},
                         {"QUORVALE_ADS_RETRIES", " 7 "},
                         {"QUORVALE_DEBUG_CONSOLE", "yes"},
                         {"QUORVALE_STORE_ID", "store-42"}});
    const Settings settings(Fixture("settings.json"), env.Lookup());
    EXPECT_EQ(settings.GetString("remoteConfigFile"), "/srv/override.json");
    EXPECT_EQ(settings.GetInt("adsRetries"), 7);
    EXPECT_TRUE(settings.GetBool("debugConsole"));
    // Only in the environment.
    EXPECT_TRUE(settings.Has("storeId"));
    EXPECT_EQ(settings.GetString("storeId"), "store-42");
    // Not overridden.
    EXPECT_EQ(settings.GetString("consentEndpoint"), "https://consent.example.test/records");
}

TEST(Settings, AnEmptyVariableStillOverrides) {
    FakeEnvironment env({{"QUORVALE_REMOTE_CONFIG_FILE", ""}});
    const Settings settings(Fixture("settings.json"), env.Lookup());
    EXPECT_TRUE(settings.Has("remoteConfigFile"));
    EXPECT_EQ(settings.GetString("remoteConfigFile", "x"), "");
}

TEST(Settings, EnvironmentOnly) {
    FakeEnvironment env({{"QUORVALE_REMOTE_CONFIG_FILE", "remote.json"}});
    const Settings settings(env.Lookup());
    EXPECT_FALSE(settings.FileFound());
    EXPECT_EQ(settings.GetString("remoteConfigFile"), "remote.json");
    EXPECT_FALSE(settings.Has("other"));
    EXPECT_EQ(env.Asked().back(), "QUORVALE_OTHER");
}

TEST(Settings, FromValuesWithAndWithoutEnvironment) {
    const auto plain = Settings::FromValues({{"adsRetries", std::int64_t{4}}, {"name", std::string("court")}});
    EXPECT_EQ(plain.GetInt("adsRetries"), 4);
    EXPECT_EQ(plain.GetString("name"), "court");

    FakeEnvironment env({{"QUORVALE_NAME", "arena"}});
    const auto overridden = Settings::FromValues({{"name", std::string("court")}}, env.Lookup());
    EXPECT_EQ(overridden.GetString("name"), "arena");
}

TEST(Settings, EnvironmentNameMapping) {
    const std::pair<const char*, const char*> cases[] = {
        {"remoteConfigFile", "QUORVALE_REMOTE_CONFIG_FILE"},
        {"consentApiKey", "QUORVALE_CONSENT_API_KEY"},
        {"consentURL", "QUORVALE_CONSENT_URL"},
        {"httpURLPath", "QUORVALE_HTTP_URL_PATH"},
        {"URLPath", "QUORVALE_URL_PATH"},
        {"ads2Id", "QUORVALE_ADS2_ID"},
        {"remote_config.file", "QUORVALE_REMOTE_CONFIG_FILE"},
        {"remote-config", "QUORVALE_REMOTE_CONFIG"},
        {"Port", "QUORVALE_PORT"},
        {"x", "QUORVALE_X"},
    };
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(Settings::EnvironmentName(key), expected) << key;
    }
}

TEST(Settings, SecretKeyNames) {
    EXPECT_TRUE(Settings::IsSecretKey("consentApiKey"));
    EXPECT_TRUE(Settings::IsSecretKey("KEY"));
    EXPECT_TRUE(Settings::IsSecretKey("adjustAppToken"));
    EXPECT_TRUE(Settings::IsSecretKey("clientSecret"));
    EXPECT_TRUE(Settings::IsSecretKey("SECRET_VALUE"));
    EXPECT_TRUE(Settings::IsSecretKey("tokenUrl"));
    EXPECT_FALSE(Settings::IsSecretKey("consentEndpoint"));
    EXPECT_FALSE(Settings::IsSecretKey("remoteConfigFile"));
    EXPECT_FALSE(Settings::IsSecretKey(""));
}

TEST(Settings, DescribeMasksSecretsAndListsSources) {
    FakeEnvironment env({{"QUORVALE_ADJUST_TOKEN", "env-token-456"}, {"QUORVALE_ADS_RETRIES", "8"}});
    const Settings settings(Fixture("settings.json"), env.Lookup());
    // An environment-only setting is listed once it was read.
    EXPECT_EQ(settings.GetString("adjustToken"), "env-token-456");

    const std::string text = settings.Describe();
    EXPECT_NE(text.find("settings file: " + Fixture("settings.json").string()), std::string::npos) << text;
    EXPECT_EQ(text.find("file-api-key-123"), std::string::npos) << text;
    EXPECT_EQ(text.find("env-token-456"), std::string::npos) << text;
    EXPECT_NE(text.find("consentApiKey = *** (file)"), std::string::npos) << text;
    EXPECT_NE(text.find("adjustToken = *** (environment)"), std::string::npos) << text;
    EXPECT_NE(text.find("adsRetries = \"8\" (environment)"), std::string::npos) << text;
    EXPECT_NE(text.find("remoteConfigFile = \"remote_config.json\" (file)"), std::string::npos) << text;
    EXPECT_NE(text.find("debugConsole = false (file)"), std::string::npos) << text;
}

TEST(Settings, DescribeOfAMissingFile) {
    FakeEnvironment env;
    ScratchDir dir;
    const Settings settings(dir.Path() / "absent.json", env.Lookup());
    EXPECT_NE(settings.Describe().find("(not found)"), std::string::npos);
    EXPECT_NE(Settings().Describe().find("settings file: (none)"), std::string::npos);
}

TEST(Settings, ConversionsThatFailGiveTheDefaultAndNeverLogTheValue) {
    ScratchDir dir;
    const auto file = dir.Write("s.json", R"({"apiKey": "sekrit-value", "ratio": 2.5, "whole": 3.0, "flag": "maybe",
                                               "big": 12345678901234, "one": 1, "two": 2})");
    FakeEnvironment env({{"QUORVALE_SESSION_TOKEN", "tok-999"}});
    const Settings settings(file, env.Lookup());
    LogCapture log;
    EXPECT_EQ(settings.GetInt("apiKey", -1), -1);
    EXPECT_EQ(settings.GetBool("apiKey", true), true);
    EXPECT_EQ(settings.GetInt("sessionToken", -2), -2);
    EXPECT_EQ(settings.GetInt("ratio", -3), -3);
    EXPECT_EQ(settings.GetInt("whole", -4), 3);
    EXPECT_EQ(settings.GetBool("flag", true), true);
    EXPECT_EQ(settings.GetBool("flag", false), false);
    EXPECT_EQ(settings.GetInt("big"), 12345678901234);
    EXPECT_TRUE(settings.GetBool("one"));
    EXPECT_FALSE(settings.GetBool("two"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 7u) << log.All();
    EXPECT_EQ(log.All().find("sekrit-value"), std::string::npos) << log.All();
    EXPECT_EQ(log.All().find("tok-999"), std::string::npos) << log.All();
    EXPECT_NE(log.All().find("QUORVALE_SESSION_TOKEN"), std::string::npos) << log.All();
    EXPECT_NE(log.All().find("\"ratio\""), std::string::npos) << log.All();
}

TEST(Settings, BoolTexts) {
    const std::pair<const char*, bool> cases[] = {
        {"true", true}, {"TRUE", true}, {" True ", true}, {"1", true}, {"yes", true}, {"On", true},
        {"false", false}, {"False", false}, {"0", false}, {"no", false}, {"OFF", false},
    };
    for (const auto& [text, expected] : cases) {
        const auto settings = Settings::FromValues({{"flag", std::string(text)}});
        EXPECT_EQ(settings.GetBool("flag", !expected), expected) << text;
    }
}

TEST(Settings, BadFileIsAnErrorWithPathAndPosition) {
    FakeEnvironment env;
    const auto path = Fixture("settings_missing_comma.json");
    try {
        Settings settings(path, env.Lookup());
        FAIL() << "no SettingsError";
    } catch (const SettingsError& e) {
        EXPECT_EQ(e.Path(), path);
        EXPECT_EQ(e.Line(), 4u);
        EXPECT_EQ(e.Column(), 3u);
        const std::string what = e.what();
        EXPECT_NE(what.find(path.string()), std::string::npos) << what;
        EXPECT_NE(what.find("line 4, column 3"), std::string::npos) << what;
        EXPECT_NE(what.find("expected ',' or '}'"), std::string::npos) << what;
    }
}

TEST(Settings, NestedValueIsAnError) {
    FakeEnvironment env;
    try {
        Settings settings(Fixture("settings_nested.json"), env.Lookup());
        FAIL() << "no SettingsError";
    } catch (const SettingsError& e) {
        EXPECT_EQ(e.Line(), 3u);
        EXPECT_EQ(e.Column(), 10u);
        EXPECT_NE(std::string(e.what()).find("\"ads\" is an object"), std::string::npos) << e.what();
    }
}

struct BadText {
    const char* text;
    std::size_t line;
    std::size_t column;
    const char* says;
};

TEST(Settings, InvalidFilesTable) {
    const BadText cases[] = {
        {"", 1, 1, "empty"},
        {"  \n ", 2, 2, "empty"},
        {"[1, 2]", 1, 1, "expected '{'"},
        {"\"text\"", 1, 1, "expected '{'"},
        {"{\"a\": 1,}", 1, 9, "expected a key"},
        {"{\"a\": 1, \"a\": 2}", 1, 10, "given twice"},
        {"{\"a\": null}", 1, 7, "null"},
        {"{\"a\": [1]}", 1, 7, "an array"},
        {"{\"a\": 1} x", 1, 10, "after the closing"},
        {"{\"a\": \"open", 1, 7, "not closed"},
        {"{\"a\" 1}", 1, 6, "expected ':'"},
        {"{\"a\": 01}", 1, 8, "leading zeros"},
        {"{\"a\": 1.}", 1, 9, "point"},
        {"{\"a\": 1e}", 1, 9, "exponent"},
        {"{\"a\": 1e999}", 1, 7, "out of range"},
        {"{\"a\": tru}", 1, 7, "expected a value"},
        {"{\"a\": \"bad \\q escape\"}", 1, 13, "bad escape"},
        {"{\"a\": \"x\xFF\"}", 1, 9, "UTF-8"},
        {"{\"a\": \"tab\there\"}", 1, 11, "control character"},
        {"{\"a\": 1", 1, 8, "unexpected end"},
        {"{\n  \"a\": 1,\n  \"b\": +2\n}", 3, 8, "expected a value"},
    };
    ScratchDir dir;
    FakeEnvironment env;
    int n = 0;
    for (const auto& c : cases) {
        const auto file = dir.Write("bad" + std::to_string(n++) + ".json", c.text);
        try {
            Settings settings(file, env.Lookup());
            ADD_FAILURE() << "no SettingsError for: " << c.text;
        } catch (const SettingsError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.text << " -> " << e.what();
            EXPECT_EQ(e.Column(), c.column) << c.text << " -> " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.text << " -> " << e.what();
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
    }
}

TEST(Settings, ErrorsNeverQuoteValues) {
    ScratchDir dir;
    FakeEnvironment env;
    const auto file = dir.Write("s.json", R"({"apiKey": "sekrit-value" "next": 1})");
    try {
        Settings settings(file, env.Lookup());
        FAIL() << "no SettingsError";
    } catch (const SettingsError& e) {
        EXPECT_EQ(std::string(e.what()).find("sekrit"), std::string::npos) << e.what();
    }
}

TEST(Settings, TextsAreDecoded) {
    ScratchDir dir;
    FakeEnvironment env;
    // A byte order mark, escapes and a unicode escape sequence.
    const auto file =
        dir.Write("s.json", "\xEF\xBB\xBF{\"path\": \"a\\\\b \\\"q\\\" \\u00e9\", \"neg\": -12, \"e\": 1e2}");
    const Settings settings(file, env.Lookup());
    EXPECT_EQ(settings.GetString("path"), "a\\b \"q\" \xC3\xA9");
    EXPECT_EQ(settings.GetInt("neg"), -12);
    EXPECT_EQ(settings.GetInt("e"), 100);
    EXPECT_EQ(settings.GetString("e"), "100");
}

TEST(Settings, EmptyObjectIsFine) {
    ScratchDir dir;
    FakeEnvironment env;
    const Settings settings(dir.Write("s.json", " { } \n"), env.Lookup());
    EXPECT_TRUE(settings.FileFound());
    EXPECT_FALSE(settings.Has("a"));
}

TEST(Settings, AFolderIsNotASettingsFile) {
    ScratchDir dir;
    FakeEnvironment env;
    EXPECT_THROW(Settings(dir.Path(), env.Lookup()), SettingsError);
}

} // namespace
