#include "engine/assets/DataReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const nlohmann::json kDocument = nlohmann::json::parse(R"({
  "name": "Downtown",
  "price": 2500.5,
  "slots": [ { "unlockLevel": 1 }, { "unlockLevel": "two" } ],
  "table": [[1, 2], [3, -4]],
  "flag": true
})");

std::string ErrorOf(const std::function<void(const engine::DataReader&)>& read) {
    try {
        read(engine::DataReader(kDocument, "AllMaps"));
    } catch (const engine::AssetError& e) {
        return e.what();
    }
    return "no error";
}

TEST(DataReader, ReadsValidFieldsAndDefaults) {
    const engine::DataReader doc(kDocument, "AllMaps");
    EXPECT_EQ(doc["name"].String(), "Downtown");
    EXPECT_DOUBLE_EQ(doc["price"].Double(0), 2500.5);
    EXPECT_EQ(doc["slots"].At(0)["unlockLevel"].Int(1, 50), 1);
    EXPECT_EQ(doc["table"].List<int>([](const engine::DataReader& row) { return row.At(1).Int(); }),
              (std::vector<int>{2, -4}));
    EXPECT_EQ(doc.IntOr("missing", 7), 7);
    EXPECT_TRUE(doc.BoolOr("flag", false));
}

TEST(DataReader, ErrorsNameTheFileAndTheField) {
    struct Case {
        std::function<void(const engine::DataReader&)> read;
        std::string message;
    };
    const Case cases[] = {
        {[](const auto& d) { d["index"].Int(); }, "AllMaps: index: missing"},
        {[](const auto& d) { d["slots"].At(1)["unlockLevel"].Int(); }, "AllMaps: slots[1].unlockLevel: expected a whole number"},
        {[](const auto& d) { d["table"].At(1).At(1).Int(0, 10); }, "AllMaps: table[1][1]: -4 is out of range 0 to 10"},
        {[](const auto& d) { d["slots"].ExpectSize(5); }, "AllMaps: slots: expected 5 elements, found 2"},
        {[](const auto& d) { d["slots"].At(2); }, "AllMaps: slots: has no element 2"},
        {[](const auto& d) { d["name"].Double(); }, "AllMaps: name: expected a number"},
        {[](const auto& d) { d.IntOr("name", 0); }, "AllMaps: name: expected a whole number"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.read), c.message);
}

} // namespace
