#include "engine/assets/ResourceLoader.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using engine::AssetError;
using engine::ResourceLoader;
using ::testing::HasSubstr;

const std::filesystem::path kFixtures = std::filesystem::path(QV_TEST_FIXTURES) / "assets";

// The message of the AssetError that fn throws ("" with a test failure when it throws none).
template <typename Fn>
std::string AssetErrorOf(Fn&& fn, std::string* resource = nullptr) {
    try {
        fn();
    } catch (const AssetError& e) {
        if (resource != nullptr) *resource = e.Resource();
        return e.what();
    }
    ADD_FAILURE() << "no AssetError was thrown";
    return {};
}

TEST(ResourceLoader, LoadsTopLevelAndNestedNamesWithSpaces) {
    ResourceLoader loader(kFixtures);
    auto global = loader.Load("_Global Variables Holder");
    ASSERT_NE(global, nullptr);
    EXPECT_EQ((*global)["startCash"], 100);

    auto currency = loader.Load("CurrencyManager/Currency Manager SO");
    EXPECT_EQ((*currency)["name"], "Currency Manager SO");
    EXPECT_EQ((*currency)["currencies"].size(), 2u);

    auto leaf = loader.Load("Helpers/Deep/Leaf");
    EXPECT_EQ((*leaf)["depth"], 2);
    EXPECT_TRUE((*leaf)["values"][3].is_null());
    EXPECT_EQ(loader.PathOf("Helpers/Deep/Leaf"), kFixtures / "Helpers" / "Deep" / "Leaf.json");
}

TEST(ResourceLoader, CachesEachDocumentOnce) {
    qvtest::TempDir dir;
    std::ofstream(dir / "Thing.json") << R"({"v": 1})";
    ResourceLoader loader(dir.Path());
    auto first = loader.Load("Thing");
    EXPECT_EQ(loader.CachedCount(), 1u);

    // The file changes and even disappears: the cached document is still the one given.
    std::ofstream(dir / "Thing.json") << R"({"v": 2})";
    auto second = loader.Load("Thing");
    EXPECT_EQ(first.get(), second.get());
    std::filesystem::remove(dir / "Thing.json");
    EXPECT_EQ((*loader.Load("Thing"))["v"], 1);
    EXPECT_TRUE(loader.Exists("Thing"));

    // After ClearCache the file is read again; documents already given stay valid.
    std::ofstream(dir / "Thing.json") << R"({"v": 3})";
    loader.ClearCache();
    EXPECT_EQ(loader.CachedCount(), 0u);
    EXPECT_EQ((*loader.Load("Thing"))["v"], 3);
    EXPECT_EQ((*first)["v"], 1);
}

TEST(ResourceLoader, RefusesNamesThatCouldLeaveTheRoot) {
    ResourceLoader loader(kFixtures);
    const std::string bad[] = {
        "",
        "/etc/passwd",
        "../secrets",
        "Helpers/../../x",
        "..",
        "a..b",
        "Helpers\\Deep\\Leaf",
        std::string("Leaf\0.json", 10),
        "Helpers//Deep/Leaf",
        "Helpers/Deep/",
        "./Helpers/Deep/Leaf",
        "Helpers/./Deep/Leaf",
    };
    for (const std::string& name : bad) {
        SCOPED_TRACE(name);
        std::string resource;
        const std::string message = AssetErrorOf([&] { loader.Load(name); }, &resource);
        EXPECT_THAT(message, HasSubstr("is refused"));
        EXPECT_EQ(resource, name);
        EXPECT_THROW(loader.TryLoad(name), AssetError);
        EXPECT_THROW(loader.Exists(name), AssetError);
    }
    EXPECT_THAT(AssetErrorOf([&] { loader.Load("../secrets"); }), HasSubstr("\"../secrets\""));
    EXPECT_THAT(AssetErrorOf([&] { loader.Load(std::string("a\0b", 3)); }), HasSubstr("a\\0b"));
    EXPECT_NO_THROW(ResourceLoader::ValidateName("CurrencyManager/Currency Manager SO"));
    EXPECT_NO_THROW(ResourceLoader::ValidateName("_Global Variables Holder"));
    EXPECT_NO_THROW(ResourceLoader::ValidateName(".hidden/x.y"));
}

TEST(ResourceLoader, AMissingFileNamesTheResourceAndTheFile) {
    ResourceLoader loader(kFixtures);
    std::string resource;
    const std::string message = AssetErrorOf([&] { loader.Load("Helpers/Nothing Here"); }, &resource);
    EXPECT_EQ(resource, "Helpers/Nothing Here");
    EXPECT_THAT(message, HasSubstr("\"Helpers/Nothing Here\""));
    EXPECT_THAT(message, HasSubstr("file not found"));
    EXPECT_THAT(message, HasSubstr((kFixtures / "Helpers" / "Nothing Here.json").string()));

    EXPECT_EQ(loader.TryLoad("Helpers/Nothing Here"), nullptr);
    EXPECT_FALSE(loader.Exists("Helpers/Nothing Here"));
    EXPECT_EQ(loader.CachedCount(), 0u);
}

TEST(ResourceLoader, InvalidJsonNamesTheFileAndTheBytePosition) {
    ResourceLoader loader(kFixtures);
    const std::string message = AssetErrorOf([&] { loader.Load("Broken"); });
    EXPECT_THAT(message, HasSubstr("\"Broken\""));
    EXPECT_THAT(message, HasSubstr("invalid JSON in " + (kFixtures / "Broken.json").string()));
    EXPECT_THAT(message, HasSubstr("at byte 46"));
    EXPECT_THAT(message, HasSubstr("line 4"));
    // Still refused on the next call (a failure is not cached), and by TryLoad too.
    EXPECT_THROW(loader.Load("Broken"), AssetError);
    EXPECT_THROW(loader.TryLoad("Broken"), AssetError);
    EXPECT_EQ(loader.CachedCount(), 0u);

    EXPECT_THAT(AssetErrorOf([&] { loader.Load("Empty"); }), HasSubstr("at byte 1"));
}

TEST(ResourceLoader, AFolderNamedLikeAnAssetIsNotReadAsOne) {
    qvtest::TempDir dir;
    std::filesystem::create_directories(dir / "Odd.json");
    ResourceLoader loader(dir.Path());
    EXPECT_THAT(AssetErrorOf([&] { loader.Load("Odd"); }), HasSubstr("not a regular file"));
    EXPECT_FALSE(loader.Exists("Odd"));
}

TEST(ResourceLoader, DefaultInstanceUsesTheRootThatWasSet) {
    ResourceLoader& loader = ResourceLoader::Default();
    ResourceLoader::SetDefaultRoot({});
    EXPECT_THAT(AssetErrorOf([] { ResourceLoader::Default().Load("_Global Variables Holder"); }),
                HasSubstr("no resource root is set"));

    ResourceLoader::SetDefaultRoot(kFixtures);
    EXPECT_EQ(&ResourceLoader::Default(), &loader);
    EXPECT_EQ(ResourceLoader::Default().Root(), kFixtures);
    auto document = ResourceLoader::Default().Load("CurrencyManager/Currency Manager SO");
    EXPECT_EQ(ResourceLoader::Default().Load("CurrencyManager/Currency Manager SO").get(),
              document.get());

    qvtest::TempDir dir;
    std::filesystem::create_directories(dir / "CurrencyManager");
    std::ofstream(dir / "CurrencyManager" / "Currency Manager SO.json") << R"({"name": "other"})";
    ResourceLoader::SetDefaultRoot(dir.Path());
    EXPECT_EQ((*ResourceLoader::Default().Load("CurrencyManager/Currency Manager SO"))["name"], "other");
    EXPECT_EQ((*document)["name"], "Currency Manager SO"); // still valid
    ResourceLoader::SetDefaultRoot({});
}

} // namespace
