/*
 * Builds the glyph quads of a scene's texts on the CPU each frame and sends them to OpenGL as one
 * list of triangles. The constructor loads the atlas and creates the program, texture and buffers
 * that later frames reuse. Render gathers the texts, AddText places each one's outline copies and
 * its fill, and AddLine appends their vertices to the shared list. A null atlas_ marks a renderer
 * whose font failed to load; Render and the destructor then leave OpenGL alone.
 */
#include "engine/desktop/WorldTextRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/WorldText.h"
#include "engine/desktop/ShaderProgram.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine::desktop {

namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 mvp;
out vec2 atlasPoint;
out vec4 tint;
void main() {
    atlasPoint = uv;
    tint = color;
    gl_Position = mvp * vec4(position, 1.0);
}
)";

// The atlas holds coverage only; the colour is the text's own, as the screen shows it.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 atlasPoint;
in vec4 tint;
uniform sampler2D atlas;
out vec4 fragment;
void main() {
    fragment = vec4(tint.rgb, tint.a * texture(atlas, atlasPoint).r);
}
)";

// The outline's reach, as a share of the text's height, and its eight directions.
constexpr float kOutlineShare = 0.035f;
// The diagonals use 0.7 so that their length, about 0.99, matches the straight directions and the
// outline is equally wide all round.
constexpr float kOutlineDirections[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};

} // namespace

WorldTextRenderer::WorldTextRenderer(const GlFunctions& gl, const std::filesystem::path& font, float pixelHeight) : gl_(gl) {
    try {
        atlas_ = std::make_unique<FontAtlas>(font, pixelHeight);
    } catch (const std::runtime_error& error) {
        // Leaving here keeps atlas_ null, with no OpenGL object made yet. Only std::runtime_error
        // is handled this way; another exception leaves the constructor.
        Log::Error(std::string("texts in the 3D scene are not drawn: ") + error.what());
        return;
    }
    program_ = BuildShaderProgram(gl_, kVertexShader, kFragmentShader);
    mvpLocation_ = gl_.GetUniformLocation(program_, "mvp");
    atlasLocation_ = gl_.GetUniformLocation(program_, "atlas");

    gl_.GenTextures(1, &texture_);
    gl_.BindTexture(GL_TEXTURE_2D, texture_);
    // Rows of the coverage bitmap are packed at one byte a texel. Under OpenGL's default alignment
    // of 4, a width of 510 would be read as rows of 512 bytes and the picture would skew.
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_->width(), atlas_->height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                   atlas_->coverage().data());
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl_.BindTexture(GL_TEXTURE_2D, 0);

    gl_.GenVertexArrays(1, &vertexArray_);
    gl_.BindVertexArray(vertexArray_);
    gl_.GenBuffers(1, &vertexBuffer_);
    // The vertex array records the buffer bound at each VertexAttribPointer call, so this binding
    // has to come first. Locations 0, 1 and 2 are those the vertex shader declares.
    gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, x)));
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, u)));
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, r)));
    gl_.EnableVertexAttribArray(2);
    gl_.BindVertexArray(0);
    vertices_.reserve(1024);
}

WorldTextRenderer::~WorldTextRenderer() {
    if (!atlas_) return;
    gl_.DeleteBuffers(1, &vertexBuffer_);
    gl_.DeleteVertexArrays(1, &vertexArray_);
    gl_.DeleteTextures(1, &texture_);
    gl_.DeleteProgram(program_);
}

void WorldTextRenderer::Render(const Scene& scene, const Matrix4x4& viewProjection, Vector3 right, Vector3 up) {
    if (!atlas_) return;
    vertices_.clear();
    scene.FindObjectsOfType(texts_);
    for (const WorldText* text : texts_)
        if (text->isActiveAndEnabled() && !text->text.empty() && text->height > 0) AddText(*text, right, up);
    if (vertices_.empty()) return;

    gl_.UseProgram(program_);
    gl_.UniformMatrix4fv(mvpLocation_, 1, GL_FALSE, viewProjection.m);
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindTexture(GL_TEXTURE_2D, texture_);
    gl_.Uniform1i(atlasLocation_, 0);
    gl_.Enable(GL_BLEND);
    gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Quads stay out of the depth buffer, or the clear part of one glyph's quad could hide another
    // text behind it that is drawn later.
    gl_.DepthMask(GL_FALSE);
    gl_.BindVertexArray(vertexArray_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                   GL_STREAM_DRAW);
    gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    gl_.BindVertexArray(0);
    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_BLEND);
    gl_.BindTexture(GL_TEXTURE_2D, 0);
    gl_.UseProgram(0);
}

void WorldTextRenderer::AddText(const WorldText& text, Vector3 right, Vector3 up) {
    const Vector3 centre = text.gameObject().WorldPosition();
    // Outline copies go in before the fill because all lie in one plane and later triangles blend
    // over earlier ones. The outline's alpha is multiplied by the text's, so fading the text fades
    // both: 0.8 with a text at 0.5 gives 0.4.
    if (text.outline.a > 0) {
        const float reach = text.height * kOutlineShare;
        for (const auto& d : kOutlineDirections)
            AddLine(text, centre + right * (d[0] * reach) + up * (d[1] * reach), right, up,
                    {text.outline.r, text.outline.g, text.outline.b, text.outline.a * text.color.a});
    }
    AddLine(text, centre, right, up, text.color);
}

void WorldTextRenderer::AddLine(const WorldText& text, Vector3 centre, Vector3 right, Vector3 up, Color color) {
    // World units per atlas pixel: a text 2 high from a 64 pixel atlas gets 0.03125.
    const float scale = text.height / atlas_->pixelHeight();
    // Centred across on the pen's run, and up and down on the face's ascender to descender.
    const float startX = -atlas_->Advance(text.text) * 0.5f;
    // With an ascent of 48 and a descent of -16, middle is -16: the ascender line at y = -48 lands
    // 32 pixels above the centre and the descender line at y = 16 lands 32 below.
    const float middle = -(atlas_->ascent() + atlas_->descent()) * 0.5f; // y down, from the baseline
    atlas_->Layout(text.text, [&](const FontAtlas::Glyph& glyph, float pen) {
        if (glyph.x1 <= glyph.x0) return; // a space
        const auto corner = [&](float x, float y) {
            return centre + right * ((startX + pen + x) * scale) + up * ((middle - y) * scale);
        };
        const Vector3 a = corner(glyph.x0, glyph.y0), b = corner(glyph.x1, glyph.y0);
        const Vector3 c = corner(glyph.x1, glyph.y1), d = corner(glyph.x0, glyph.y1);
        const auto vertex = [&](Vector3 p, float u, float v) {
            vertices_.push_back({p.x, p.y, p.z, u, v, color.r, color.g, color.b, color.a});
        };
        vertex(a, glyph.u0, glyph.v0), vertex(b, glyph.u1, glyph.v0), vertex(c, glyph.u1, glyph.v1);
        vertex(a, glyph.u0, glyph.v0), vertex(c, glyph.u1, glyph.v1), vertex(d, glyph.u0, glyph.v1);
    });
}

} // namespace engine::desktop
