/*
 * Draws the cone and the ray of a cursor. The shapes keep fixed dimensions and pass them through
 * InModel and GetScaleFactor at each draw, building a fresh primitive for the render every time.
 * MakeCone works on points that are already in the model.
 */
#include "devices/cursor/CursorShapes.h"

#include <cmath>
#include <vector>

#include "qor/maths/QORMathConstants.h"
#include "qor/scene/QOR3DCylinderGP.h"
#include "qor/scene/QOR3DFaceGP.h"
#include "qor/scene/QOR3DLineGP.h"
#include "qor/scene/QORRender.h"

QOR_IMPLEMENT_CLASS(QORVRDynamicGP, QORDynamicGP)

namespace {

/// Two fans, the base and the side, which share no vertex because their normals differ.
QORRef<QOR3DFaceGP> MakeCone(const QORMathPointf& center, const QORMathPointf& apex, float radius, int segments) {
    const QORMathVectorf axis = (center - apex).Normalized();
    // For an axis along z, (-y, x, 0) would be zero and give no direction. A zero axis, as when
    // base and apex coincide, takes this way too and gets a fixed v below.
    const bool alongZ = axis.x == 0 && axis.y == 0;
    const QORMathVectorf u = alongZ ? QORMathVectorf(1, 0, 0) : QORMathVectorf(-axis.y, axis.x, 0).Normalized();
    const QORMathVectorf v = axis.IsZero() ? QORMathVectorf(0, 1, 0) : Cross(axis, u).Normalized();

    // The middle and segments + 1 rim points, the last repeating the first to close the fan. 16
    // segments make 18 per fan and 108 floats in all.
    const int fanLength = segments + 2;
    std::vector<float> vertices(2 * 3 * fanLength), normals(vertices.size());
    std::vector<int> fans(2 * fanLength);
    const auto put = [&](int vertex, int placeInFans, const QORMathPointf& point, const QORMathVectorf& normal) {
        point.GetCoord(&vertices[3 * vertex]);
        normal.GetCoord(&normals[3 * vertex]);
        // Fans hold offsets into the float array, so vertex 5 is entered as 15.
        fans[placeInFans] = 3 * vertex;
    };
    put(0, 0, center, axis);
    put(fanLength, fanLength, apex, -axis);
    for (int k = 0; k <= segments; ++k) {
        const auto angle = static_cast<float>(k * QOR2PI / segments + QORPI / 4);
        const QORMathPointf rim = center + (u * std::cos(angle) + v * std::sin(angle)) * radius;
        const QORMathVectorf tangent = v * std::cos(angle) - u * std::sin(angle);
        put(1 + k, 1 + k, rim, axis);
        // The side's rim runs backwards so that both fans wind the same way seen from outside.
        // With 16 segments, k = 0 goes to place 35 and k = 16 to place 19, after the apex at 18.
        put(fanLength + 1 + k, 2 * fanLength - 1 - k, rim, Cross(tangent, rim - apex).Normalized());
    }
    const int fanLengths[] = {fanLength, fanLength};
    return QORMake<QOR3DFaceGP>(
        QORFaceArrays{.vertices = vertices, .normals = normals, .fans = fans, .fanLengths = fanLengths});
}

}  // namespace

void QORVRCursorConeGP::DrawDynamic(QORRender& render, QORViewpoint*, void*) {
    render.Draw3DFace(*MakeCone(InModel(m_baseCenter), InModel(m_apex), m_radius * GetScaleFactor(), m_segments));
}

void QORVRCursorRayGP::DrawDynamic(QORRender& render, QORViewpoint*, void*) {
    const QORMathPointf start = InModel(m_start);
    const QORMathVectorf vector = InModel(m_vector);
    if (m_radius * m_radiusFactor != 0)
        return render.Draw3DCylinder(
            *QORMake<QOR3DCylinderGP>(start, vector, m_radius * GetScaleFactor(), m_radiusFactor), 0);
    const QORMathPointf end = start + vector;
    const float points[] = {start.x, start.y, start.z, end.x, end.y, end.z};
    render.Draw3DLine(*QORMake<QOR3DLineGP>(points, 2));
}
