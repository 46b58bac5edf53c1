#include "engine/desktop/InstancedMesh.h"

#include <cstddef>
#include <utility>

namespace engine::desktop {

namespace {

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// A matrix attribute takes one location per column, each advancing once per instance.
void InstanceColumns(const GlFunctions& gl, unsigned location, int columns, int rows, std::size_t offset) {
    for (int c = 0; c < columns; ++c) {
        const unsigned at = location + static_cast<unsigned>(c);
        gl.VertexAttribPointer(at, rows, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                               Offset(offset + static_cast<std::size_t>(c * rows) * sizeof(float)));
        gl.EnableVertexAttribArray(at);
        gl.VertexAttribDivisor(at, 1);
    }
}

} // namespace

InstancedMesh::InstancedMesh(const GlFunctions& gl, const MeshData& data) : gl_(&gl) {
    gl.GenVertexArrays(1, &vertexArray_);
    gl.BindVertexArray(vertexArray_);
    gl.GenBuffers(1, &vertexBuffer_);
    gl.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshData::Vertex)),
                  data.vertices.data(), GL_STATIC_DRAW);
    gl.GenBuffers(1, &indexBuffer_);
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
    InstanceColumns(gl, kMvpLocation, 4, 4, offsetof(MeshInstance, mvp));
    InstanceColumns(gl, kNormalMatrixLocation, 3, 3, offsetof(MeshInstance, normalMatrix));
    InstanceColumns(gl, kColorLocation, 1, 4, offsetof(MeshInstance, color));
    gl.BindVertexArray(0);
    indexCount_ = static_cast<int>(data.indices.size());
}

InstancedMesh::InstancedMesh(InstancedMesh&& other) noexcept
    : gl_(other.gl_), vertexArray_(std::exchange(other.vertexArray_, 0)),
      vertexBuffer_(std::exchange(other.vertexBuffer_, 0)), indexBuffer_(std::exchange(other.indexBuffer_, 0)),
      instanceBuffer_(std::exchange(other.instanceBuffer_, 0)), indexCount_(other.indexCount_),
      instanceCapacity_(other.instanceCapacity_), queued_(std::move(other.queued_)) {}

InstancedMesh::~InstancedMesh() {
    if (vertexArray_ == 0) return; // moved from
    for (unsigned* buffer : {&vertexBuffer_, &indexBuffer_, &instanceBuffer_}) gl_->DeleteBuffers(1, buffer);
    gl_->DeleteVertexArrays(1, &vertexArray_);
}

void InstancedMesh::DrawQueued() {
    if (queued_.empty()) return;
    const GlFunctions& gl = *gl_;
    gl.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    if (queued_.size() > instanceCapacity_) {
        // Room for the most copies seen so far, with some to spare so that a growing scene does
        // not reallocate every frame.
        instanceCapacity_ = queued_.size() + queued_.size() / 2;
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(MeshInstance)), nullptr,
                      GL_STREAM_DRAW);
    }
    gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(queued_.size() * sizeof(MeshInstance)), queued_.data());
    gl.BindVertexArray(vertexArray_);
    gl.DrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(queued_.size()));
    queued_.clear();
}

} // namespace engine::desktop
