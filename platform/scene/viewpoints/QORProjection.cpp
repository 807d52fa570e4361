/*
 * Converts between model, eye and pixel coordinates, and expresses the same mapping as view and
 * clip matrices. The eye looks along its negative z axis, so depth is the negated eye z, and
 * perspective sides are measured at depth 1. Pixel y runs down from the top of the support while
 * the viewport's y runs up from the bottom, so conversions turn it over with supportHeight. A
 * change to one direction of a conversion has to be matched in its inverse and in ClipMatrix.
 */
#include "qor/scene/QORProjection.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();

}  // namespace

QORPixelRect QORPixelRect::Within(const QORPixelRect& bounds) const {
    const int left = std::max(x, bounds.x);
    const int bottom = std::max(y, bounds.y);
    // The sums are taken in 64 bits because an origin and a size that each fit an int may not fit
    // one together.
    const auto right = std::min(std::int64_t(x) + width, std::int64_t(bounds.x) + bounds.width);
    const auto top = std::min(std::int64_t(y) + height, std::int64_t(bounds.y) + bounds.height);
    // Rectangles that merely touch have no common pixel: columns 0 to 10 and 10 to 20 give left
    // and right both 10, hence an empty result.
    return right > left && top > bottom ? QORPixelRect{left, bottom, int(right - left), int(top - bottom)}
                                        : QORPixelRect{};
}

void QORPixelRect::Get(int& left, int& bottom, int& columns, int& rows) const {
    left = x;
    bottom = y;
    columns = width;
    rows = height;
}

QORMathPoint QORProjection::ToEye(const QORMathPoint& point) const {
    const QORMathVector offset = point - eye;
    // Dot products undo FromEye only while the three axes are perpendicular unit vectors.
    return {Dot(offset, xAxis), Dot(offset, yAxis), Dot(offset, zAxis)};
}

QORMathPoint QORProjection::FromEye(const QORMathPoint& eyePoint) const {
    return eye + xAxis * eyePoint.x + yAxis * eyePoint.y + zAxis * eyePoint.z;
}

QORProjection::Pixel QORProjection::EyeToPixel(const QORMathPoint& eyePoint) const {
    const double depth = -eyePoint.z;
    // A point at the eye's own depth can't be divided by it and is left unscaled. Points behind
    // the eye are converted too; the returned depth tells them apart.
    const double shrink = perspective && depth != 0 ? 1 / depth : 1;
    // For sides at -0.5 and 0.5, an eye x of 10 at depth 40 becomes 0.25, which is 0.75 of the way
    // across.
    const double across = (eyePoint.x * shrink - left) / (right - left);
    const double up = (eyePoint.y * shrink - bottom) / (top - bottom);
    return {viewport.x + across * viewport.width, supportHeight - (viewport.y + up * viewport.height), depth};
}

QORProjection::Ray QORProjection::RayThrough(double x, double y) const {
    const double across = std::lerp(left, right, (x - viewport.x) / viewport.width);
    const double up = std::lerp(bottom, top, (supportHeight - y - viewport.y) / viewport.height);
    const QORMathVector sideways = xAxis * across + yAxis * up;
    // Both directions advance one unit of depth per unit of the ray's parameter, so a depth can be
    // passed to At directly.
    return perspective ? Ray{eye, sideways - zAxis} : Ray{eye + sideways, -zAxis};
}

bool QORProjection::Contains(double x, double y) const {
    const double across = x - viewport.x;
    const double down = y - (supportHeight - viewport.y - viewport.height);
    // The far edges are excluded, so adjoining viewports never both claim a pixel.
    return across >= 0 && across < viewport.width && down >= 0 && down < viewport.height;
}

double QORProjection::MinDepth() const {
    if (nearIsFixed)
        return nearPlane;
    // In perspective this is the smallest positive normal double, which rules out the eye and what
    // is behind it; a parallel view has no such limit.
    return perspective ? std::numeric_limits<double>::min() : -kInfinite;
}

double QORProjection::MaxDepth() const {
    return farIsFixed ? farPlane : kInfinite;
}

QOR4x4Matrix QORProjection::ViewMatrix() const {
    auto column = [this](int axis) { return QORMathVectorf(QORMathVector(xAxis[axis], yAxis[axis], zAxis[axis])); };
    return {column(0), column(1), column(2), QORMathPointf(ToEye({0, 0, 0}))};
}

QOR4x4Matrix QORProjection::ClipMatrix() const {
    // The planes may coincide, which the matrix cannot express.
    const double range = std::max(farPlane - nearPlane, 1e-6 * std::max(std::abs(nearPlane), 1e-6));
    const double farDepth = nearPlane + range;
    const double xShift = (right + left) / (right - left);
    const double yShift = (top + bottom) / (top - bottom);

    QOR4x4Matrix clip;
    clip(0, 0) = float(2 / (right - left));
    clip(1, 1) = float(2 / (top - bottom));
    if (perspective) {
        clip(0, 2) = float(xShift);
        clip(1, 2) = float(yShift);
        clip(2, 2) = float(-(farDepth + nearPlane) / range);
        clip(2, 3) = float(-2 * farDepth * nearPlane / range);
        // Makes w the depth, so that dividing by w puts the near plane at -1 and the far plane at
        // 1.
        clip(3, 2) = -1;
        clip(3, 3) = 0;
    } else {
        clip(0, 3) = float(-xShift);
        clip(1, 3) = float(-yShift);
        clip(2, 2) = float(-2 / range);
        clip(2, 3) = float(-(farDepth + nearPlane) / range);
    }
    return clip;
}
