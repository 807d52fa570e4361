#pragma once

#include "qor/maths/QORMathPoint2Df.h"
#include "qor/scene/QORPointsGP.h"

/// A rectangle along the axes. Its points are its four corners, anticlockwise from the bottom left.
class QOR_PLATFORM_API QOR2DRectangleGP : public QORPointsGP {
    QOR_DECLARE_CLASS(QOR2DRectangleGP)

public:
    enum Style : int {
        Outline = 0,
        Filled = 1,
        Shade = 2,     ///< Tints what lies behind it.
        Invisible = 3  ///< Only picked.
    };

    /// Any two opposite corners.
    QOR2DRectangleGP(const QORMathPoint2Df& corner, const QORMathPoint2Df& opposite, int style = Outline);

    QORMathPoint2Df GetMin() const { return {GetPoints()[0].x, GetPoints()[0].y}; }
    QORMathPoint2Df GetMax() const { return {GetPoints()[2].x, GetPoints()[2].y}; }

    void Draw(QORRender& render) override;
    int GetDimension() const override { return m_style == Outline ? 1 : 2; }
    QORTessellation Tessellate() const override;

private:
    Style m_style;
};
