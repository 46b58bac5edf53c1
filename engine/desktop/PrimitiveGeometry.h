#pragma once

#include <cstdint>
#include <vector>

namespace engine::desktop {

// A triangle mesh of one unit primitive: position and normal per vertex, three indices per
// triangle. Every shape is centred on the origin and fits the unit size its PrimitiveMesh scales.
struct MeshData {
    struct Vertex {
        float position[3];
        float normal[3];
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

namespace geometry {
MeshData Box();                   // 1 x 1 x 1
MeshData Sphere(int slices = 24, int stacks = 16); // diameter 1; slices around y, stacks pole to pole
MeshData Cylinder();              // diameter 1, height 1 along y, capped
MeshData Plane();                 // 1 x 1 in x and z, facing +y
MeshData Torus(float tubeRatio);  // outer diameter 1 around y; tube diameter = tubeRatio

// How far, as a share of its radius, the surface of a mesh built around the origin dips inside
// the sphere through its farthest vertex: one less the distance to its nearest triangle's plane
// over that radius. Its outline on screen strays from the sphere's by no more than this.
float InwardGap(const MeshData& mesh);
} // namespace geometry

} // namespace engine::desktop
