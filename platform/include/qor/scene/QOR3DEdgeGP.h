#pragma once

#include "qor/scene/QORPointsGP.h"

/// An edge of a surface: a polyline through some of a face's vertices.
class QOR_PLATFORM_API QOR3DEdgeGP : public QORCurveGP {
    QOR_DECLARE_CLASS(QOR3DEdgeGP)

public:
    QOR3DEdgeGP(const float* points, int count) : QORCurveGP(From3D(points, count), QORLineStrip) {}
    /// `indices` are float offsets into `vertices`; those outside it are left out.
    QOR3DEdgeGP(std::span<const float> vertices, std::span<const int> indices);

    /// One point for each index.
    std::span<const QORMathPointf> Get() const { return GetPoints(); }

    void Draw(QORRender& render) override;
};
