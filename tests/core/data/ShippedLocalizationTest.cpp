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

} // namespace
