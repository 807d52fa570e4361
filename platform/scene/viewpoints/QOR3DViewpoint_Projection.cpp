/*
 * Builds the QORProjection of a 3D viewpoint from its camera and the metrics of a support, and
 * answers pixel, plane and matrix queries from it. GetProjection takes the viewport and units from
 * StartProjection, then sets the eye and the axes, and only then calls FillSides and FillPlanes,
 * which read those axes. The queries build a new projection at each call, so nothing here has to
 * be invalidated when the camera or the scene changes. Reframe works the other way round and
 * derives the eye's distance from the sphere to be shown.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DViewpoint.h"

namespace {

constexpr double kReframeMargin = 1.05;
/// The depth buffer can tell surfaces apart only while the near plane keeps this share of the far plane's depth.
constexpr double kLeastNearShare = 1e-3;

/// The eye depths between which a box lies, with some room to spare.
std::pair<double, double> DepthRange(const QOR3DBoundingBox& box, const QORProjection& projection, double focus) {
    // An empty box has no depth to measure, so the range is laid around the focus: a focus of 100
    // gives 50 to 150.
    if (box.IsEmpty())
        return {focus / 2, focus * 3 / 2};
    const QORMathVector half = box.GetSize() / 2;
    const QORMathVector& axis = projection.zAxis;
    const double middle = -projection.ToEye(box.GetCenter()).z;
    // Half the box's extent along the view axis, found without visiting its corners: half sizes
    // (1, 2, 3) seen along (0, 0, 1) reach 3.
    const double reach = half.x * std::abs(axis.x) + half.y * std::abs(axis.y) + half.z * std::abs(axis.z);
    // Keeps the range from having no thickness when the box is flat or a point: with no size, a
    // middle of 100 and a focus of 100, the spare is 0.01.
    const double spare = 0.02 * half.Norm() + 1e-4 * std::max(std::abs(middle), focus);
    return {middle - reach - spare, middle + reach + spare};
}

double AspectOf(const QORProjection& projection) {
    return projection.viewport.width / (projection.viewport.height * projection.pixelRatio);
}

}  // namespace

void QOR3DViewpoint::Reframe(float width, float height, float mmInSupportUnit, float ratioWH,
                             const QOR3DBoundingSphere& sphere) {
    if (!sphere.IsProper())
        return;
    // The distance below is proportional to the radius and would be zero here, so the current
    // focus is kept instead.
    if (sphere.GetRadius() == 0) {
        MoveEye(sphere.GetCenter(), m_camera.focus);
        return;
    }
    const QORProjection projection = StartProjection({width, height, mmInSupportUnit, ratioWH});
    // The slope belongs to the height of the view, so a view taller than wide is limited by its
    // width: 400 by 800 pixels gives 0.5.
    const double narrowing = std::min(AspectOf(projection), 1.0);
    const double halfSideMM = narrowing * projection.viewport.height / 2 / projection.pixelsPerMM;
    // Leaves room for the part of the sphere that is given in millimetres. With a half side of 100
    // mm, 30 mm leaves 0.7 of the view, while 80 mm is held at 0.5 so that the slope can't fall to
    // zero or below.
    const double freeShare = std::max(1 - sphere.GetRadiusMM() / halfSideMM, 0.5);
    const double slope = GetSlope() * narrowing * freeShare;
    // In perspective the sides of the view touch the sphere in front of its centre.
    const double share = m_camera.perspective ? std::sin(std::atan(slope)) : slope;
    // With a slope of 0.75 and a radius of 6, the perspective share is 0.6 and the distance 10.5;
    // a parallel view divides by 0.75 itself and gets 8.4.
    MoveEye(sphere.GetCenter(), kReframeMargin * sphere.GetRadius() / share);
}

QORProjection QOR3DViewpoint::GetProjection(const QORSupportMetrics& metrics) const {
    QORProjection projection = StartProjection(metrics);
    projection.perspective = m_camera.perspective;
    projection.eye = m_camera.origin;
    // The z axis points against the sight, so what lies ahead has a negative eye z. The y axis is
    // computed again from the other two, so the camera's up need not be perpendicular to the
    // sight, only not parallel to it.
    projection.zAxis = QORMathVector(-m_camera.sight).Normalized();
    projection.xAxis = Cross(QORMathVector(m_camera.up), projection.zAxis).Normalized();
    projection.yAxis = Cross(projection.zAxis, projection.xAxis);
    FillSides(projection);
    FillPlanes(projection);
    // Exchanging the sides turns the sign of right minus left, which mirrors pixels, rays and the
    // clip matrix alike. It has to follow FillSides, which would overwrite it.
    if (metrics.mirrored)
        std::swap(projection.left, projection.right);
    return projection;
}

void QOR3DViewpoint::FillSides(QORProjection& projection) const {
    if (const auto& sides = m_camera.imposedSides) {
        projection.left = sides->left;
        projection.right = sides->right;
        projection.bottom = sides->bottom;
        projection.top = sides->top;
        return;
    }
    // Perspective sides are measured at depth 1 and parallel ones in model units: a slope of 0.5
    // with a focus of 100 gives half heights of 0.5 and 50.
    const double depth = m_camera.perspective ? 1 : m_camera.focus;
    const double halfHeight = depth * GetSlope();
    const double halfWidth = halfHeight * AspectOf(projection);
    const QORMathVector line = GetProjectionDirection();
    const double forward = -Dot(line, projection.zAxis);
    // Scales the oblique line to the depth of the sides. At depth 1, a line going 0.5 forward and
    // 0.1 along x shifts the window by 0.2; a line that doesn't go forward shifts nothing.
    const double shear = m_camera.obliqueLine && forward > 0 ? depth / forward : 0;
    const double x = shear * Dot(line, projection.xAxis);
    const double y = shear * Dot(line, projection.yAxis);
    projection.left = x - halfWidth;
    projection.right = x + halfWidth;
    projection.bottom = y - halfHeight;
    projection.top = y + halfHeight;
}

void QOR3DViewpoint::FillPlanes(QORProjection& projection) const {
    QORExtent scene = GetBag()->GetExtent();
    scene += GetFurtiveBag()->GetExtent();
    auto [nearPlane, farPlane] = DepthRange(scene.box, projection, m_camera.focus);

    projection.nearIsFixed = m_camera.clippingMode & NearFixed;
    projection.farIsFixed = m_camera.clippingMode & FarFixed;
    if (projection.farIsFixed) {
        farPlane = m_camera.fixedFar;
        // Only a computed near plane is pulled back to the fixed far one; a fixed near plane
        // replaces it afterwards.
        nearPlane = std::min(nearPlane, farPlane);
    }
    if (projection.nearIsFixed)
        nearPlane = m_camera.fixedNear;
    if (m_camera.perspective) {
        if (farPlane <= 0)
            farPlane = m_camera.focus;
        // A perspective near plane must be positive, so a fixed one is kept only if it is.
        // Otherwise a far plane at 5000 holds the near plane at 5 or more.
        if (!projection.nearIsFixed || nearPlane <= 0)
            nearPlane = std::max({nearPlane, double(m_camera.boundedNear), kLeastNearShare * farPlane});
    }
    projection.nearPlane = nearPlane;
    projection.farPlane = std::max(farPlane, nearPlane);
}

float QOR3DViewpoint::GetNearPlane() const {
    // Default metrics will do, because FillPlanes depends on the eye, the axes, the camera and the
    // scene, not on the support.
    return float(GetProjection(QORSupportMetrics{}).nearPlane);
}

float QOR3DViewpoint::GetFarPlane() const {
    return float(GetProjection(QORSupportMetrics{}).farPlane);
}

QOR4x4Matrix QOR3DViewpoint::ComputeProjectionMatrix(float width, float height, float ratioWH) const {
    return GetProjection({.width = width, .height = height, .ratioWH = ratioWH}).ClipMatrix();
}

void QOR3DViewpoint::ComputeModelFromPixel(float x, float y, QORMathPointf& nearPoint, QORMathPointf& farPoint,
                                           float width, float height, float mmInSupportUnit, float ratioWH) const {
    const QORProjection projection = GetProjection({width, height, mmInSupportUnit, ratioWH});
    const QORProjection::Ray ray = projection.RayThrough(x, y);
    nearPoint = QORMathPointf(ray.At(projection.nearPlane));
    farPoint = QORMathPointf(ray.At(projection.farPlane));
}

void QOR3DViewpoint::ComputePixelFromModel(const QORMathPointf& point, float& x, float& y, float width, float height,
                                           float mmInSupportUnit, float ratioWH) const {
    const QORProjection::Pixel pixel = GetProjection({width, height, mmInSupportUnit, ratioWH}).ToPixel(point);
    x = float(pixel.x);
    y = float(pixel.y);
}
