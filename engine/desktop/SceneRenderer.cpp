#include "engine/desktop/SceneRenderer.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrimitiveMesh.h"
#include "engine/core/Scene.h"
#include "engine/core/TrailPoints.h"
#include "engine/desktop/PoseHints.h"
#include "engine/desktop/ShaderProgram.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace engine::desktop {

namespace {

// The direction sunlight travels: from high behind the stands on the left.
constexpr Vector3 kLightDirection{0.35f, -1.0f, 0.55f};
// Where the renderer looks from when the scene has no live camera: above the far end of the court,
// down towards the hoop.
constexpr Vector3 kDefaultViewPosition{-9, 7, 0};
constexpr Vector3 kDefaultViewDirection{10, -5, 0};

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in mat4 mvp;
layout(location = 6) in mat3 normalMatrix;
layout(location = 9) in vec4 instanceColor;
out vec3 worldNormal;
flat out vec4 color;
void main() {
    worldNormal = normalMatrix * normal;
    color = instanceColor;
    gl_Position = mvp * vec4(position, 1.0);
}
)";

// The lit colour is encoded for the screen with a 1 / 2.2 power. The power of a product is the
// product of the powers, so the copy's colour comes encoded (QueueCopy) and a fragment raises
// only its light to the power: one power a pixel instead of three. The shader below spells the
// same gamma; the two must change together.
constexpr float kScreenGamma = 2.2f;
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 worldNormal;
flat in vec4 color;
uniform vec3 towardsLight;
out vec4 fragment;
void main() {
    float diffuse = max(dot(normalize(worldNormal), towardsLight), 0.0);
    fragment = vec4(color.rgb * pow(0.4 + 0.6 * diffuse, 1.0 / 2.2), 1.0); // 2.2 is kScreenGamma
}
)";

// The inverse transpose of the model's 3 x 3 part: turns normals under non-uniform scale.
bool NormalMatrix(const Matrix4x4& model, float (&out)[9]) {
    auto a = [&](int r, int c) { return model.at(r, c); };
    const float c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1), c01 = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2),
                c02 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
    const float det = a(0, 0) * c00 + a(0, 1) * c01 + a(0, 2) * c02;
    if (std::fabs(det) < 1e-12f) return false;
    const float cof[3][3] = {{c00, c01, c02},
                             {a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2), a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0),
                              a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1)},
                             {a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1), a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2),
                              a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0)}};
    // Column-major: the inverse transpose is the cofactor matrix over the determinant.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out[c * 3 + r] = cof[r][c] / det;
    return true;
}

// How triangles that wind counter-clockwise in a mesh wind on screen after `mvp`: a transform
// with a positive determinant turns them over (the camera's view turns the game's left-handed
// world into the right-handed clip space), as does a mirroring scale.
InstancedMesh::Winding ScreenWinding(const Matrix4x4& mvp) {
    auto a = [&](int r, int c) { return static_cast<double>(mvp.at(r, c)); };
    // Laplace expansion along pairs of rows: 2 x 2 minors of the top two rows against the bottom two.
    const double s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1), s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2),
                 s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3), s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2),
                 s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3), s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    const double c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3), c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3),
                 c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2), c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3),
                 c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2), c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    const double determinant = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    return determinant > 0 ? InstancedMesh::Winding::Clockwise : InstancedMesh::Winding::CounterClockwise;
}

// How many pixels across a unit shape centred on its origin looks after `mvp`, seen from its
// centre's depth: a sphere's diameter. Infinite for a shape at or behind the eye.
float PixelDiameter(const Matrix4x4& mvp, float halfWidthPixels, float halfHeightPixels) {
    const float depth = mvp.at(3, 3); // the centre's clip w
    const auto across = [&](int row) {
        // The length of the clip row over the model's three axes: under a uniform scale it is
        // the projection's focal factor times the world diameter, whichever way the model turns.
        return std::sqrt(mvp.at(row, 0) * mvp.at(row, 0) + mvp.at(row, 1) * mvp.at(row, 1) +
                         mvp.at(row, 2) * mvp.at(row, 2));
    };
    const float span = std::max(across(0) * halfWidthPixels, across(1) * halfHeightPixels);
    return depth > 0 ? span / depth : std::numeric_limits<float>::infinity();
}

} // namespace

SceneRenderer::SceneRenderer(const GlFunctions& gl)
    : gl_(gl), program_(BuildShaderProgram(gl_, kVertexShader, kFragmentShader)),
      lightLocation_(gl_.GetUniformLocation(program_, "towardsLight")),
      box_(gl_, geometry::Box(), InstancedMesh::Surface::Closed),
      cylinder_(gl_, geometry::Cylinder(), InstancedMesh::Surface::Closed),
      // A plane has one layer of triangles and shows from both sides.
      plane_(gl_, geometry::Plane(), InstancedMesh::Surface::Open), spheres_(gl_) {
    meshes_.reserve(256);
}

SceneRenderer::~SceneRenderer() { gl_.DeleteProgram(program_); }

InstancedMesh& SceneRenderer::TorusFor(float tubeRatio) {
    // Tori of one thickness share a mesh; a new thickness is built once, on first sight.
    const int key = static_cast<int>(std::lround(std::clamp(tubeRatio, 0.0f, 1.0f) * 100));
    for (TorusMesh& torus : tori_)
        if (torus.ratioKey == key) return torus.mesh;
    tori_.push_back({key, InstancedMesh(gl_, geometry::Torus(static_cast<float>(key) / 100), InstancedMesh::Surface::Closed)});
    return tori_.back().mesh;
}

void SceneRenderer::Render(const Scene& scene, int pixelWidth, int pixelHeight, const camera::Camera* through) {
    gl_.Viewport(0, 0, pixelWidth, pixelHeight);
    halfWidthPixels_ = static_cast<float>(pixelWidth) / 2;
    halfHeightPixels_ = static_cast<float>(pixelHeight) / 2;
    gl_.ClearColor(kSky.r, kSky.g, kSky.b, kSky.a);
    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthFunc(GL_LESS);
    gl_.Disable(GL_CULL_FACE);
    gl_.Disable(GL_BLEND);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const float aspect = pixelHeight > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) : 1.0f;
    Matrix4x4 viewProjection;
    Quaternion viewRotation = Quaternion::LookRotation(kDefaultViewDirection);
    const camera::Camera* main = through ? through : camera::Camera::Main(scene);
    if (main && main->cullingMask == 0) return; // a screen covers what it would show
    if (main) {
        viewProjection = Matrix4x4::Perspective(main->lens.fieldOfView, aspect, main->lens.nearClipPlane,
                                                main->lens.farClipPlane) *
                         main->ViewMatrix();
        viewRotation = main->gameObject().WorldRotation();
    } else {
        const camera::Lens lens;
        viewProjection = Matrix4x4::Perspective(lens.fieldOfView, aspect, lens.nearClipPlane, lens.farClipPlane) *
                         Matrix4x4::View(kDefaultViewPosition, viewRotation);
    }

    gl_.UseProgram(program_);
    const Vector3 towardsLight = (-kLightDirection).Normalized();
    gl_.Uniform3f(lightLocation_, towardsLight.x, towardsLight.y, towardsLight.z);
    scene.FindObjectsOfType(meshes_);
    for (const PrimitiveMesh* mesh : meshes_)
        if (mesh->isActiveAndEnabled()) QueueMesh(*mesh, viewProjection);
    scene.FindObjectsOfType(trails_);
    for (const TrailPoints* trail : trails_)
        if (trail->isActiveAndEnabled()) QueueTrail(*trail, viewProjection);
    for (InstancedMesh* mesh : {&box_, &cylinder_, &plane_}) mesh->DrawQueued();
    spheres_.DrawQueued();
    for (TorusMesh& torus : tori_) torus.mesh.DrawQueued();
    gl_.BindVertexArray(0);
    gl_.UseProgram(0);
    // Hands the meshes to the driver now: a software rasteriser shades them while the texts and
    // the UI are still being drawn, instead of waiting for the frame to be shown.
    gl_.Flush();
    // Texts last: they blend over the court and face the camera.
    texts_.Render(scene, viewProjection, viewRotation * Vector3{1, 0, 0}, viewRotation * Vector3{0, 1, 0});
}

void SceneRenderer::QueueMesh(const PrimitiveMesh& mesh, const Matrix4x4& viewProjection) {
    const GameObject& object = mesh.gameObject();
    Matrix4x4 world = Matrix4x4::TRS(object.WorldPosition(), object.WorldRotation(), object.WorldScale());
    Vector3 offset;
    Quaternion turn;
    if (poseHints_ && poseHints_->Adjust(mesh, offset, turn)) world = world * Matrix4x4::TRS(offset, turn, {1, 1, 1});

    const Vector3 size = mesh.size;
    const Color& color = mesh.color;
    const Quaternion none;
    switch (mesh.shape) {
    case PrimitiveShape::Box:
        QueuePart(box_, world * Matrix4x4::TRS({}, none, size), viewProjection, color);
        break;
    case PrimitiveShape::Sphere:
        QueueSphere(world * Matrix4x4::TRS({}, none, {size.x, size.x, size.x}), viewProjection, color);
        break;
    case PrimitiveShape::Cylinder:
        QueuePart(cylinder_, world * Matrix4x4::TRS({}, none, {size.x, size.y, size.x}), viewProjection, color);
        break;
    case PrimitiveShape::Capsule: {
        // A capsule of diameter x and full height y: a cylinder between two half-sphere ends.
        const float body = std::max(size.y - size.x, 0.0f);
        if (body > 0)
            QueuePart(cylinder_, world * Matrix4x4::TRS({}, none, {size.x, body, size.x}), viewProjection, color);
        for (float end : {-0.5f, 0.5f})
            QueueSphere(world * Matrix4x4::TRS({0, end * body, 0}, none, {size.x, size.x, size.x}), viewProjection,
                        color);
        break;
    }
    case PrimitiveShape::Plane:
        QueuePart(plane_, world * Matrix4x4::TRS({}, none, {size.x, 1, size.z}), viewProjection, color);
        break;
    case PrimitiveShape::Torus:
        if (size.x > 0)
            QueuePart(TorusFor(size.y / size.x), world * Matrix4x4::TRS({}, none, {size.x, size.x, size.x}),
                      viewProjection, color);
        break;
    }
}

void SceneRenderer::QueueTrail(const TrailPoints& trail, const Matrix4x4& viewProjection) {
    const auto points = trail.Points();
    const Quaternion none;
    const float count = static_cast<float>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Full width at the newest point, tapering towards the oldest.
        const float diameter = trail.width * (static_cast<float>(i) + 1) / count;
        QueueSphere(Matrix4x4::TRS(points[i].position, none, {diameter, diameter, diameter}), viewProjection,
                    trail.color);
    }
}

void SceneRenderer::QueuePart(InstancedMesh& mesh, const Matrix4x4& model, const Matrix4x4& viewProjection,
                              const Color& color) {
    QueueCopy(mesh, model, viewProjection * model, color);
}

void SceneRenderer::QueueSphere(const Matrix4x4& model, const Matrix4x4& viewProjection, const Color& color) {
    const Matrix4x4 mvp = viewProjection * model;
    QueueCopy(spheres_.For(PixelDiameter(mvp, halfWidthPixels_, halfHeightPixels_)), model, mvp, color);
}

void SceneRenderer::QueueCopy(InstancedMesh& mesh, const Matrix4x4& model, const Matrix4x4& mvp, const Color& color) {
    MeshInstance instance;
    if (!NormalMatrix(model, instance.normalMatrix)) return; // flattened to nothing
    std::copy(std::begin(mvp.m), std::end(mvp.m), instance.mvp);
    const auto encoded = [](float channel) { return std::pow(std::max(channel, 0.0f), 1 / kScreenGamma); };
    instance.color[0] = encoded(color.r);
    instance.color[1] = encoded(color.g);
    instance.color[2] = encoded(color.b);
    instance.color[3] = color.a;
    mesh.Add(instance, ScreenWinding(mvp));
}

} // namespace engine::desktop
