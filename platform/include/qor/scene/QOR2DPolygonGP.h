#pragma once

#include "qor/scene/QORPointsGP.h"

/// A closed outline, or the area inside it. It may be concave.
class QOR_PLATFORM_API QOR2DPolygonGP : public QORPointsGP {
    QOR_DECLARE_CLASS(QOR2DPolygonGP)

public:
    QOR2DPolygonGP(const float* points, int count, int filled = 0)
        : QORPointsGP(From2D(points, count)), m_filled(filled) {}

    void Draw(QORRender& render) override;
    int GetDimension() const override { return m_filled ? 2 : 1; }
    QORTessellation Tessellate() const override;

private:
    bool m_filled;
};
