#include "core/data/ShippedContent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// Every text member whose name says it holds a localization key.
void CollectDataKeys(const nlohmann::json& node, const std::string& member, std::set<std::string>& keys) {
    if (node.is_object()) {
        for (const auto& [name, value] : node.items()) CollectDataKeys(value, name, keys);
    } else if (node.is_array()) {
        for (const auto& value : node) CollectDataKeys(value, member, keys);
    } else if (node.is_string() && member.find("ocalization") != std::string::npos) {
        keys.insert(node.get<std::string>());
    }
}

// Every key the game's code translates by name: Translate("KEY") or Text("KEY", ...).
void CollectCodeKeys(const fs::path& root, std::set<std::string>& keys) {
    const std::regex call(R"re((?:Translate|Text)\("([A-Z][A-Z0-9_]*)"\s*[,)])re");
    for (const char* folder : {"core", "economy", "court", "ui", "store", "goals", "services"}) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) keys.insert((*it)[1]);
        }
    }
}

TEST(ShippedLocalization, EnglishHasEveryKeyTheGameUses) {
    const fs::path assets = ShippedContent::AssetsRoot();
    const nlohmann::json english = ReadJson(assets / "localization" / "en.json");
    std::set<std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(assets / "data"))
        if (entry.path().extension() == ".json") CollectDataKeys(ReadJson(entry.path()), "", keys);
    CollectCodeKeys(assets.parent_path(), keys);
    ASSERT_GT(keys.size(), 50u);
    for (const std::string& key : keys) EXPECT_TRUE(english.contains(key)) << "missing English text for " << key;
}

// A second table says what the English one says: the same keys, and in each text the same named
// parameters, so no screen shows a bare key or loses a number after a language change.
std::set<std::string> Parameters(const std::string& text) {
    static const std::regex parameter(R"(\{([A-Za-z0-9_]+)\})");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), parameter); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1].str());
    return names;
}

TEST(ShippedLocalization, EveryTableHasTheEnglishKeysWithTheirParameters) {
    const fs::path folder = ShippedContent::AssetsRoot() / "localization";
    const nlohmann::json english = ReadJson(folder / "en.json");
    int others = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json" || entry.path().stem() == "en") continue;
        ++others;
        SCOPED_TRACE(entry.path().filename().string());
        const nlohmann::json table = ReadJson(entry.path());
        for (const auto& [key, text] : english.items()) {
            ASSERT_TRUE(table.contains(key)) << key;
            EXPECT_EQ(Parameters(table[key].get<std::string>()), Parameters(text.get<std::string>())) << key;
        }
        for (const auto& [key, text] : table.items()) EXPECT_TRUE(english.contains(key)) << "unknown key " << key;
    }
    EXPECT_GE(others, 1) << "a second language ships";
}

} // namespace
