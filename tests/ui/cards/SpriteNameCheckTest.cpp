// The start-up check of sprite names: every picture the shipped tables name is there, and a name
// that resolves to nothing, directly or through its sprite document, is reported with its field.
#include "ui/cards/SpriteNameCheck.h"

#include "core/data/ShippedContent.h"
#include "engine/assets/ResourceLoader.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using SpriteNameCheck::NamedSprite;

// The names and their pictures both come from the shipped content, so a table entry added without
// its picture fails here.
TEST(SpriteNameCheck, EveryPictureTheShippedDataNamesIsThere) {
    ShippedContent::Use();
    const std::vector<NamedSprite> names = SpriteNameCheck::NamedSprites();
    // An empty or badly short collection would leave the loop below nothing to report and pass;
    // this floor stops the test first.
    ASSERT_GT(names.size(), 100u) << "the card, court and constant tables all name pictures";
    engine::ResourceLoader content(ShippedContent::AssetsRoot());
    // ADD_FAILURE does not end the test, so one run lists every missing picture with the field
    // that names it.
    for (const NamedSprite& missing :
         SpriteNameCheck::Unresolved(names, ShippedContent::AssetsRoot() / "sprites" / "cards", content))
        ADD_FAILURE() << "no picture for \"" << missing.name << "\" (" << missing.where << ")";
}

TEST(SpriteNameCheck, NamesThatResolveToNoPictureAreReported) {
    qvtest::TempDir dir;
    std::filesystem::create_directories(dir / "pictures");
    std::filesystem::create_directories(dir / "content" / "objects");
    dir.Write("pictures/Face.png", "not read, only found");
    dir.Write("content/objects/FaceDoc.json", R"({"sprite": "Face"})");
    dir.Write("content/objects/ShapeDoc.json", R"({"sprite": "Rounded", "color": "#FF0000"})");
    dir.Write("content/objects/GoneDoc.json", R"({"sprite": "Gone"})");
    dir.Write("content/objects/NoSprite.json", R"({"color": "#FF0000"})");
    // The text stops before the value, so parsing fails; the name has to come back as unresolved,
    // not as an exception out of the check.
    dir.Write("content/objects/Broken.json", R"({"sprite": )");
    engine::ResourceLoader content(dir / "content");

    // The last member of each name is true where it means a document under objects and false where
    // it means a picture or shape directly. The path case would reach the real Face.png if it were
    // joined to the folder, so it fails only because such names are refused. The closing Face case
    // is the reverse: the picture exists, but no document has that name.
    const struct {
        NamedSprite named;
        bool resolves;
    } cases[] = {
        {{"Face", "a picture file", false}, true},
        {{"Circle", "a shape the painter draws", false}, true},
        {{"Gone", "no file", false}, false},
        {{"", "an empty name", false}, false},
        {{"../pictures/Face", "a path, never looked up", false}, false},
        {{"FaceDoc", "a document naming a picture", true}, true},
        {{"ShapeDoc", "a document naming a shape", true}, true},
        {{"GoneDoc", "a document naming no file", true}, false},
        {{"NoSprite", "a document without a sprite", true}, false},
        {{"Broken", "a document that does not parse", true}, false},
        {{"Nowhere", "no document", true}, false},
        {{"Face", "a picture, not a document", true}, false},
    };
    for (const auto& c : cases) {
        // Each name goes in alone, so an empty result means that this one resolved.
        const auto missing = SpriteNameCheck::Unresolved({c.named}, dir / "pictures", content);
        EXPECT_EQ(missing.empty(), c.resolves) << c.named.where;
        // EXPECT_EQ above lets the test run on after a mismatch, so the first element is read only
        // when there is one.
        if (!missing.empty()) {
            EXPECT_EQ(missing[0].where, c.named.where);
        }
    }
}

} // namespace
