/*
 * Builds a sphere, or half of one, as triangle strips in the constructor; drawing then works on
 * the stored face. BuildFaces first lays a square grid of points over the surface, one row per
 * meridian from pole to pole along y, and then runs one strip between each pair of neighbouring
 * meridians. Both loops must agree on the grid's layout, divisions + 1 points to a row.
 */
#include "qor/reps/QOR3DSimpleSphereRep.h"

#include <cmath>
#include <vector>

#include "qor/maths/QORMathConstants.h"
#include "qor/scene/QORRender.h"
#include "reps/shapes/ShapeMesh.h"

QOR_IMPLEMENT_CLASS(QOR3DSimpleSphereRep, QOR3DRep)

QOR3DSimpleSphereRep::QOR3DSimpleSphereRep(QORMathPointf center, float radius, int divisions, int half)
    : QOR3DSimpleSphereRep(center, radius, divisions, {}, nullptr, half) {}

QOR3DSimpleSphereRep::QOR3DSimpleSphereRep(QORMathPointf center, float radius, int divisions,
                                           const QORModelIdentificator& identificator, QORVisuController* controller,
                                           int half)
    : QOR3DRep(identificator, controller) {
    m_face = QORAdopt(BuildFaces(center, radius, divisions, half));
}

QOR3DFaceGP* QOR3DSimpleSphereRep::BuildFaces(QORMathPointf center, float radius, int divisions, int half) {
    SetBoundingElement({center, radius});
    GetGraphicAttributeSet().SetType(QORGraphicAttributeSet::VolumeType);
    // Below one division the face is null, while the bounding sphere and the volume type are
    // already set.
    if (divisions < 1)
        return nullptr;

    qor::ShapeMesh mesh;
    for (int meridian = 0; meridian <= divisions; ++meridian) {
        // With half 0 the meridians go round from 0 to 2 pi; a negative half covers 0 to pi, where
        // z is not negative, and a positive one pi to 2 pi.
        const double longitude = meridian * (half ? QORPI : QOR2PI) / divisions + (half > 0 ? QORPI : 0);
        for (int step = 0; step <= divisions; ++step) {
            const double fromPole = step * QORPI / divisions;
            const QORMathVectorf normal(float(std::sin(fromPole) * std::cos(longitude)), float(std::cos(fromPole)),
                                        float(std::sin(fromPole) * std::sin(longitude)));
            mesh.Add(center + normal * radius, normal);
        }
    }

    const auto index = [=](int meridian, int step) {
        return qor::ShapeMesh::IndexOf(meridian * (divisions + 1) + step);
    };
    std::vector<int> strips;
    for (int meridian = 0; meridian < divisions; ++meridian) {
        strips.push_back(index(meridian, 0));
        for (int step = 1; step < divisions; ++step)
            strips.insert(strips.end(), {index(meridian + 1, step), index(meridian, step)});
        strips.push_back(index(meridian, divisions));
    }
    // A strip takes each pole once and two points at each step between: for 4 divisions 1 + 2 * 3
    // + 1 = 8, which is 2 * divisions.
    const std::vector<int> stripLengths(divisions, 2 * divisions);
    return new QOR3DFaceGP(
        {.vertices = mesh.vertices, .normals = mesh.normals, .strips = strips, .stripLengths = stripLengths});
}

void QOR3DSimpleSphereRep::DrawShading(QORRender& render, int inside) {
    if (OkToDraw(render, &inside) && render.ViewMode(QORViewMode::Shading))
        DrawGeomElement(render, 0);
}
