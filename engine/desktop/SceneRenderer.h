#pragma once

#include "engine/camera/Matrix4x4.h"
#include "engine/core/Math.h"
#include "engine/desktop/GlFunctions.h"
#include "engine/desktop/InstancedMesh.h"
#include "engine/desktop/SphereLevels.h"
#include "engine/desktop/WorldTextRenderer.h"

#include <vector>

namespace engine {
class PrimitiveMesh;
class Scene;
class TrailPoints;
namespace camera {
class Camera;
}
} // namespace engine

namespace engine::desktop {

class PoseHints;

// Draws every enabled PrimitiveMesh of a scene, every enabled TrailPoints as spheres and every
// WorldText in the bold type, in its flat colour under one directional light,
// seen through the scene's main camera, or through a fixed overview of the court when the scene
// has no live camera. The copies of one mesh kind are drawn by one instanced call; spheres pick
// their mesh by the size they cover on screen (SphereLevels). Needs the
// window's OpenGL context current while it lives.
class SceneRenderer {
public:
    // What the window shows where no mesh is drawn.
    static constexpr Color kSky{0.55f, 0.68f, 0.82f, 1};

    explicit SceneRenderer(const GlFunctions& gl);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Not owned; none draws every mesh as it stands.
    void SetPoseHints(const PoseHints* hints) { poseHints_ = hints; }

    // through: the camera to draw from instead of the main one (a render texture's).
    void Render(const Scene& scene, int pixelWidth, int pixelHeight, const camera::Camera* through = nullptr);

private:
    struct TorusMesh {
        int ratioKey = 0; // tube ratio in hundredths
        InstancedMesh mesh;
    };

    InstancedMesh& TorusFor(float tubeRatio);
    void QueueMesh(const PrimitiveMesh& mesh, const Matrix4x4& viewProjection);
    void QueueTrail(const TrailPoints& trail, const Matrix4x4& viewProjection);
    void QueuePart(InstancedMesh& mesh, const Matrix4x4& model, const Matrix4x4& viewProjection, const Color& color);
    void QueueSphere(const Matrix4x4& model, const Matrix4x4& viewProjection, const Color& color);
    void QueueCopy(InstancedMesh& mesh, const Matrix4x4& model, const Matrix4x4& mvp, const Color& color);

    const GlFunctions& gl_;
    unsigned program_ = 0;
    int lightLocation_ = -1;
    InstancedMesh box_, cylinder_, plane_;
    SphereLevels spheres_;
    float halfWidthPixels_ = 0, halfHeightPixels_ = 0; // of the target being drawn
    std::vector<TorusMesh> tori_;
    std::vector<PrimitiveMesh*> meshes_; // reused every frame
    std::vector<TrailPoints*> trails_;   // reused every frame
    const PoseHints* poseHints_ = nullptr;
    WorldTextRenderer texts_{gl_, FontLibrary::Shared()};
};

} // namespace engine::desktop
