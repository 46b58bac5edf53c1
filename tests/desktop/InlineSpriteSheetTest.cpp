/*
 * Loads sprite sheets from JSON files and checks both outcomes of the load. One test reads the
 * shipped sheet and samples the alpha of its pictures; the other writes small sheets into a
 * temporary folder, expects a runtime error whose text points at the fault, and ends with a valid
 * sheet as a control.
 */
#include "engine/desktop/InlineSpriteSheet.h"

#include "core/data/ShippedContent.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::desktop::InlineSpriteSheet;

// The icons price and reward texts name (gold 0, cash 1, video 2, card 6) and the marks of stats
// raised by a perk (5) or a booster (15), each a picture with solid colour in its middle and clear
// corners.
TEST(InlineSpriteSheetTest, TheShippedSheetHoldsEveryIconTheTextsName) {
    const auto sheet = InlineSpriteSheet::Load(ShippedContent::AssetsRoot() / "sprites" / "InlineIcons.json");
    for (int index : {0, 1, 2, 5, 6, 15}) {
        SCOPED_TRACE(index);
        const auto* sprite = sheet.Find(index);
        // Stops the test on a null sprite, since the lines below dereference it.
        ASSERT_TRUE(sprite);
        ASSERT_GE(sprite->width, 64);
        EXPECT_EQ(sprite->width, sprite->height);
        const auto alphaAt = [&](int x, int y) {
            // Rows are stored top to bottom without padding, four bytes a pixel with alpha last:
            // in a 64-wide sprite, pixel (32, 32) has its alpha at (32 * 64 + 32) * 4 + 3 = 8323.
            return sprite->rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(sprite->width) + static_cast<std::size_t>(x)) * 4 + 3];
        };
        EXPECT_EQ(alphaAt(0, 0), 0);
        EXPECT_EQ(alphaAt(sprite->width / 2, sprite->height / 2), 255);
    }
    // An index the sheet doesn't name gives null, even between named ones.
    EXPECT_EQ(sheet.Find(3), nullptr);
}

TEST(InlineSpriteSheetTest, ABadSheetFailsNamingTheFileAndTheEntry) {
    qvtest::TempDir dir;
    const std::vector<std::uint8_t> pixel{255, 0, 0, 255};
    // A real picture must exist first, so that the index cases can't fail merely for want of an
    // image.
    ASSERT_TRUE(stbi_write_png((dir / "dot.png").c_str(), 1, 1, 4, pixel.data(), 4));
    std::ofstream(dir / "notes.png") << "not a picture";
    const struct {
        const char* name;
        const char* sheet; // null: no sheet file at all
        const char* expected;
    } cases[] = {
        {"no file", nullptr, "cannot read the sprite sheet"},
        {"not JSON", "{ sprites: ", "holds no \"sprites\" list"},
        {"no list", R"({"sprite": []})", "holds no \"sprites\" list"},
        {"an entry without an image", R"({"sprites": [{"index": 0}]})", "sprites[0]: expected"},
        {"a negative index", R"({"sprites": [{"index": -1, "image": "dot.png"}]})", "sprites[0]: index -1"},
        {"an index twice", R"({"sprites": [{"index": 1, "image": "dot.png"}, {"index": 1, "image": "dot.png"}]})",
         "sprites[1]: index 1 is named twice"},
        {"a missing image", R"({"sprites": [{"index": 0, "image": "gone.png"}]})", "gone.png is missing"},
        {"not a picture", R"({"sprites": [{"index": 0, "image": "notes.png"}]})", "notes.png is missing or not a picture"},
        {"outside its folder", R"({"sprites": [{"index": 0, "image": "../dot.png"}]})", "must lie in the sheet's folder"},
        {"an absolute path", R"({"sprites": [{"index": 0, "image": "/etc/hostname"}]})", "must lie in the sheet's folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir / (std::string(c.name) + ".json");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the load.
        if (c.sheet) std::ofstream(file) << c.sheet;
        try {
            InlineSpriteSheet::Load(file);
            // Reached only when nothing was thrown; the failure is non-fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
            EXPECT_NE(message.find(file.filename().string()), std::string::npos) << message;
        }
    }
    std::ofstream(dir / "good.json") << R"({"sprites": [{"index": 4, "image": "dot.png"}]})";
    const auto good = InlineSpriteSheet::Load(dir / "good.json");
    ASSERT_TRUE(good.Find(4));
    // PNG is lossless, so the four bytes written come back exactly.
    EXPECT_EQ(good.Find(4)->rgba, pixel);
}

} // namespace
