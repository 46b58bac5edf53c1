/*
 * Builds the vertices and triangles of unit primitives on the CPU. Each builder lays out points
 * with their normals, joins them through Grid or a fan without regard to winding, and passes the
 * result through WoundOutwards, which settles the winding from the normals. A builder whose
 * normals pointed inwards would therefore have its outside culled. InwardGap measures a finished
 * mesh and changes nothing.
 */
#include "engine/desktop/PrimitiveGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine::desktop::geometry {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
// Used by the cylinder, and doubled to 48 around the torus's ring; Sphere goes by its arguments
// instead.
constexpr int kSlices = 24;
constexpr int kStacks = 16;

void Add(MeshData& mesh, float px, float py, float pz, float nx, float ny, float nz) {
    mesh.vertices.push_back({{px, py, pz}, {nx, ny, nz}});
}

// Joins a grid of (rows + 1) x (columns + 1) vertices that starts at `first` into triangles.
void Grid(MeshData& mesh, std::uint32_t first, int rows, int columns) {
    // n columns of cells need n + 1 vertices a row, so the vertex below another lies columns + 1
    // further on.
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const std::uint32_t a = first + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
            const std::uint32_t b = a + stride;
            // For a single cell from vertex 0, a = 0 and b = 2, which gives the triangles 0, 2, 1
            // and 1, 2, 3.
            mesh.indices.insert(mesh.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
}

// Turns each triangle to wind counter-clockwise seen from the side its vertex normals face, so
// that the renderer can cull back faces; the builders above join their grids in whichever order
// suits them. Triangles of no area (a sphere's poles) stay as they are.
MeshData WoundOutwards(MeshData mesh) {
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const auto& a = mesh.vertices[mesh.indices[t]];
        const auto& b = mesh.vertices[mesh.indices[t + 1]];
        const auto& c = mesh.vertices[mesh.indices[t + 2]];
        float ab[3], ac[3], facing = 0;
        for (int i = 0; i < 3; ++i) {
            ab[i] = b.position[i] - a.position[i];
            ac[i] = c.position[i] - a.position[i];
        }
        const float cross[3] = {ab[1] * ac[2] - ab[2] * ac[1], ab[2] * ac[0] - ab[0] * ac[2], ab[0] * ac[1] - ab[1] * ac[0]};
        // The cross product points to the side from which the triangle winds counter-clockwise. A
        // negative dot product with the summed normals means that side is the inner one.
        for (int i = 0; i < 3; ++i) facing += cross[i] * (a.normal[i] + b.normal[i] + c.normal[i]);
        // Exchanging two corners reverses the winding. On the box, the +x face gives -3 and is
        // turned, while the -x face, built on the same axes, gives 3 and stays.
        if (facing < 0) std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
    }
    return mesh;
}

} // namespace

MeshData Box() {
    MeshData mesh;
    // Each face: its normal and two axes spanning it.
    const float faces[6][9] = {{1, 0, 0, 0, 1, 0, 0, 0, 1},  {-1, 0, 0, 0, 1, 0, 0, 0, 1},
                               {0, 1, 0, 1, 0, 0, 0, 0, 1},  {0, -1, 0, 1, 0, 0, 0, 0, 1},
                               {0, 0, 1, 1, 0, 0, 0, 1, 0},  {0, 0, -1, 1, 0, 0, 0, 1, 0}};
    for (const auto& f : faces) {
        // Each face gets four vertices of its own, because a corner shared between faces could
        // hold only one normal: 24 vertices and 12 triangles in all.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int v = 0; v < 2; ++v)
            for (int u = 0; u < 2; ++u) {
                const float su = u ? 0.5f : -0.5f, sv = v ? 0.5f : -0.5f;
                Add(mesh, f[0] * 0.5f + f[3] * su + f[6] * sv, f[1] * 0.5f + f[4] * su + f[7] * sv,
                    f[2] * 0.5f + f[5] * su + f[8] * sv, f[0], f[1], f[2]);
            }
        Grid(mesh, first, 1, 1);
    }
    return WoundOutwards(std::move(mesh));
}

MeshData Sphere(int slices, int stacks) {
    // Fewer than 3 slices or 2 stacks would enclose no volume, and 0 would divide by zero below.
    slices = std::max(slices, 3);
    stacks = std::max(stacks, 2);
    MeshData mesh;
    for (int s = 0; s <= stacks; ++s) {
        // phi runs from 0 at the top pole (y = 0.5) to pi at the bottom one.
        const float phi = std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(stacks);
        // The last column repeats the positions of the first, so Grid closes the seam without
        // wrapping its indices.
        for (int c = 0; c <= slices; ++c) {
            const float theta = kTau * static_cast<float>(c) / static_cast<float>(slices);
            const float nx = std::sin(phi) * std::cos(theta), ny = std::cos(phi), nz = std::sin(phi) * std::sin(theta);
            Add(mesh, nx * 0.5f, ny * 0.5f, nz * 0.5f, nx, ny, nz);
        }
    }
    Grid(mesh, 0, stacks, slices);
    return WoundOutwards(std::move(mesh));
}

MeshData Cylinder() {
    MeshData mesh;
    // The wall's normals are horizontal and the caps' vertical, so the caps add rim vertices of
    // their own.
    for (int side = 0; side < 2; ++side)
        for (int c = 0; c <= kSlices; ++c) {
            const float theta = kTau * static_cast<float>(c) / kSlices;
            const float nx = std::cos(theta), nz = std::sin(theta);
            Add(mesh, nx * 0.5f, side ? 0.5f : -0.5f, nz * 0.5f, nx, 0, nz);
        }
    Grid(mesh, 0, 1, kSlices);
    for (int cap = 0; cap < 2; ++cap) {
        const float y = cap ? 0.5f : -0.5f, ny = cap ? 1.0f : -1.0f;
        const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
        Add(mesh, 0, y, 0, 0, ny, 0);
        for (int c = 0; c <= kSlices; ++c) {
            const float theta = kTau * static_cast<float>(c) / kSlices;
            Add(mesh, std::cos(theta) * 0.5f, y, std::sin(theta) * 0.5f, 0, ny, 0);
        }
        // A fan around the centre. The wall takes vertices 0 to 49, so the first cap's centre is
        // 50 and its last triangle is 50, 74, 75, which ends on the repeated rim point.
        for (std::uint32_t c = 0; c < static_cast<std::uint32_t>(kSlices); ++c)
            mesh.indices.insert(mesh.indices.end(), {centre, centre + 1 + c, centre + 2 + c});
    }
    return WoundOutwards(std::move(mesh));
}

MeshData Plane() {
    MeshData mesh;
    for (int v = 0; v < 2; ++v)
        for (int u = 0; u < 2; ++u) Add(mesh, u ? 0.5f : -0.5f, 0, v ? 0.5f : -0.5f, 0, 1, 0);
    Grid(mesh, 0, 1, 1);
    return WoundOutwards(std::move(mesh));
}

MeshData Torus(float tubeRatio) {
    MeshData mesh;
    // A ratio of 0.2 gives a tube radius of 0.1 and a ring radius of 0.4: the surface lies between
    // 0.3 and 0.5 from the axis. The sum stays 0.5 whatever the ratio, which keeps the outer
    // diameter at 1.
    const float tube = std::clamp(tubeRatio, 0.0f, 1.0f) * 0.5f; // tube radius
    const float ring = 0.5f - tube;                                // centre line of the tube
    for (int s = 0; s <= kStacks; ++s) {
        const float phi = kTau * static_cast<float>(s) / kStacks;
        for (int c = 0; c <= kSlices * 2; ++c) {
            const float theta = kTau * static_cast<float>(c) / (kSlices * 2);
            // The normal points from the tube's centre line to the surface, so the position is the
            // ring point plus the normal times the tube radius.
            const float nx = std::cos(phi) * std::cos(theta), ny = std::sin(phi), nz = std::cos(phi) * std::sin(theta);
            Add(mesh, std::cos(theta) * ring + nx * tube, ny * tube, std::sin(theta) * ring + nz * tube, nx, ny, nz);
        }
    }
    Grid(mesh, 0, kStacks, kSlices * 2);
    return WoundOutwards(std::move(mesh));
}

// The unit box shows the measure: its corners lie 0.866 from the origin and its faces 0.5, so the
// gap is 1 - 0.5 / 0.866, about 0.42. Plane passes through the origin and gives 1.
float InwardGap(const MeshData& mesh) {
    float radius = 0;
    for (const auto& v : mesh.vertices)
        radius = std::max(radius, std::hypot(v.position[0], v.position[1], v.position[2]));
    // An empty mesh, or one with all its points at the origin, has no radius to divide by.
    if (radius <= 0) return 0;
    float nearest = radius;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const float* a = mesh.vertices[mesh.indices[t]].position;
        const float* b = mesh.vertices[mesh.indices[t + 1]].position;
        const float* c = mesh.vertices[mesh.indices[t + 2]].position;
        const float ab[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, ac[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const float n[3] = {ab[1] * ac[2] - ab[2] * ac[1], ab[2] * ac[0] - ab[0] * ac[2], ab[0] * ac[1] - ab[1] * ac[0]};
        const float length = std::hypot(n[0], n[1], n[2]);
        if (length < 1e-9f) continue; // no area: a pole's sliver
        // The normal dotted with any corner, over the normal's length, is the plane's distance
        // from the origin; fabs makes the winding irrelevant.
        nearest = std::min(nearest, std::fabs(n[0] * a[0] + n[1] * a[1] + n[2] * a[2]) / length);
    }
    return 1 - nearest / radius;
}

} // namespace engine::desktop::geometry
