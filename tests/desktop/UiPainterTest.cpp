/*
 * Builds small UI scenes, paints them through UiPainter into an ImGui draw list and checks the
 * vertices, texture commands and clip rectangles that come out. Shapes are found by their packed
 * vertex colour, glyphs and icons by the texture their pixel data was made into. A vertex's place
 * in the buffer stands for draw order: a lower index was drawn earlier and lies beneath. A test
 * builds its scene first and then calls Paint; where it paints more than once it calls NextFrame
 * in between, since painting adds to the list.
 */
#include "engine/desktop/UiPainter.h"
#include "tests/desktop/CountingUiTextures.h"
#include "tests/desktop/WindowlessImGui.h"
#include "tests/engine/ui/UiTestSupport.h"

#include "core/data/ShippedContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector2;

// How a text's glyph quads lie: drawn texel for texel from their atlas (so at the size they are
// shown at, not scaled), each starting on a whole pixel.
struct GlyphQuads {
    int quads = 0, scaled = 0, offPixel = 0;
};

// A UI scene painted onto the background draw list of a window-less ImGui frame, its textures
// counted rather than made.
struct UiPainterTest : uitest::UiFixture {
    // Members are destroyed in reverse order, so the ImGui context declared here outlives the
    // painter, textures and fonts below it.
    qvtest::WindowlessImGui imgui;
    // Owned by ImGui and fetched anew for each frame.
    ImDrawList* drawList = nullptr;
    engine::desktop::FontLibrary fonts{engine::desktop::FontAtlas::kDejaVuSans, engine::desktop::FontAtlas::kDejaVuSansBold};
    qvtest::CountingUiTextures textures;
    // Built from fonts and textures, so it has to stay declared below both.
    engine::UiPainter painter{fonts, textures};
    std::shared_ptr<const engine::desktop::InlineSpriteSheet> sprites = std::make_shared<const engine::desktop::InlineSpriteSheet>(
        engine::desktop::InlineSpriteSheet::Load(ShippedContent::AssetsRoot() / "sprites" / "InlineIcons.json"));

    // The frame opened here is closed by the destructor, so a test can paint straight away.
    // NextFrame keeps the balance by ending one frame before it begins another.
    UiPainterTest() {
        painter.SetInlineSprites(sprites);
        ImGui::NewFrame();
        drawList = ImGui::GetBackgroundDrawList();
    }
    ~UiPainterTest() override { ImGui::EndFrame(); }

    engine::Image& ImageAt(const std::string& name, GameObject& parent, Vector2 pos, Vector2 size, engine::Color c) {
        auto& image = MakeNode(name, parent, pos, size).AddComponent<engine::Image>();
        image.color = c;
        return image;
    }

    void Paint() { painter.Paint(scene, *drawList); }
    // A new frame's empty draw list.
    void NextFrame() {
        ImGui::EndFrame();
        ImGui::NewFrame();
        drawList = ImGui::GetBackgroundDrawList();
    }

    // Packs a colour as vertices store it, eight bits a channel, so that tests can compare for
    // equality: an alpha of 0.5 becomes 128 (0.5 * 255, rounded).
    static ImU32 U32(engine::Color c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

    // Indices of the vertices drawn in colour.
    std::vector<int> VerticesOf(ImU32 colour) const {
        // Filled in ascending order, so front() is the first vertex drawn in the colour and back()
        // the last. Shapes that share a colour are not told apart, which is why the tests give
        // theirs distinct ones.
        std::vector<int> found;
        for (int i = 0; i < drawList->VtxBuffer.Size; ++i)
            if (drawList->VtxBuffer[i].col == colour) found.push_back(i);
        return found;
    }
    // The bounding box of the vertices drawn in colour: min x, min y, max x, max y.
    std::vector<float> BoxOf(ImU32 colour) const { return BoxOfVertices(VerticesOf(colour)); }
    std::vector<float> BoxOfVertices(const std::vector<int>& vertices) const {
        // Starts inside out, so that the first vertex sets all four sides. With no vertices it
        // stays that way, and checks such as min x >= 60 or max y < 840 would pass on 1e9 and
        // -1e9; hence the separate checks that there are vertices at all.
        std::vector<float> box{1e9f, 1e9f, -1e9f, -1e9f};
        for (int i : vertices) {
            const ImVec2 p = drawList->VtxBuffer[i].pos;
            box = {std::min(box[0], p.x), std::min(box[1], p.y), std::max(box[2], p.x), std::max(box[3], p.y)};
        }
        return box;
    }
    // The texture of the atlas of a face at a pixel height, or null when none was made from it.
    const qvtest::CountingUiTextures::Made* AtlasTexture(int pixelHeight, bool bold = false) {
        // The texture is looked up by the address of the atlas's coverage bytes, so this relies on
        // fonts handing out the same atlas that the painter used. Asking for an atlas here makes
        // no texture: only painting does.
        const auto atlas = fonts.Atlas(bold ? engine::desktop::FontFace::Bold : engine::desktop::FontFace::Regular,
                                       static_cast<float>(pixelHeight));
        return atlas ? textures.MadeFrom(atlas->coverage().data()) : nullptr;
    }
    // Null both for a sprite number the sheet lacks and for one whose image has not become a
    // texture.
    const qvtest::CountingUiTextures::Made* IconTexture(int sprite) const {
        const auto* image = sprites->Find(sprite);
        return image ? textures.MadeFrom(image->rgba.data()) : nullptr;
    }
    GlyphQuads QuadsFrom(const qvtest::CountingUiTextures::Made& atlas) const {
        GlyphQuads found;
        // Relies on each glyph adding four vertices in a row, the first and third being opposite
        // corners; the sorted list without duplicates then splits into groups of four.
        const std::vector<int> vertices = VerticesFrom(atlas.id);
        for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
            const ImDrawVert& a = drawList->VtxBuffer[vertices[i]];
            const ImDrawVert& c = drawList->VtxBuffer[vertices[i + 2]];
            ++found.quads;
            // Texture coordinates run from 0 to 1 across the atlas, so their difference times its
            // width is a count of texels. On an atlas 256 wide, a step of 0.0390625 is 10 texels,
            // and the quad must then be 10 pixels wide, give or take 0.01 for float rounding.
            const float texelsAcross = (c.uv.x - a.uv.x) * static_cast<float>(atlas.width);
            const float texelsDown = (c.uv.y - a.uv.y) * static_cast<float>(atlas.height);
            if (std::fabs(c.pos.x - a.pos.x - texelsAcross) > 0.01f || std::fabs(c.pos.y - a.pos.y - texelsDown) > 0.01f)
                ++found.scaled;
            if (a.pos.x != std::round(a.pos.x) || a.pos.y != std::round(a.pos.y)) ++found.offPixel;
        }
        return found;
    }
    bool Clipped(float x0, float y0, float x1, float y1) const {
        // The comparison is exact, so callers pass rectangles that land on whole pixels: left,
        // top, right, bottom.
        for (const ImDrawCmd& cmd : drawList->CmdBuffer)
            if (cmd.ClipRect.x == x0 && cmd.ClipRect.y == y0 && cmd.ClipRect.z == x1 && cmd.ClipRect.w == y1) return true;
        return false;
    }
    // Indices of the vertices drawn from a texture.
    std::vector<int> VerticesFrom(ImTextureID texture) const {
        std::vector<int> found;
        for (const ImDrawCmd& cmd : drawList->CmdBuffer)
            if (cmd.TextureId == texture && !cmd.UserCallback)
                for (unsigned i = 0; i < cmd.ElemCount; ++i) {
                    // An index counts from its command's VtxOffset, which is added to get the
                    // place in the whole vertex buffer. A quad is two triangles, six indices on
                    // four vertices, so without the search for duplicates it would give six
                    // entries.
                    const int v = static_cast<int>(drawList->IdxBuffer[static_cast<int>(cmd.IdxOffset + i)] + cmd.VtxOffset);
                    if (std::find(found.begin(), found.end(), v) == found.end()) found.push_back(v);
                }
        // Buffer order is what QuadsFrom needs to cut the list into quads, and what front() and
        // back() mean to the tests.
        std::sort(found.begin(), found.end());
        return found;
    }
};

const engine::Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};


TEST_F(UiPainterTest, PanelAndButtonLandWhereTheirRectsAreWithTheLabelAndItsIcon) {
    GameObject& screen = MakeCanvas("Screen", 0);
    engine::Image& panel = ImageAt("Panel", screen, {40, 100}, {200, 120}, kRed);
    engine::Image& button = ImageAt("Button", panel.gameObject(), {20, 20}, {100, 40}, kBlue);
    GameObject& label = MakeNode("Label", button.gameObject(), {0, 0}, {100, 40});
    auto& text = label.AddComponent<engine::Text>();
    text.color = kWhite;
    text.fontSize = 16;
    text.SetText("Buy <sprite=1>");
    Paint();

    ASSERT_EQ(VerticesOf(U32(kRed)).size(), 4u) << "one plain rectangle";
    // y flips: the draw list counts from the top of the 960 px screen.
    EXPECT_EQ(BoxOf(U32(kRed)), (std::vector<float>{40, 740, 240, 860}));
    // The button's position adds to its panel's: x is 40 + 20 = 60 and the bottom 100 + 20 = 120,
    // so the top edge is at 960 - 120 - 40 = 800.
    EXPECT_EQ(BoxOf(U32(kBlue)), (std::vector<float>{60, 800, 160, 840}));
    EXPECT_LT(VerticesOf(U32(kRed)).back(), VerticesOf(U32(kBlue)).front()) << "parents under children";

    const auto* font = AtlasTexture(16);
    const auto* cash = IconTexture(1);
    ASSERT_TRUE(font) << "the label's glyphs come from a 16 px atlas";
    ASSERT_TRUE(cash) << "the cash sprite is its authored image";
    const auto glyphs = BoxOfVertices(VerticesFrom(font->id));
    const auto icon = BoxOfVertices(VerticesFrom(cash->id));
    ASSERT_FALSE(VerticesFrom(font->id).empty());
    ASSERT_FALSE(VerticesFrom(cash->id).empty());
    EXPECT_GE(glyphs[0], 60);
    EXPECT_LE(icon[2], 160) << "the centred line fits the button";
    EXPECT_GT(icon[0], glyphs[2] - 1) << "the icon follows the word";
    EXPECT_EQ(icon[3] - icon[1], 16) << "the icon stands as high as the text";
    EXPECT_GT(glyphs[1], 800);
    EXPECT_LT(glyphs[3], 840);
}

// On the 1080 x 1920 reference frame at half scale, a 36 body text is set at 18 px in the regular
// face and a 64 title at 32 px in the bold one. The window grown to 810 x 1440 sets them afresh at
// 27 and 48 px; the sizes no longer shown give their textures back after a while.
TEST_F(UiPainterTest, TextsAreSetAtTheSizeTheyAreShownAtAndAResizeSetsThemAfresh) {
    GameObject& screen = MakeCanvas("Screen", 0);
    screen.GetComponent<engine::CanvasScaler>()->referenceResolution = {1080, 1920};
    auto& body = MakeNode("Body", screen, {40, 400}, {900, 80}).AddComponent<engine::Text>();
    body.fontSize = 36;
    body.SetText("Players earn while you are away");
    auto& title = MakeNode("Title", screen, {40, 600}, {900, 100}).AddComponent<engine::Text>();
    title.fontSize = 64;
    title.bold = true;
    title.SetText("Upgrades 12.4 K");

    // Both windows have the shape of the reference frame, so width and height agree on the scale:
    // 810 / 1080 and 1440 / 1920 are both 0.75.
    const struct {
        int screenWidth, screenHeight, bodyPixels, titlePixels;
    } sizes[] = {{540, 960, 18, 32}, {810, 1440, 27, 48}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.screenWidth);
        engine::Screen::SetSize(size.screenWidth, size.screenHeight);
        // Emptied after the resize, so that the list holds only what is painted at this size.
        NextFrame();
        Paint();
        const auto* bodyAtlas = AtlasTexture(size.bodyPixels);
        const auto* titleAtlas = AtlasTexture(size.titlePixels, /*bold=*/true);
        ASSERT_TRUE(bodyAtlas && titleAtlas);
        const GlyphQuads bodyQuads = QuadsFrom(*bodyAtlas), titleQuads = QuadsFrom(*titleAtlas);
        // Spaces give no quad: the body has 31 characters, 5 of them spaces, and the title 15 with
        // 2.
        EXPECT_EQ(bodyQuads.quads, 26) << "one quad a visible character";
        EXPECT_EQ(titleQuads.quads, 13);
        EXPECT_EQ(bodyQuads.scaled + titleQuads.scaled, 0) << "glyphs are drawn texel for texel";
        EXPECT_EQ(bodyQuads.offPixel + titleQuads.offPixel, 0) << "glyphs start on whole pixels";
        // No texture for the regular face at this height is a pass as well; the && keeps its id
        // from being read when the pointer is null.
        EXPECT_FALSE(AtlasTexture(size.titlePixels) && !VerticesFrom(AtlasTexture(size.titlePixels)->id).empty())
            << "the title is not set in the regular face";
    }
    const auto* oldBody = AtlasTexture(18);
    ASSERT_TRUE(oldBody);
    // Copied now, because the record behind the pointer may be gone once the texture is destroyed.
    // Only one frame has been painted without the 18 px size so far, so its texture is still
    // there.
    const ImTextureID oldId = oldBody->id;
    // Runs one frame more than kIdleFrames, all at the larger window size, to take the 18 px
    // texture past its idle limit while the shown sizes are used in each frame.
    for (std::uint64_t i = 0; i <= engine::desktop::UiFontTextures::kIdleFrames; ++i) {
        NextFrame();
        Paint();
    }
    EXPECT_NE(std::find(textures.destroyed.begin(), textures.destroyed.end(), oldId), textures.destroyed.end())
        << "the size no longer shown gave its texture back";
    EXPECT_TRUE(AtlasTexture(27)) << "the shown sizes kept theirs";
}

// A line wider than its rect shrinks as far as its text allows, and what still does not fit is
// cut at the rect; a line that fits is neither.
TEST_F(UiPainterTest, ALineTooWideShrinksAsFarAsAllowedThenIsCutAtItsRect) {
    const std::string line = "Collect 1,250 coins";
    // The line's own width at 20 px. The rects are cut as shares of it, so the cases do not depend
    // on the font's exact advances.
    const float full = fonts.Atlas(engine::desktop::FontFace::Regular, 20)->Advance(line);
    // A rect of 0.86 of the line asks for 20 * 0.86 = 17.2, set at 17 whole pixels. A rect of half
    // the line would need 10 px, but a smallestShrink of 0.7 stops at 14, so the rest is cut. With
    // a smallestShrink of 1 the type stays at 20 and is cut as well.
    const struct {
        const char* name;
        float rectShare, smallestShrink;
        int drawnPixels;
        bool cut;
    } cases[] = {
        {"fits", 1.2f, 0.7f, 20, false},
        {"shrinks to fit", 0.86f, 0.7f, 17, false},
        {"may not shrink", 0.86f, 1, 20, true},
        {"shrinks no further than allowed", 0.5f, 0.7f, 14, true},
    };
    GameObject* previous = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two cases are set at 20 px and so share an atlas texture; were the earlier canvas left
        // active, its glyphs would be found along with this one's.
        if (previous) previous->SetActive(false);
        GameObject& screen = MakeCanvas(c.name, 0);
        previous = &screen;
        // Rounded down to whole pixels, so that Clipped can compare the right edge exactly.
        const float width = std::floor(full * c.rectShare);
        auto& text = MakeNode("Label", screen, {100, 100}, {width, 40}).AddComponent<engine::Text>();
        text.fontSize = 20;
        text.smallestShrink = c.smallestShrink;
        text.SetText(line);
        NextFrame();
        Paint();
        const auto* atlas = AtlasTexture(c.drawnPixels);
        ASSERT_TRUE(atlas);
        const auto glyphs = BoxOfVertices(VerticesFrom(atlas->id));
        ASSERT_FALSE(VerticesFrom(atlas->id).empty()) << "set at " << c.drawnPixels << " px";
        // The rect stands 100 above the bottom and is 40 high, which is 820 to 860 from the top.
        // For the lines that fit, the same call shows that no such clip rectangle was set.
        EXPECT_EQ(Clipped(100, 820, 100 + width, 860), c.cut);
        // A cut line may still have vertices beyond the rect, where the clip rectangle hides them,
        // so only uncut lines are held to its sides.
        if (!c.cut) {
            EXPECT_GE(glyphs[0], 100);
            EXPECT_LE(glyphs[2], 100 + width);
        }
    }
}

// A text over the court keeps a dark edge: its glyphs drawn a pixel off each way beneath them,
// the icons left as they are; a text without an outline draws its glyphs once.
TEST_F(UiPainterTest, AnOutlinedTextHasItsGlyphsEdgedAPixelEachWayBeneathThem) {
    const engine::Color kEdge{0, 0, 0, 0.75f};
    GameObject& screen = MakeCanvas("Screen", 0);
    auto& total = MakeNode("Total", screen, {20, 900}, {200, 40}).AddComponent<engine::Text>();
    total.fontSize = 20;
    total.bold = true;
    total.color = kWhite;
    total.outline = kEdge;
    total.SetText("<sprite=1> 12.4 K");
    auto& plain = MakeNode("Plain", screen, {20, 800}, {200, 40}).AddComponent<engine::Text>();
    plain.fontSize = 20;
    plain.color = kRed;
    plain.SetText("12.4 K");
    Paint();

    const auto glyphs = VerticesOf(U32(kWhite)), edges = VerticesOf(U32(kEdge));
    const auto* cash = IconTexture(1);
    ASSERT_TRUE(cash);
    const std::size_t iconVertices = VerticesFrom(cash->id).size();
    ASSERT_EQ(iconVertices, 4u);
    const std::size_t glyphVertices = glyphs.size() - iconVertices; // the icon is drawn in white too
    ASSERT_GT(glyphVertices, 0u);
    // Four shifted copies of each glyph: the five glyphs of "12.4 K" have 20 vertices, so there
    // are 80 in the edge colour. The icon adds none.
    EXPECT_EQ(edges.size(), 4 * glyphVertices);
    std::vector<int> glyphsOnly;
    const auto icon = VerticesFrom(cash->id);
    for (int v : glyphs)
        if (std::find(icon.begin(), icon.end(), v) == icon.end()) glyphsOnly.push_back(v);
    const auto inner = BoxOfVertices(glyphsOnly);
    // The last edge vertex comes before the first glyph vertex, so the edges of the whole line go
    // down first; edging glyph by glyph could lay one glyph's edge over its neighbour.
    EXPECT_LT(edges.back(), glyphsOnly.front()) << "the edge lies beneath";
    const auto outer = BoxOf(U32(kEdge));
    EXPECT_EQ(outer, (std::vector<float>{inner[0] - 1, inner[1] - 1, inner[2] + 1, inner[3] + 1}));
    // A fully transparent copy could not be seen but would still add vertices, so its absence is
    // checked by colour.
    EXPECT_TRUE(VerticesOf(U32({0, 0, 0, 0})).empty());
    EXPECT_EQ(VerticesOf(U32(kRed)).size(), 20u) << "five glyphs, drawn once";
}

// The canvas of order 5 is made before the one of order 1, so painting in order of creation would
// fail here. Both hidden images share one colour, and a single check covers the disabled canvas
// and the disabled nested one.
TEST_F(UiPainterTest, CanvasesDrawInSortingOrderAndHiddenOnesNotAtAll) {
    const engine::Color kTop{0, 1, 0, 1}, kBottom{1, 1, 0, 1}, kHidden{1, 0, 1, 1};
    ImageAt("Top", MakeCanvas("High", 5), {0, 0}, {50, 50}, kTop);
    ImageAt("Bottom", MakeCanvas("Low", 1), {0, 0}, {50, 50}, kBottom);
    GameObject& off = MakeCanvas("Off", 9);
    ImageAt("Hidden", off, {0, 0}, {50, 50}, kHidden);
    off.GetComponent<engine::Canvas>()->SetEnabled(false);
    GameObject& nested = MakeCanvas("Nested", 0);
    GameObject& inner = MakeNode("Inner", nested, {}, {540, 960});
    inner.AddComponent<engine::Canvas>().SetEnabled(false); // a disabled nested canvas hides its subtree
    ImageAt("InnerImage", inner, {0, 0}, {10, 10}, kHidden);
    Paint();

    ASSERT_FALSE(VerticesOf(U32(kTop)).empty());
    EXPECT_LT(VerticesOf(U32(kBottom)).back(), VerticesOf(U32(kTop)).front());
    EXPECT_TRUE(VerticesOf(U32(kHidden)).empty());
}

TEST_F(UiPainterTest, GroupAlphaMaskClipAndFillAmount) {
    GameObject& screen = MakeCanvas("Screen", 0);
    engine::Image& faded = ImageAt("Faded", screen, {0, 0}, {100, 100}, kRed);
    // The group sits on the image's own node, so its 0.5 multiplies the alpha of that image as
    // well as the child's: 1 * 0.5 for both.
    faded.gameObject().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    ImageAt("FadedChild", faded.gameObject(), {10, 10}, {10, 10}, kBlue);

    GameObject& viewport = MakeNode("Viewport", screen, {200, 200}, {100, 100});
    viewport.AddComponent<engine::Mask>().showMaskGraphic = false;
    viewport.AddComponent<engine::Image>().color = kWhite;
    // Spans 150 to 550 both ways (200 - 50, then 400 more), past the viewport's 200 to 300 on all
    // four sides.
    ImageAt("Content", viewport, {-50, -50}, {400, 400}, {0, 1, 1, 1});

    engine::Image& bar = ImageAt("Bar", screen, {0, 400}, {200, 20}, {1, 0.5f, 0, 1});
    bar.SetFillAmount(0.25f);
    Paint();

    EXPECT_FALSE(VerticesOf(U32({1, 0, 0, 0.5f})).empty()) << "the group's alpha fades the node";
    EXPECT_FALSE(VerticesOf(U32({0, 0, 1, 0.5f})).empty()) << "and everything below it";
    EXPECT_TRUE(VerticesOf(U32(kWhite)).empty()) << "the mask's own graphic is not shown";

    bool clipped = false;
    // The viewport's top is 300 above the bottom of the screen, so it spans 960 - 300 = 660 to 760
    // counted from the top.
    for (const ImDrawCmd& cmd : drawList->CmdBuffer)
        clipped |= cmd.ClipRect.x == 200 && cmd.ClipRect.y == 660 && cmd.ClipRect.z == 300 && cmd.ClipRect.w == 760;
    EXPECT_TRUE(clipped) << "the mask clips its subtree to its rectangle";

    // A quarter of 200 px ends the bar at x 50; its height, 540 to 560, is untouched by the fill.
    EXPECT_EQ(BoxOf(U32({1, 0.5f, 0, 1})), (std::vector<float>{0, 540, 50, 560})) << "a quarter filled from the left";
}

// A button that cannot be pressed takes the disabled face and dims what is on it; one that can, and
// one only held by a canvas group (as while a panel opens), keep their colours.
TEST_F(UiPainterTest, AButtonThatCannotBePressedIsDrawnInTheDisabledLook) {
    const engine::Color grey{0.4f, 0.4f, 0.4f, 1}, green{0, 1, 0, 1};
    // The colour replaces the button's face, and 0.5 multiplies the alpha of what lies on it: the
    // red icon goes from 1 to 0.5, while the grey face keeps its full alpha.
    painter.SetDisabledLook({grey, 0.5f});
    GameObject& screen = MakeCanvas("Screen", 0);
    engine::Image& off = ImageAt("Off", screen, {0, 0}, {100, 40}, kBlue);
    off.gameObject().AddComponent<engine::Button>().interactable = false;
    ImageAt("OffIcon", off.gameObject(), {0, 0}, {10, 10}, kRed);
    engine::Image& on = ImageAt("On", screen, {200, 0}, {100, 40}, green);
    on.gameObject().AddComponent<engine::Button>();
    GameObject& held = MakeNode("Held", screen, {0, 200}, {300, 100});
    // The button below keeps its own interactable flag; only the group turns input off, and that
    // alone must not bring the disabled look.
    held.AddComponent<engine::CanvasGroup>().interactable = false;
    ImageAt("HeldButton", held, {0, 0}, {100, 40}, kWhite).gameObject().AddComponent<engine::Button>();
    Paint();

    EXPECT_EQ(BoxOf(U32(grey)), (std::vector<float>{0, 920, 100, 960})) << "the face in the disabled colour";
    EXPECT_TRUE(VerticesOf(U32(kBlue)).empty());
    EXPECT_FALSE(VerticesOf(U32({1, 0, 0, 0.5f})).empty()) << "its icon dimmed";
    EXPECT_EQ(BoxOf(U32(green)), (std::vector<float>{200, 920, 300, 960}));
    EXPECT_FALSE(VerticesOf(U32(kWhite)).empty()) << "held by its group, drawn as it is";
}

} // namespace
