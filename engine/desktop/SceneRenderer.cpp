#include "engine/desktop/SceneRenderer.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrimitiveMesh.h"
#include "engine/core/Scene.h"
#include "engine/core/TrailPoints.h"
#include "engine/desktop/PoseHints.h"
#include "engine/desktop/ShaderProgram.h"

#include <cmath>
#include <string>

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
uniform mat4 mvp;
uniform mat3 normalMatrix;
out vec3 worldNormal;
void main() {
    worldNormal = normalMatrix * normal;
    gl_Position = mvp * vec4(position, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 worldNormal;
uniform vec4 color;
uniform vec3 towardsLight;
out vec4 fragment;
void main() {
    float diffuse = max(dot(normalize(worldNormal), towardsLight), 0.0);
    vec3 lit = color.rgb * (0.4 + 0.6 * diffuse);
    fragment = vec4(pow(lit, vec3(1.0 / 2.2)), 1.0);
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

} // namespace

SceneRenderer::SceneRenderer(const GlFunctions& gl) : gl_(gl) {
    program_ = BuildShaderProgram(gl_, kVertexShader, kFragmentShader);
    mvpLocation_ = gl_.GetUniformLocation(program_, "mvp");
    normalMatrixLocation_ = gl_.GetUniformLocation(program_, "normalMatrix");
    colorLocation_ = gl_.GetUniformLocation(program_, "color");
    lightLocation_ = gl_.GetUniformLocation(program_, "towardsLight");
    box_ = Upload(geometry::Box());
    sphere_ = Upload(geometry::Sphere());
    cylinder_ = Upload(geometry::Cylinder());
    plane_ = Upload(geometry::Plane());
    meshes_.reserve(256);
}

SceneRenderer::~SceneRenderer() {
    for (GpuMesh* mesh : {&box_, &sphere_, &cylinder_, &plane_}) Release(*mesh);
    for (TorusMesh& torus : tori_) Release(torus.mesh);
    gl_.DeleteProgram(program_);
}

SceneRenderer::GpuMesh SceneRenderer::Upload(const MeshData& data) {
    GpuMesh mesh;
    gl_.GenVertexArrays(1, &mesh.vertexArray);
    gl_.BindVertexArray(mesh.vertexArray);
    gl_.GenBuffers(1, &mesh.vertexBuffer);
    gl_.BindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshData::Vertex)),
                   data.vertices.data(), GL_STATIC_DRAW);
    gl_.GenBuffers(1, &mesh.indexBuffer);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                   data.indices.data(), GL_STATIC_DRAW);
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex),
                            reinterpret_cast<const void*>(offsetof(MeshData::Vertex, position)));
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex),
                            reinterpret_cast<const void*>(offsetof(MeshData::Vertex, normal)));
    gl_.EnableVertexAttribArray(1);
    gl_.BindVertexArray(0);
    mesh.indexCount = static_cast<int>(data.indices.size());
    return mesh;
}

void SceneRenderer::Release(GpuMesh& mesh) {
    gl_.DeleteBuffers(1, &mesh.vertexBuffer);
    gl_.DeleteBuffers(1, &mesh.indexBuffer);
    gl_.DeleteVertexArrays(1, &mesh.vertexArray);
    mesh = {};
}

const SceneRenderer::GpuMesh& SceneRenderer::TorusFor(float tubeRatio) {
    // Tori of one thickness share a mesh; a new thickness is built once, on first sight.
    const int key = static_cast<int>(std::lround(std::clamp(tubeRatio, 0.0f, 1.0f) * 100));
    for (const TorusMesh& torus : tori_)
        if (torus.ratioKey == key) return torus.mesh;
    tori_.push_back({key, Upload(geometry::Torus(static_cast<float>(key) / 100))});
    return tori_.back().mesh;
}

void SceneRenderer::Render(const Scene& scene, int pixelWidth, int pixelHeight, const camera::Camera* through) {
    gl_.Viewport(0, 0, pixelWidth, pixelHeight);
    gl_.ClearColor(kSky.r, kSky.g, kSky.b, kSky.a);
    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthFunc(GL_LESS);
    gl_.Disable(GL_CULL_FACE);
    gl_.Disable(GL_BLEND);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const float aspect = pixelHeight > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) : 1.0f;
    Matrix4x4 viewProjection;
    Quaternion viewRotation = Quaternion::LookRotation(kDefaultViewDirection);
    if (const camera::Camera* main = through ? through : camera::Camera::Main(scene)) {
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
        if (mesh->isActiveAndEnabled()) DrawMesh(*mesh, viewProjection);
    scene.FindObjectsOfType(trails_);
    for (const TrailPoints* trail : trails_)
        if (trail->isActiveAndEnabled()) DrawTrail(*trail, viewProjection);
    gl_.BindVertexArray(0);
    gl_.UseProgram(0);
    // Texts last: they blend over the court and face the camera.
    texts_.Render(scene, viewProjection, viewRotation * Vector3{1, 0, 0}, viewRotation * Vector3{0, 1, 0});
}

void SceneRenderer::DrawMesh(const PrimitiveMesh& mesh, const Matrix4x4& viewProjection) {
    const GameObject& object = mesh.gameObject();
    Matrix4x4 world = Matrix4x4::TRS(object.WorldPosition(), object.WorldRotation(), object.WorldScale());
    Vector3 offset;
    Quaternion turn;
    if (poseHints_ && poseHints_->Adjust(mesh, offset, turn)) world = world * Matrix4x4::TRS(offset, turn, {1, 1, 1});
    gl_.Uniform4f(colorLocation_, mesh.color.r, mesh.color.g, mesh.color.b, mesh.color.a);

    const Vector3 size = mesh.size;
    const Quaternion none;
    switch (mesh.shape) {
    case PrimitiveShape::Box:
        DrawPart(box_, world * Matrix4x4::TRS({}, none, size), viewProjection);
        break;
    case PrimitiveShape::Sphere:
        DrawPart(sphere_, world * Matrix4x4::TRS({}, none, {size.x, size.x, size.x}), viewProjection);
        break;
    case PrimitiveShape::Cylinder:
        DrawPart(cylinder_, world * Matrix4x4::TRS({}, none, {size.x, size.y, size.x}), viewProjection);
        break;
    case PrimitiveShape::Capsule: {
        // A capsule of diameter x and full height y: a cylinder between two half-sphere ends.
        const float body = std::max(size.y - size.x, 0.0f);
        if (body > 0) DrawPart(cylinder_, world * Matrix4x4::TRS({}, none, {size.x, body, size.x}), viewProjection);
        for (float end : {-0.5f, 0.5f})
            DrawPart(sphere_, world * Matrix4x4::TRS({0, end * body, 0}, none, {size.x, size.x, size.x}),
                     viewProjection);
        break;
    }
    case PrimitiveShape::Plane:
        DrawPart(plane_, world * Matrix4x4::TRS({}, none, {size.x, 1, size.z}), viewProjection);
        break;
    case PrimitiveShape::Torus:
        if (size.x > 0)
            DrawPart(TorusFor(size.y / size.x), world * Matrix4x4::TRS({}, none, {size.x, size.x, size.x}),
                     viewProjection);
        break;
    }
}

void SceneRenderer::DrawTrail(const TrailPoints& trail, const Matrix4x4& viewProjection) {
    const auto points = trail.Points();
    if (points.empty()) return;
    gl_.Uniform4f(colorLocation_, trail.color.r, trail.color.g, trail.color.b, trail.color.a);
    const Quaternion none;
    const float count = static_cast<float>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Full width at the newest point, tapering towards the oldest.
        const float diameter = trail.width * (static_cast<float>(i) + 1) / count;
        DrawPart(sphere_, Matrix4x4::TRS(points[i].position, none, {diameter, diameter, diameter}), viewProjection);
    }
}

void SceneRenderer::DrawPart(const GpuMesh& mesh, const Matrix4x4& model, const Matrix4x4& viewProjection) {
    float normalMatrix[9];
    if (!NormalMatrix(model, normalMatrix)) return; // flattened to nothing
    const Matrix4x4 mvp = viewProjection * model;
    gl_.UniformMatrix4fv(mvpLocation_, 1, GL_FALSE, mvp.m);
    gl_.UniformMatrix3fv(normalMatrixLocation_, 1, GL_FALSE, normalMatrix);
    gl_.BindVertexArray(mesh.vertexArray);
    gl_.DrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
}

} // namespace engine::desktop
