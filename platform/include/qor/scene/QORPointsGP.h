#pragma once

#include <span>
#include <vector>

#include "qor/maths/QORMathPointf.h"
#include "qor/scene/QORGraphicPrimitive.h"
#include "qor/scene/QORSceneTypes.h"

/// A primitive defined by a row of points. Its subclasses take them as x, y pairs (2D) or x, y, z triples (3D); their
/// `allocation` argument makes no difference, since the points are always copied.
class QOR_PLATFORM_API QORPointsGP : public QORGraphicPrimitive {
    QOR_DECLARE_CLASS(QORPointsGP)

public:
    /// The z of a 2D point is 0.
    std::span<const QORMathPointf> GetPoints() const { return m_points; }
    int GetPointCount() const { return static_cast<int>(m_points.size()); }

protected:
    QORPointsGP(std::vector<QORMathPointf> points, float reach = 0);

    static std::vector<QORMathPointf> From2D(const float* xy, int count);
    static std::vector<QORMathPointf> From3D(const float* xyz, int count);

    /// The points as vertices, with nothing between them.
    QORTessellation MakeVertices() const;
    QORTessellation MakeCurve(QORLineJoin join) const;

private:
    std::vector<QORMathPointf> m_points;
};

/// Points joined by straight segments.
class QOR_PLATFORM_API QORCurveGP : public QORPointsGP {
    QOR_DECLARE_CLASS(QORCurveGP)

public:
    QORLineJoin GetJoin() const { return m_join; }

    int GetDimension() const override { return 1; }
    QORTessellation Tessellate() const override { return MakeCurve(m_join); }

protected:
    QORCurveGP(std::vector<QORMathPointf> points, int join)
        : QORPointsGP(std::move(points)), m_join(static_cast<QORLineJoin>(join)) {}

private:
    QORLineJoin m_join;
};

/// One symbol, of a fixed size on screen, at each point.
class QOR_PLATFORM_API QORMarkerGP : public QORPointsGP {
    QOR_DECLARE_CLASS(QORMarkerGP)

public:
    /// No symbol reaches further from its point, in pixels.
    static constexpr float kReach = 8;

    QORSymbolType GetSymbol() const { return m_symbol; }
    void SetSymbol(int symbol);

    int GetDimension() const override { return 0; }

protected:
    QORMarkerGP(std::vector<QORMathPointf> points, int symbol)
        : QORPointsGP(std::move(points), kReach), m_symbol(static_cast<QORSymbolType>(symbol)) {}

private:
    QORSymbolType m_symbol;
};
