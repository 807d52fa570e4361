#pragma once

#include "qor/maths/QORMathConstants.h"
#include "qor/maths/QORMathPoint2Df.h"
#include "qor/scene/QORPointsGP.h"

/// An arc or a circle; filled, a sector or a disc.
class QOR_PLATFORM_API QOR2DArcCircleGP : public QORPointsGP {
    QOR_DECLARE_CLASS(QOR2DArcCircleGP)

public:
    /// Runs anticlockwise from `from` to `to`, in radians. With `withRadii` an unfilled arc is joined to its centre.
    QOR2DArcCircleGP(const QORMathPoint2Df& center, double radius, double from = 0, double to = QOR2PI, int filled = 0,
                     int withRadii = 0);

    void Draw(QORRender& render) override;
    int GetDimension() const override { return m_filled ? 2 : 1; }
    QORTessellation Tessellate() const override;

private:
    QORMathPoint2Df m_center;
    double m_radius;
    bool m_filled;
    bool m_withRadii;
};
