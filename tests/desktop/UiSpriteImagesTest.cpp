// UI images that name a picture by sprite: drawn with its texture, grey with the grey-scale
// material, cut to their fill; the file read once; names that are no plain file name never read.
#include "engine/desktop/UiPainter.h"
#include "tests/desktop/CountingUiTextures.h"
#include "tests/desktop/WindowlessImGui.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TempDir.h"

#include "engine/desktop/FrameImage.h"
#include "engine/desktop/FontLibrary.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

// Holds a temporary sprite folder with one picture in it and an open ImGui frame. Each test makes
// its UiPainter as a local, so the painter is gone before the textures, fonts and ImGui context
// kept here.
struct UiSpriteImagesTest : uitest::UiFixture {
    qvtest::TempDir dir;
    // Derived from dir, so it must stay declared after it.
    std::filesystem::path folder = dir / "sprites";
    qvtest::WindowlessImGui imgui;
    ImDrawList* drawList = nullptr;
    engine::desktop::FontLibrary fonts{engine::desktop::FontAtlas::kDejaVuSans, engine::desktop::FontAtlas::kDejaVuSansBold};
    qvtest::CountingUiTextures textures;
    engine::GameObject& canvas = MakeCanvas("Canvas");

    UiSpriteImagesTest() {
        std::filesystem::create_directories(folder);
        WritePicture(folder / "Portrait.png", 255, 0, 0);
        // A real picture beside the sprite folder, where "../Outside" would lead. Without it that
        // name would find no file in any case, and the test on plain names would prove less.
        WritePicture(dir / "Outside.png", 0, 0, 255);
        ImGui::NewFrame();
        drawList = ImGui::GetBackgroundDrawList();
    }
    ~UiSpriteImagesTest() override { ImGui::EndFrame(); }

    // Returns void because ASSERT_TRUE returns from its function on failure; for the same reason
    // the macro could not stand in the constructor that calls this.
    static void WritePicture(const std::filesystem::path& file, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        engine::desktop::FrameImage image;
        image.width = 4;
        image.height = 2;
        // 4 x 2 is 8 pixels of four bytes each, opaque and all of one colour.
        for (int i = 0; i < 8; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, 255});
        ASSERT_TRUE(image.WritePng(file));
    }
    // All images share one rect. Their overlap does no harm, since the tests read draw commands
    // and not the resulting pixels.
    engine::Image& ImageNamed(const std::string& sprite, const std::string& material = "") {
        auto& image = MakeNode(sprite, canvas, {100, 100}, {80, 40}).AddComponent<engine::Image>();
        image.sprite = sprite;
        image.material = material;
        return image;
    }
    // The textures the draw list's commands use, other than none.
    std::vector<ImTextureID> TexturesDrawn() const {
        // One entry a command, in drawing order, so a texture used by two commands is listed
        // twice. ImGui's own font texture is left out, and so are commands without indices.
        std::vector<ImTextureID> used;
        for (const ImDrawCmd& cmd : drawList->CmdBuffer)
            if (cmd.ElemCount > 0 && cmd.GetTexID() != ImTextureID{} && cmd.GetTexID() != ImGui::GetIO().Fonts->TexID)
                used.push_back(cmd.GetTexID());
        return used;
    }
    // The largest horizontal texture coordinate drawn with texture.
    float WidestU(ImTextureID texture) const {
        // Stays 0 when no command uses the texture.
        float widest = 0;
        for (const ImDrawCmd& cmd : drawList->CmdBuffer) {
            if (cmd.GetTexID() != texture) continue;
            for (unsigned k = 0; k < cmd.ElemCount; ++k)
                widest = std::max(widest, drawList->VtxBuffer[cmd.VtxOffset + drawList->IdxBuffer[cmd.IdxOffset + k]].uv.x);
        }
        return widest;
    }
};

TEST_F(UiSpriteImagesTest, APictureIsDrawnInColourOrGreyCutToItsFillAndReadOnce) {
    engine::UiPainter painter{fonts, textures};
    painter.SetSpriteFolder(folder, "Grey");
    engine::Image& colour = ImageNamed("Portrait");
    colour.SetFillAmount(0.5f);
    ImageNamed("Portrait", "Grey");
    ImageNamed("NoSuchPicture");
    painter.Paint(scene, *drawList);

    ASSERT_EQ(textures.live.size(), 2u) << "the picture and its grey form, made once for both images";
    const std::vector<ImTextureID> drawn = TexturesDrawn();
    ASSERT_EQ(drawn.size(), 2u) << "the picture with no file is a plain rectangle";
    EXPECT_NE(drawn[0], drawn[1]);
    // The half-filled one, drawn first, takes the left half of the picture; the grey one all of it.
    EXPECT_FLOAT_EQ(WidestU(drawn[0]), 0.5f);
    EXPECT_FLOAT_EQ(WidestU(drawn[1]), 1.0f);

    // Painted into the same frame, which adds to the draw list; from here on only the number of
    // live textures is looked at.
    painter.Paint(scene, *drawList);
    EXPECT_EQ(textures.live.size(), 2u) << "nothing read again, the missing picture not asked for again";
}

TEST_F(UiSpriteImagesTest, ASpriteThatIsNoPlainNameIsNeverReadAsAFile) {
    engine::UiPainter painter{fonts, textures};
    painter.SetSpriteFolder(folder, "Grey");
    for (const char* name : {"../Outside", "/etc/passwd", "sub/Portrait", "Portrait.png"}) ImageNamed(name);
    painter.Paint(scene, *drawList);
    EXPECT_TRUE(textures.live.empty());
    EXPECT_TRUE(TexturesDrawn().empty());
}

TEST_F(UiSpriteImagesTest, ThePaintersPicturesAreGivenBackWithIt) {
    {
        // The inner block ends the painter's life before the last check, while textures is still
        // there to be asked.
        engine::UiPainter painter{fonts, textures};
        painter.SetSpriteFolder(folder, "Grey");
        ImageNamed("Portrait");
        painter.Paint(scene, *drawList);
        // Two textures for a single image without a material: the grey form is made along with the
        // picture, even when nothing asks for it.
        ASSERT_EQ(textures.live.size(), 2u);
    }
    EXPECT_TRUE(textures.live.empty());
}

} // namespace
