/*
 * Meshes cylinders and curved pipes as closed tubes: rims of points joined by triangle strips,
 * with a fan over each end. The constructors work out the extent at once, while BuildMesh runs on
 * demand. It feeds TubeBuilder the sections in order along the tube, then the caps, and ends with
 * MakeFace.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/scene/primitives/Coordinates.h"
#include "qor/maths/QOR3DBoundingSphere.h"
#include "qor/maths/QOR4x4Matrix.h"
#include "qor/maths/QORMathConstants.h"
#include "qor/scene/QOR3DCurvedPipeGP.h"
#include "qor/scene/QOR3DCylinderGP.h"
#include "qor/scene/QORRender.h"

QOR_IMPLEMENT_CLASS(QOR3DBoundingGP, QORGraphicPrimitive)
QOR_IMPLEMENT_CLASS(QOR3DCylinderGP, QOR3DBoundingGP)
QOR_IMPLEMENT_CLASS(QOR3DCurvedPipeGP, QOR3DBoundingGP)

namespace {

using Rim = std::vector<QORMathPointf>;

constexpr int kFewestSides = 6;
constexpr int kMostSides = 128;

// A chord of an n-sided polygon in a unit circle lies 1 - cos(pi / n) from the arc, which is
// solved here for n. A factor of 0.01 gives 22.2, so 23 sides. Zero, negative and NaN factors get
// the most sides.
int SidesPerTurn(float sagFactor) {
    if (!(sagFactor > 0))
        return kMostSides;
    const double sides = std::ceil(QORPI / std::acos(1 - std::min<double>(sagFactor, 1)));
    // Clamped before the cast, because a tiny factor can make the quotient infinite, which an int
    // cannot hold.
    return static_cast<int>(std::clamp<double>(sides, kFewestSides, kMostSides));
}

/// Anticlockwise around the unit vector `axis`.
Rim Circle(const QORMathPointf& center, const QORMathVectorf& axis, float radius, int sides) {
    const QORMathVectorf u = axis.Perpendicular() * radius;
    // The axis must have unit length for v to be as long as u; otherwise the rim would be an
    // ellipse.
    const QORMathVectorf v = Cross(axis, u);
    Rim rim;
    for (int side = 0; side < sides; ++side) {
        // The angle stops one side short of a full turn, so the first point is not repeated and
        // AddSection has to wrap around.
        const auto angle = static_cast<float>(QOR2PI * side / sides);
        rim.push_back(center + u * std::cos(angle) + v * std::sin(angle));
    }
    return rim;
}

Rim Moved(Rim rim, const QOR4x4Matrix& move) {
    for (QORMathPointf& point : rim)
        move.multiply(point);
    return rim;
}

/// A closed tube through cross-sections that all have as many points, anticlockwise around its direction.
class TubeBuilder {
public:
    // Normals point away from the center, so the wall shades as round. The first section only adds
    // vertices; each later one adds a strip back to the section before it, so the order of calls
    // shapes the tube.
    void AddSection(const QORMathPointf& center, const Rim& rim) {
        const int first = NextIndex();
        for (const QORMathPointf& point : rim)
            AddVertex(point, (point - center).Normalized());
        if (m_lastSection >= 0) {
            const int sides = static_cast<int>(rim.size());
            // Runs to sides inclusive to close the strip on its first two vertices: 6 sides give
            // 14 indices. Putting the new section's vertex before the previous one's makes the
            // triangles anticlockwise seen from outside.
            for (int side = 0; side <= sides; ++side)
                m_strips.insert(m_strips.end(), {first + 3 * (side % sides), m_lastSection + 3 * (side % sides)});
            m_stripLengths.push_back(2 * sides + 2);
        }
        m_lastSection = first;
    }

    // Caps get vertices of their own because their normals run along the tube, unlike those of the
    // wall. The start cap faces backwards, so its copy of the rim is reversed to stay
    // anticlockwise from outside.
    void AddCap(Rim rim, const QORMathVectorf& direction, bool atStart) {
        if (atStart)
            std::ranges::reverse(rim);
        for (const QORMathPointf& point : rim) {
            m_fans.push_back(NextIndex());
            AddVertex(point, atStart ? -direction : direction);
        }
        m_fanLengths.push_back(static_cast<int>(rim.size()));
    }

    QORRef<QOR3DFaceGP> MakeFace() const {
        return QORMake<QOR3DFaceGP>(
            QORFaceArrays{m_vertices, m_normals, {}, m_strips, m_stripLengths, m_fans, m_fanLengths});
    }

private:
    // Counts floats, not points, so consecutive vertices are 3 apart.
    int NextIndex() const { return static_cast<int>(m_vertices.size()); }

    void AddVertex(const QORMathPointf& point, const QORMathVectorf& normal) {
        qor::AppendCoordinates(m_vertices, point);
        qor::AppendCoordinates(m_normals, normal);
    }

    std::vector<float> m_vertices, m_normals;
    std::vector<int> m_strips, m_stripLengths, m_fans, m_fanLengths;
    // -1 means no section yet, as 0 is the offset of a real one.
    int m_lastSection = -1;
};

/// The box around a circle of that radius around the unit vector `axis`.
QOR3DBoundingBox BoxOfCircle(const QORMathPointf& center, const QORMathVectorf& axis, float radius) {
    // Along a world axis a circle reaches radius * sqrt(1 - a * a), where a is that component of
    // its axis: radius 2 around z gives 2, 2 and 0. The max keeps rounding from putting a negative
    // number under the root.
    const auto half = [=](float along) { return radius * std::sqrt(std::max(0.f, 1 - along * along)); };
    const QORMathVectorf corner(half(axis.x), half(axis.y), half(axis.z));
    return {center - corner, center + corner};
}

}  // namespace

QORFaceArrays QOR3DBoundingGP::GetMesh() const {
    // The mesh is built on the first call and kept for later ones.
    if (!m_mesh)
        m_mesh = BuildMesh();
    return m_mesh->Get();
}

QORTessellation QOR3DBoundingGP::Tessellate() const {
    // Uses a kept mesh if there is one; otherwise the mesh built here is not stored.
    return (m_mesh ? m_mesh : BuildMesh())->Tessellate();
}

QOR3DCylinderGP::QOR3DCylinderGP(const QORMathPointf& start, const QORMathVectorf& axis, float radius, float sagFactor)
    : m_start(start), m_axis(axis), m_radius(std::abs(radius)), m_sagFactor(sagFactor) {
    // A cylinder is the convex hull of its two end circles, so their boxes together enclose it.
    QOR3DBoundingBox box = BoxOfCircle(start, axis.Normalized(), m_radius);
    box += BoxOfCircle(start + axis, axis.Normalized(), m_radius);
    SetExtent({box});
}

QORRef<QOR3DFaceGP> QOR3DCylinderGP::BuildMesh() const {
    const QORMathVectorf direction = m_axis.Normalized();
    const Rim bottom = Circle(m_start, direction, m_radius, SidesPerTurn(m_sagFactor));
    // Moving the bottom rim keeps equal indices above each other, so the wall does not twist.
    const Rim top = Moved(bottom, QOR4x4Matrix::Translation(m_axis));
    TubeBuilder tube;
    tube.AddSection(m_start, bottom);
    tube.AddSection(m_start + m_axis, top);
    tube.AddCap(bottom, direction, true);
    tube.AddCap(top, direction, false);
    return tube.MakeFace();
}

void QOR3DCylinderGP::Draw(QORRender& render) {
    render.Draw3DCylinder(*this, 0);
}

QOR3DCurvedPipeGP::QOR3DCurvedPipeGP(const QORMathPointf& center, const QORMathDirectionf& axis,
                                     const QORMathPointf& start, float angle, float radius, float sagFactor)
    : m_center(center),
      m_axis(axis * std::copysign(1.f, angle)),
      m_angle(std::isnan(angle) ? 0 : std::min<float>(std::abs(angle), QOR2PI)) {
    const int sides = SidesPerTurn(sagFactor);
    // Steps are the sides of a whole turn scaled to the angle: 23 sides over a quarter turn give
    // 5.75, so 6 steps. At least one step gives the spine two points, without which BuildMesh
    // would divide by zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(sides * m_angle / QOR2PI)));
    m_section = Circle(start, Cross(m_axis, start - center).Normalized(), std::abs(radius), sides);

    QOR3DBoundingBox box;
    for (int step = 0; step <= steps; ++step) {
        m_spine.push_back(QOR4x4Matrix::Rotation(m_angle * step / steps, m_axis, center) * start);
        // Each rim lies within the sphere around its spine point, so the box holds the whole mesh,
        // which is straight between rims.
        box += QOR3DBoundingBox(QOR3DBoundingSphere(m_spine.back(), std::abs(radius)));
    }
    SetExtent({box});
}

QORRef<QOR3DFaceGP> QOR3DCurvedPipeGP::BuildMesh() const {
    const auto rimAt = [this](std::size_t step) {
        // Each rim is turned from the original section, not from the one before, so rounding
        // errors do not add up. The spine size less one equals the constructor's step count, which
        // keeps rims and spine points in line.
        return Moved(m_section, QOR4x4Matrix::Rotation(m_angle * step / (m_spine.size() - 1), m_axis, m_center));
    };
    const auto directionAt = [this](const QORMathPointf& point) {
        return Cross(m_axis, point - m_center).Normalized();
    };

    TubeBuilder tube;
    for (std::size_t step = 0; step < m_spine.size(); ++step)
        tube.AddSection(m_spine[step], rimAt(step));
    tube.AddCap(m_section, directionAt(m_spine.front()), true);
    tube.AddCap(rimAt(m_spine.size() - 1), directionAt(m_spine.back()), false);
    return tube.MakeFace();
}
