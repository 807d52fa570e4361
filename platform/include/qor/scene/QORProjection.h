#pragma once

#include "qor/QORExport.h"
#include "qor/maths/QOR4x4Matrix.h"
#include "qor/maths/QORMathPoint.h"

/// A rectangle of pixels, counted from the BOTTOM left of its support.
struct QOR_PLATFORM_API QORPixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    /// The part that lies in `bounds`.
    QORPixelRect Within(const QORPixelRect& bounds) const;
    void Get(int& left, int& bottom, int& columns, int& rows) const;
    friend bool operator==(const QORPixelRect&, const QORPixelRect&) = default;
};

/// The measures of a support, as far as a camera needs them.
struct QORSupportMetrics {
    float width = 1.f;
    float height = 1.f;
    float mmInSupportUnit = 1.f;  ///< Pixels in a millimetre.
    float ratioWH = 1.f;          ///< How many pixels across are as long as one pixel up.
    bool mirrored = false;        ///< Left and right are swapped.
};

/// Exactly how one viewpoint maps the model to the pixels of one support. Drawing, picking and all pixel conversions
/// go through it, so they agree.
///
/// Eye space has x to the right, y up, and looks along -z; an eye DEPTH is -z. A 2D viewpoint is a parallel camera that
/// looks at the plane z = 0 from depth 0. Window pixels count from the TOP left of the whole support and are
/// continuous: the pixel in column i and row j has its centre at (i + 0.5, j + 0.5).
struct QOR_PLATFORM_API QORProjection {
    /// The points `origin + depth * direction`, where `depth` is the eye depth; so `direction` need not be unit.
    struct Ray {
        QORMathPoint origin;
        QORMathVector direction;

        QORMathPoint At(double depth) const { return origin + direction * depth; }
    };

    struct Pixel {
        double x;
        double y;
        double depth;
    };

    QORMathPoint ToEye(const QORMathPoint& point) const;
    QORMathPoint FromEye(const QORMathPoint& eyePoint) const;
    /// In perspective, x and y mean nothing unless the depth is positive.
    Pixel ToPixel(const QORMathPoint& point) const { return EyeToPixel(ToEye(point)); }
    Pixel EyeToPixel(const QORMathPoint& eyePoint) const;
    Ray RayThrough(double x, double y) const;

    /// The height of a pixel, in model units, at that eye depth.
    double UnitsPerPixel(double depth) const { return (top - bottom) / viewport.height * (perspective ? depth : 1.0); }
    /// Whether the window pixel lies in the viewport.
    bool Contains(double x, double y) const;
    /// Whether things at that eye depth are drawn. Planes that follow the scene cut nothing away.
    bool ShowsDepth(double depth) const { return depth >= MinDepth() && depth <= MaxDepth(); }
    double MinDepth() const;
    double MaxDepth() const;

    /// Model to eye space, and eye to clip space.
    QOR4x4Matrix ViewMatrix() const;
    QOR4x4Matrix ClipMatrix() const;

    QORMathPoint eye{0, 0, 0};
    QORMathVector xAxis{1, 0, 0};
    QORMathVector yAxis{0, 1, 0};
    QORMathVector zAxis{0, 0, 1};  ///< Against the sight.

    /// The sides of the viewport in eye space; in perspective, at depth 1. `left > right` on a mirrored support.
    double left = -1;
    double right = 1;
    double bottom = -1;
    double top = 1;
    double nearPlane = -1;
    double farPlane = 1;
    bool perspective = false;
    bool nearIsFixed = false;
    bool farIsFixed = false;

    QORPixelRect viewport{0, 0, 1, 1};  ///< Never empty.
    double supportHeight = 1;
    double pixelsPerMM = 1;
    double pixelRatio = 1;  ///< The `ratioWH` of the support.
};
