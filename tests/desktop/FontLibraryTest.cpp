#include "engine/desktop/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/ui/TextMeasure.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::desktop::FontAtlas;
using engine::desktop::FontFace;
using engine::desktop::FontLibrary;

// Collects the error lines logged while it lives.
struct ErrorLines {
    std::vector<std::string> lines;
    engine::Log::Sink previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) lines.emplace_back(line);
    });
    ~ErrorLines() { engine::Log::SetSink(previous); }
};

TEST(FontLibraryTest, OneAtlasAFaceAndWholePixelHeightSharedByEveryoneWhoAsks) {
    FontLibrary fonts{FontAtlas::kDejaVuSans, FontAtlas::kDejaVuSansBold};
    const auto body = fonts.Atlas(FontFace::Regular, 18);
    ASSERT_TRUE(body);
    EXPECT_EQ(fonts.Atlas(FontFace::Regular, 18.3f), body) << "a height is rounded to whole pixels";
    EXPECT_NE(fonts.Atlas(FontFace::Bold, 18), body);
    EXPECT_EQ(body->pixelHeight(), 18);
    EXPECT_GT(fonts.Atlas(FontFace::Bold, 18)->Advance("Bold"), body->Advance("Bold")) << "the bold face is wider";

    // Held out of range, never a throw: the painter asks for whatever a canvas scale gives.
    EXPECT_EQ(fonts.Atlas(FontFace::Regular, 1)->pixelHeight(), FontLibrary::kSmallest);
    EXPECT_EQ(fonts.Atlas(FontFace::Regular, 5000)->pixelHeight(), FontLibrary::kLargest);
}

// A window dragged through many sizes leaves only the last few atlases behind, but one still held
// stays whole.
TEST(FontLibraryTest, KeepsOnlyTheRecentlyUsedFewButNeverTakesOneFromItsHolder) {
    FontLibrary fonts{FontAtlas::kDejaVuSans, FontAtlas::kDejaVuSansBold};
    const auto held = fonts.Atlas(FontFace::Regular, 10);
    for (int height = 11; height < 11 + 2 * static_cast<int>(FontLibrary::kKept); ++height)
        fonts.Atlas(FontFace::Regular, static_cast<float>(height));
    EXPECT_EQ(fonts.cachedAtlases(), FontLibrary::kKept);
    EXPECT_EQ(held->pixelHeight(), 10);
    EXPECT_GT(held->Advance("still here"), 0);
    EXPECT_NE(fonts.Atlas(FontFace::Regular, 10), nullptr);
}

// A face whose file is missing or no font gives no atlases and says so once; the other face works.
TEST(FontLibraryTest, AFaceWithoutAUsableFileGivesNoAtlasAndSaysSoOnce) {
    qvtest::TempDir dir;
    const auto notAFont = dir / "not-a-font.ttf";
    std::ofstream(notAFont) << "plain words, no glyphs";
    for (const auto& bad : {dir / "missing.ttf", notAFont}) {
        SCOPED_TRACE(bad.string());
        ErrorLines errors;
        FontLibrary fonts{bad, FontAtlas::kDejaVuSansBold};
        EXPECT_EQ(fonts.Atlas(FontFace::Regular, 18), nullptr);
        EXPECT_EQ(fonts.Atlas(FontFace::Regular, 24), nullptr);
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_NE(errors.lines[0].find(bad.filename().string()), std::string::npos) << errors.lines[0];
        EXPECT_NE(fonts.Atlas(FontFace::Bold, 18), nullptr);
    }
}

// The measure that lays out texts with no window and the window's atlases advance alike, so that a
// wrapped text breaks where the window's glyphs reach its edge.
TEST(FontLibraryTest, TheHeadlessMeasureAdvancesAsTheWindowsAtlasesDo) {
    FontLibrary fonts{FontAtlas::kDejaVuSans, FontAtlas::kDejaVuSansBold};
    const engine::TextMeasure& measure = engine::TextMeasure::Shared();
    for (const char* line : {"We and our ad partners use data", "Anúncios na quadra, já!", "0123456789 %+-"})
        for (const int height : {14, 18, 22, 32})
            for (const bool bold : {false, true}) {
                const auto atlas = fonts.Atlas(bold ? FontFace::Bold : FontFace::Regular, static_cast<float>(height));
                ASSERT_TRUE(atlas);
                EXPECT_NEAR(measure.Advance(line, static_cast<float>(height), bold), atlas->Advance(line), 0.01f)
                    << line << " at " << height << (bold ? " bold" : "");
            }
}

} // namespace
