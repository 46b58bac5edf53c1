#pragma once

#include "engine/desktop/GlFunctions.h"
#include "engine/desktop/PrimitiveGeometry.h"

#include <vector>

namespace engine::desktop {

// What one drawn copy of a mesh carries: its model-view-projection and normal matrices
// (column-major) and its flat colour.
struct MeshInstance {
    float mvp[16];
    float normalMatrix[9];
    float color[4];
};

// One primitive mesh on the GPU and the copies of it queued this frame, drawn by one instanced
// call. The shader reads the instance's matrices and colour from vertex attributes: locations
// 2-5 (mvp), 6-8 (normal matrix) and 9 (colour). A closed mesh is drawn with its back faces
// culled, which spares the rasteriser the half of each shape that its front hides; copies whose
// front faces wind the other way on screen get a second call. The queues and the instance buffer
// keep their room from frame to frame, so a steady frame allocates nothing.
class InstancedMesh {
public:
    static constexpr unsigned kMvpLocation = 2, kNormalMatrixLocation = 6, kColorLocation = 9;

    enum class Surface { Closed, Open };
    // How a copy's front faces wind on screen: its transform decides.
    enum class Winding { CounterClockwise, Clockwise };

    // The mesh's triangles wind counter-clockwise seen from outside.
    InstancedMesh(const GlFunctions& gl, const MeshData& data, Surface surface);
    ~InstancedMesh();
    InstancedMesh(InstancedMesh&& other) noexcept;
    InstancedMesh& operator=(InstancedMesh&&) = delete;
    InstancedMesh(const InstancedMesh&) = delete;
    InstancedMesh& operator=(const InstancedMesh&) = delete;

    void Add(const MeshInstance& instance, Winding winding) {
        (winding == Winding::Clockwise ? clockwise_ : counterClockwise_).push_back(instance);
    }
    // Draws every queued copy with the program in use, then empties the queues. Leaves back-face
    // culling off and counter-clockwise front faces, as it found them.
    void DrawQueued();

private:
    const GlFunctions* gl_;
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, instanceBuffer_ = 0;
    int indexCount_ = 0;
    Surface surface_;
    std::size_t instanceCapacity_ = 0; // instances the GPU buffer holds
    std::vector<MeshInstance> counterClockwise_, clockwise_;
};

} // namespace engine::desktop
