/*
 * Builds the surface of a part by turning its profile about the z axis. Each pair of neighbouring
 * points sweeps a band of faces, and the last point is not joined to the first. Edges are then
 * laid over the bands, using the same AppendTurned, so that both meet at the same corners.
 */
#include "Turning.h"

#include <cmath>

#include "Model.h"
#include "qor/maths/QORMathConstants.h"
#include "qor/scene/QOR3DEdgeGP.h"
#include "qor/scene/QOR3DFaceGP.h"
#include "qor/scene/QORSurfacicRep.h"

namespace {

/// Up to this many sides, a part is a prism: its sides are flat, and meet in edges.
constexpr int kMostFlatSides = 12;

// Also turns normals, whose radius is then the part pointing outwards. A step may be a fraction:
// with 6 sides, step 0.5 is 30 degrees, the middle of the first side.
void AppendTurned(std::vector<float>& coordinates, Part::Point point, double step, const Part& part) {
    const double angle = QOR2PI * step / part.sides;
    coordinates.insert(coordinates.end(),
                       {float(point.radius * std::cos(angle)), float(point.radius * std::sin(angle)), point.z});
}

QOR3DFaceGP* MakeBand(Part::Point from, Part::Point to, const Part& part) {
    const float length = std::hypot(to.radius - from.radius, to.z - from.z);
    // The direction turned to the right, which is outside for an anticlockwise outline: from (5,
    // 0) to (5, 10) gives (1, 0). Neighbouring points must differ, since the length divides.
    const Part::Point normal{(to.z - from.z) / length, (from.radius - to.radius) / length};
    std::vector<float> vertices, normals;
    std::vector<int> triangles;
    for (int side = 0; side < part.sides; ++side) {
        // Indices count floats, not vertices, and are taken before the side's four corners are
        // added: on the second side, corner 2 is 12 + 6 = 18.
        for (const int corner : {0, 2, 1, 1, 2, 3})
            triangles.push_back(static_cast<int>(vertices.size()) + 3 * corner);
        for (const int step : {side, side + 1}) {
            for (const Part::Point point : {from, to}) {
                AppendTurned(vertices, point, step, part);
                // A flat side has one normal, that of its middle, at all four corners; otherwise
                // neighbouring sides share normals and look round.
                AppendTurned(normals, normal, part.sides <= kMostFlatSides ? side + 0.5 : step, part);
            }
        }
    }
    return new QOR3DFaceGP({.vertices = vertices, .normals = normals, .triangles = triangles});
}

void AddEdge(QORSurfacicRep& rep, const std::vector<float>& points) {
    rep.AddGeomEdge(new QOR3DEdgeGP(points.data(), static_cast<int>(points.size() / 3)));
}

}  // namespace

QORSurfacicRep* Turn(const Part& part) {
    auto* rep = new QORSurfacicRep;
    for (std::size_t i = 1; i < part.profile.size(); ++i)
        rep->AddGeomFace(MakeBand(part.profile[i - 1], part.profile[i], part), new QORGraphicAttributeSet);

    for (const Part::Point point : part.profile) {
        std::vector<float> ring;
        // The last step repeats the first point, which closes the ring.
        for (int step = 0; step <= part.sides; ++step)
            AppendTurned(ring, point, step, part);
        if (point.radius > 0)
            AddEdge(*rep, ring);
    }
    for (int step = 0; part.sides <= kMostFlatSides && step < part.sides; ++step) {
        std::vector<float> ridge;
        for (const Part::Point point : part.profile)
            if (point.radius > 0)
                AppendTurned(ridge, point, step, part);
        AddEdge(*rep, ridge);
    }
    return rep;
}
