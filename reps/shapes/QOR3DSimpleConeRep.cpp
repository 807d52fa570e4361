/*
 * Builds a cone as one face of two triangle fans, one for the base and one for the side, and draws
 * it in shading mode only. The number of divisions is fixed at construction, and Modify rebuilds
 * the whole mesh with it.
 */
#include "qor/reps/QOR3DSimpleConeRep.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "qor/maths/QORMathConstants.h"
#include "qor/scene/QORRender.h"
#include "reps/shapes/ShapeMesh.h"

namespace {

/// Two directions that span the plane square to `axis`, which is unit or zero.
std::pair<QORMathVectorf, QORMathVectorf> PlaneAcross(const QORMathVectorf& axis) {
    if (axis.IsZero())
        return {{1, 0, 0}, {0, 1, 0}};
    // An axis along Z would make (-y, x, 0) zero, so X stands in for it.
    const auto u =
        axis.x == 0 && axis.y == 0 ? QORMathVectorf(1, 0, 0) : QORMathVectorf(-axis.y, axis.x, 0).Normalized();
    return {u, Cross(axis, u).Normalized()};
}

}  // namespace

QOR3DSimpleConeRep::QOR3DSimpleConeRep(const QORMathPointf& baseCenter, const QORMathPointf& apex, float radius,
                                       int divisions)
    : m_divisions(divisions) {
    GetGraphicAttributeSet().SetType(QORGraphicAttributeSet::VolumeType);
    Modify(baseCenter, apex, radius);
}

void QOR3DSimpleConeRep::Modify(const QORMathPointf& baseCenter, const QORMathPointf& apex, float radius) {
    m_face = QORAdopt(BuildFaces(baseCenter, apex, radius));
    SetInvalid();
}

QOR3DFaceGP* QOR3DSimpleConeRep::BuildFaces(const QORMathPointf& baseCenter, const QORMathPointf& apex, float radius) {
    // The sphere passes through the rim: height 8 and radius 3 give hypot(4, 3) = 5. It is set
    // even when there are too few divisions for a mesh.
    SetBoundingElement({Midpoint(baseCenter, apex), std::hypot(baseCenter.DistanceTo(apex) / 2, radius)});
    if (m_divisions < 1)
        return nullptr;

    const QORMathVectorf axis = (baseCenter - apex).Normalized();
    const auto [u, w] = PlaneAcross(axis);
    const auto outwards = [this, u = u, w = w](int step) {
        const double angle = step * QOR2PI / m_divisions + QORPI / 4;
        return u * float(std::cos(angle)) + w * float(std::sin(angle));
    };
    // Equals the axis unless that is zero; then it is Z, which keeps the tangents usable.
    const QORMathVectorf turnAxis = Cross(u, w);

    qor::ShapeMesh mesh;
    // Rim points are added once for each fan because their normals differ.
    std::vector<int> fans{mesh.Add(baseCenter, axis)};
    for (int step = 0; step <= m_divisions; ++step)
        fans.push_back(mesh.Add(baseCenter + outwards(step) * radius, axis));
    fans.push_back(mesh.Add(apex, -axis));
    for (int step = 0; step <= m_divisions; ++step) {
        const QORMathPointf rim = baseCenter + outwards(step) * radius;
        const QORMathVectorf tangent = Cross(turnAxis, outwards(step));
        fans.push_back(mesh.Add(rim, Cross(tangent, (rim - apex).Normalized()).Normalized()));
    }
    // Seen from outside, the side runs round the other way than the base.
    std::reverse(fans.end() - (m_divisions + 1), fans.end());

    // A centre or apex plus a rim whose first point is repeated to close it: 4 divisions give 6
    // indices and 4 triangles.
    const int fanLengths[] = {m_divisions + 2, m_divisions + 2};
    return new QOR3DFaceGP(
        {.vertices = mesh.vertices, .normals = mesh.normals, .fans = fans, .fanLengths = fanLengths});
}

void QOR3DSimpleConeRep::DrawShading(QORRender& render, int inside) {
    if (OkToDraw(render, &inside) && render.ViewMode(QORViewMode::Shading))
        DrawGeomElement(render, 0);
}
