/*
 * Keeps one mesh in static GPU buffers and draws its queued copies with instanced calls. The
 * constructor records the buffers and attribute layout in a vertex array; Add collects copies in
 * two queues by winding, and DrawQueued uploads both into one instance buffer, one behind the
 * other. Before each call InstancesFrom moves the instance attributes to that queue's part of the
 * buffer.
 */
#include "engine/desktop/InstancedMesh.h"

#include <cstddef>
#include <utility>

namespace engine::desktop {

namespace {

// With a buffer bound, OpenGL takes the pointer argument of these calls as a byte offset into it.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// A matrix attribute takes one location per column, each advancing once per instance.
void InstanceColumns(const GlFunctions& gl, unsigned location, int columns, int rows, std::size_t offset) {
    // Column 2 of the 4 x 4 mvp, for instance, goes to location 2 + 2 = 4 and starts 2 * 4 * 4 =
    // 32 bytes into the matrix.
    for (int c = 0; c < columns; ++c) {
        const unsigned at = location + static_cast<unsigned>(c);
        gl.VertexAttribPointer(at, rows, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                               Offset(offset + static_cast<std::size_t>(c * rows) * sizeof(float)));
        gl.EnableVertexAttribArray(at);
        gl.VertexAttribDivisor(at, 1);
    }
}

// Points the instance attributes of the bound vertex array at the copies from `first` on in the
// bound instance buffer.
void InstancesFrom(const GlFunctions& gl, std::size_t first) {
    // Moving the attributes stands in for a base instance in the draw call. A MeshInstance is 29
    // floats, 116 bytes, so first = 3 starts at byte 348.
    const std::size_t base = first * sizeof(MeshInstance);
    InstanceColumns(gl, InstancedMesh::kMvpLocation, 4, 4, base + offsetof(MeshInstance, mvp));
    InstanceColumns(gl, InstancedMesh::kNormalMatrixLocation, 3, 3, base + offsetof(MeshInstance, normalMatrix));
    InstanceColumns(gl, InstancedMesh::kColorLocation, 1, 4, base + offsetof(MeshInstance, color));
}

} // namespace

InstancedMesh::InstancedMesh(const GlFunctions& gl, const MeshData& data, Surface surface)
    : gl_(&gl), surface_(surface) {
    gl.GenVertexArrays(1, &vertexArray_);
    gl.BindVertexArray(vertexArray_);
    gl.GenBuffers(1, &vertexBuffer_);
    gl.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshData::Vertex)),
                  data.vertices.data(), GL_STATIC_DRAW);
    gl.GenBuffers(1, &indexBuffer_);
    // The vertex array records this binding, so it must be bound already and stay bound here;
    // DrawQueued never binds the index buffer itself.
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                  data.indices.data(), GL_STATIC_DRAW);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex),
                           Offset(offsetof(MeshData::Vertex, position)));
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex), Offset(offsetof(MeshData::Vertex, normal)));
    gl.EnableVertexAttribArray(1);

    gl.GenBuffers(1, &instanceBuffer_);
    gl.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // The instance buffer has no storage yet. Only the layout is recorded; the first draw
    // allocates, since instanceCapacity_ starts at 0.
    InstancesFrom(gl, 0);
    gl.BindVertexArray(0);
    indexCount_ = static_cast<int>(data.indices.size());
}

// The names are zeroed in the source so that one object alone deletes them; a zero vertexArray_
// marks the moved-from state for the destructor.
InstancedMesh::InstancedMesh(InstancedMesh&& other) noexcept
    : gl_(other.gl_), vertexArray_(std::exchange(other.vertexArray_, 0)),
      vertexBuffer_(std::exchange(other.vertexBuffer_, 0)), indexBuffer_(std::exchange(other.indexBuffer_, 0)),
      instanceBuffer_(std::exchange(other.instanceBuffer_, 0)), indexCount_(other.indexCount_),
      surface_(other.surface_), instanceCapacity_(other.instanceCapacity_), counterClockwise_(std::move(other.counterClockwise_)),
      clockwise_(std::move(other.clockwise_)) {}

InstancedMesh::~InstancedMesh() {
    if (vertexArray_ == 0) return; // moved from
    for (unsigned* buffer : {&vertexBuffer_, &indexBuffer_, &instanceBuffer_}) gl_->DeleteBuffers(1, buffer);
    gl_->DeleteVertexArrays(1, &vertexArray_);
}

void InstancedMesh::DrawQueued() {
    const std::size_t total = counterClockwise_.size() + clockwise_.size();
    if (total == 0) return;
    const GlFunctions& gl = *gl_;
    gl.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Ten copies reserve room for 15; a later 16 reserves 24. The buffer keeps its name, so the
    // vertex array still refers to it.
    if (total > instanceCapacity_) {
        // Room for the most copies seen so far, with some to spare so that a growing scene does
        // not reallocate every frame.
        instanceCapacity_ = total + total / 2;
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(MeshInstance)), nullptr,
                      GL_STREAM_DRAW);
    }
    gl.BindVertexArray(vertexArray_);
    // An open mesh shows both sides, so culling stays off for it.
    if (surface_ == Surface::Closed) gl.Enable(GL_CULL_FACE);
    std::size_t first = 0;
    for (std::vector<MeshInstance>* queue : {&counterClockwise_, &clockwise_}) {
        if (queue->empty()) continue;
        const auto bytes = [](std::size_t copies) { return static_cast<GLsizeiptr>(copies * sizeof(MeshInstance)); };
        // With 3 counter-clockwise and 2 clockwise copies, the first queue fills bytes 0 to 347
        // and the second starts at 348, so neither overwrites the other.
        gl.BufferSubData(GL_ARRAY_BUFFER, bytes(first), bytes(queue->size()), queue->data());
        gl.FrontFace(queue == &clockwise_ ? GL_CW : GL_CCW);
        // Needs both the vertex array and the instance buffer bound, as they have been since
        // before the loop.
        InstancesFrom(gl, first);
        gl.DrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(queue->size()));
        first += queue->size();
        queue->clear();
    }
    gl.FrontFace(GL_CCW);
    gl.Disable(GL_CULL_FACE);
}

} // namespace engine::desktop
