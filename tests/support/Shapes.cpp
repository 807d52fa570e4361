/*
 * Builds coloured boxes, balls and placed groups for tests to draw. Geometry is gathered in flat
 * arrays, three floats to a vertex, and handed to a face; NewBody then gives the face a colour and
 * a representation. The box builders share AppendSide, so their sides have the same order and
 * winding.
 */
#include "tests/support/Shapes.h"

#include <cmath>
#include <vector>

#include "qor/maths/QORMathConstants.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DEdgeGP.h"
#include "qor/scene/QOR3DFaceGP.h"
#include "qor/scene/QORSurfacicRep.h"

namespace qor::test {
namespace {

// Counter-clockwise in u and v, and two units wide, hence the scaling by `side / 2`.
constexpr float kQuadCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

QORMathVectorf Axis(int index) {
    QORMathVectorf axis(0, 0, 0);
    // The index wraps, so a face can ask for the two axes after its own: 5, 6 and 7 give z, x and
    // y.
    axis[index % 3] = 1;
    return axis;
}

void Append(std::vector<float>& floats, const QORMathVectorf& vector) {
    floats.insert(floats.end(), {vector.x, vector.y, vector.z});
}

void AppendQuad(std::vector<int>& triangles, int a, int b, int c, int d) {
    // Splits the quad along a-c and keeps its winding. The entries are offsets into the float
    // array, so vertex 5 is stored as 15.
    for (int vertex : {a, b, c, a, c, d})
        triangles.push_back(3 * vertex);
}

struct Triangles {
    std::vector<float> vertices;
    std::vector<float> normals;
    std::vector<int> triangles;

    QOR3DFaceGP* NewFace() const {
        return new QOR3DFaceGP({.vertices = vertices, .normals = normals, .triangles = triangles});
    }
};

/// The first three sides of a cube face +x, +y and +z, the others the opposite ways.
void AppendSide(Triangles& shape, int face, float side) {
    const float sign = face < 3 ? 1.f : -1.f;
    // Sides add up in one shape, four vertices each, so the third starts at vertex 8. Corners are
    // not shared between sides, which lets each keep its own flat normal.
    const int first = static_cast<int>(shape.vertices.size() / 3);
    for (const auto& [u, v] : kQuadCorners) {
        // `u` changes sign with the normal, which keeps the winding counter-clockwise seen from
        // outside. For face 4 and side 2 the normal is -y and the first corner is (-1, -1, 1).
        Append(shape.vertices, (Axis(face) * sign + Axis(face + 1) * u * sign + Axis(face + 2) * v) * side / 2);
        Append(shape.normals, Axis(face) * sign);
    }
    AppendQuad(shape.triangles, first, first + 1, first + 2, first + 3);
}

}  // namespace

QORGraphicAttributeSet Coloured(QORRgba colour) {
    QORGraphicAttributeSet look;
    look.SetColor(QORGraphicAttributeSet::kTrueColor);
    look.SetColorRGBA(colour.r, colour.g, colour.b, colour.a);
    look.SetTransparentMode(colour.a < 255);
    return look;
}

QORSurfacicRep* NewBody(QOR3DFaceGP* face, QORRgba colour) {
    QORGraphicAttributeSet look = Coloured(colour);
    // Set here rather than in Coloured, which also serves edges and single sides.
    look.SetType(QORGraphicAttributeSet::VolumeType);
    auto* rep = new QORSurfacicRep;
    rep->SetGraphicAttributeSet(look);
    rep->AddGeomFace(face);
    return rep;
}

QOR3DFaceGP* NewBoxFace(float side) {
    Triangles box;
    for (int face = 0; face < 6; ++face)
        AppendSide(box, face, side);
    return box.NewFace();
}

QOR3DFaceGP* NewBallFace(float radius) {
    constexpr int kRings = 16;
    constexpr int kSectors = 32;
    std::vector<float> vertices;
    std::vector<float> normals;
    std::vector<int> triangles;
    // The rings run from the pole at +y to the one at -y, both included, which makes 17 rows of 32
    // vertices. Each pole is a row of 32 coincident vertices, so one triangle of every quad there
    // has no area.
    for (int ring = 0; ring <= kRings; ++ring) {
        for (int sector = 0; sector < kSectors; ++sector) {
            const auto down = float(QORPI * ring / kRings);
            const auto round = float(QOR2PI * sector / kSectors);
            // Ring 8 and sector 8 are a quarter turn each and give the normal (1, 0, 0), at vertex
            // 264.
            const QORMathVectorf normal(std::sin(down) * std::sin(round), std::cos(down),
                                        std::sin(down) * std::cos(round));
            Append(vertices, normal * radius);
            Append(normals, normal);
            const int here = ring * kSectors + sector;
            // Sector 31 joins up with sector 0 of the same ring.
            const int next = ring * kSectors + (sector + 1) % kSectors;
            if (ring < kRings)
                AppendQuad(triangles, here, here + kSectors, next + kSectors, next);
        }
    }
    return new QOR3DFaceGP({.vertices = vertices, .normals = normals, .triangles = triangles});
}

QORSurfacicRep* NewBox(QORRgba colour, float side) {
    return NewBody(NewBoxFace(side), colour);
}

QORSurfacicRep* NewBoxWithEdges(QORRgba colour, QORRgba edgeColour, float side) {
    QORSurfacicRep* box = NewBox(colour, side);
    box->SetGeomEdgesAttribut(Coloured(edgeColour));
    // Four edges run along each axis, one through every corner of the square across it, twelve in
    // all. With side 2, axis 0 and corner (-1, -1), the edge goes from (-1, -1, -1) to (1, -1,
    // -1).
    for (int axis = 0; axis < 3; ++axis) {
        for (const auto& [u, v] : kQuadCorners) {
            std::vector<float> ends;
            for (float end : {-1.f, 1.f})
                Append(ends, (Axis(axis) * end + Axis(axis + 1) * u + Axis(axis + 2) * v) * side / 2);
            box->AddGeomEdge(new QOR3DEdgeGP(ends.data(), 2));
        }
    }
    return box;
}

QORSurfacicRep* NewBall(QORRgba colour, float radius) {
    return NewBody(NewBallFace(radius), colour);
}

// The colours follow the side order +x, +y, +z, -x, -y, -z. Each side is a face of its own, since
// the colour is attached per face.
QORSurfacicRep* NewBoxOfSides(const std::array<QORRgba, 6>& colours, float side) {
    auto* box = new QORSurfacicRep;
    for (int face = 0; face < 6; ++face) {
        Triangles one;
        AppendSide(one, face, side);
        box->AddGeomFace(one.NewFace(), new QORGraphicAttributeSet(Coloured(colours[face])));
    }
    return box;
}

QOR3DBagRep* Placed(QORRep* child, const QOR4x4Matrix& matrix) {
    // The matrix goes on a new bag around the child, whose own coordinates stay as they are.
    auto* bag = new QOR3DBagRep;
    bag->SetMatrix(matrix);
    bag->AddChild(child);
    return bag;
}

QOR3DBagRep* Moved(QORRep* child, const QORMathVectorf& by) {
    return Placed(child, QOR4x4Matrix::Translation(by));
}

}  // namespace qor::test
