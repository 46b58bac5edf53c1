#include "engine/desktop/PrimitiveGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>
#include <utility>

namespace {

using engine::desktop::MeshData;
namespace geometry = engine::desktop::geometry;

struct Point {
    float x, y, z;
};

// The renderer culls back faces, so a triangle that winds the wrong way leaves a hole: every
// triangle with an area must wind counter-clockwise seen from outside its shape.
TEST(PrimitiveGeometryTest, EveryTriangleWindsCounterClockwiseSeenFromOutside) {
    constexpr float kTorusTube = 0.3f;
    constexpr float kTorusRing = 0.5f - kTorusTube / 2;
    const auto fromCentre = [](Point p) { return p; };
    const struct {
        const char* shape;
        MeshData mesh;
        std::function<Point(Point)> outwards; // at a triangle's centre
    } cases[] = {
        {"box", geometry::Box(), fromCentre},
        {"sphere", geometry::Sphere(), fromCentre},
        {"coarse sphere", geometry::Sphere(8, 6), fromCentre},
        {"coarsest sphere", geometry::Sphere(3, 2), fromCentre},
        {"cylinder", geometry::Cylinder(), fromCentre},
        {"plane", geometry::Plane(), [](Point) { return Point{0, 1, 0}; }},
        {"torus", geometry::Torus(kTorusTube),
         [&](Point p) {
             // Away from the nearest point of the tube's centre line.
             const float around = std::hypot(p.x, p.z);
             return Point{p.x - p.x / around * kTorusRing, p.y, p.z - p.z / around * kTorusRing};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        int inwards = 0, faces = 0;
        for (std::size_t t = 0; t + 2 < c.mesh.indices.size(); t += 3) {
            const float* a = c.mesh.vertices[c.mesh.indices[t]].position;
            const float* b = c.mesh.vertices[c.mesh.indices[t + 1]].position;
            const float* d = c.mesh.vertices[c.mesh.indices[t + 2]].position;
            const Point ab{b[0] - a[0], b[1] - a[1], b[2] - a[2]}, ad{d[0] - a[0], d[1] - a[1], d[2] - a[2]};
            const Point normal{ab.y * ad.z - ab.z * ad.y, ab.z * ad.x - ab.x * ad.z, ab.x * ad.y - ab.y * ad.x};
            if (std::fabs(normal.x) + std::fabs(normal.y) + std::fabs(normal.z) < 1e-7f) continue; // no area
            const Point out = c.outwards({(a[0] + b[0] + d[0]) / 3, (a[1] + b[1] + d[1]) / 3, (a[2] + b[2] + d[2]) / 3});
            ++faces;
            if (normal.x * out.x + normal.y * out.y + normal.z * out.z <= 0) ++inwards;
        }
        EXPECT_GT(faces, 0);
        EXPECT_EQ(inwards, 0) << "of " << faces << " triangles";
    }
}

// The gap bounds how far a coarse mesh's outline strays from its sphere, so every point of every
// triangle must lie between the sphere and the gap's depth below it, and some point reach that depth.
TEST(PrimitiveGeometryTest, EveryPointOfASphereMeshLiesWithinItsInwardGap) {
    const auto distance = [](const float* p) { return std::hypot(p[0], p[1], p[2]); };
    float coarser = 1;
    for (const auto& [slices, stacks] : {std::pair{6, 4}, {8, 6}, {12, 8}, {16, 10}, {24, 16}}) {
        SCOPED_TRACE(testing::Message() << slices << " x " << stacks);
        const MeshData mesh = geometry::Sphere(slices, stacks);
        const float gap = geometry::InwardGap(mesh);
        EXPECT_LT(gap, coarser) << "a finer mesh dips less";
        coarser = gap;
        float nearest = 1;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const float* v[3] = {mesh.vertices[mesh.indices[t]].position, mesh.vertices[mesh.indices[t + 1]].position,
                                 mesh.vertices[mesh.indices[t + 2]].position};
            for (const auto& [wa, wb, wc] : {std::tuple{1.f, 1.f, 1.f}, {1.f, 1.f, 0.f}, {0.f, 1.f, 1.f}, {1.f, 0.f, 1.f}}) {
                const float sum = wa + wb + wc;
                const float p[3] = {(wa * v[0][0] + wb * v[1][0] + wc * v[2][0]) / sum,
                                    (wa * v[0][1] + wb * v[1][1] + wc * v[2][1]) / sum,
                                    (wa * v[0][2] + wb * v[1][2] + wc * v[2][2]) / sum};
                nearest = std::min(nearest, distance(p) / 0.5f);
            }
            for (const float* corner : v) EXPECT_NEAR(distance(corner), 0.5f, 1e-5f);
        }
        EXPECT_GE(nearest, 1 - gap - 1e-5f);
        EXPECT_LT(nearest, 1 - gap * 0.8f) << "the gap is no wider than the mesh's deepest dip";
    }
    // A unit cube: its faces stand half a side from the centre, its corners half a diagonal.
    EXPECT_NEAR(geometry::InwardGap(geometry::Box()), 1 - 1 / std::sqrt(3.0f), 1e-5f);
}

} // namespace
