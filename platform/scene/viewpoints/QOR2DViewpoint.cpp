/*
 * Shows a flat model through a camera that has an origin, an anchor and a zoom. The camera setters
 * store their value and report it through CameraChanged, some of them after refusing or limiting
 * it. GetProjection turns the camera and the metrics of a support into the visible rectangle, and
 * the conversions between pixels and model points, as well as ReframeOn, rest on it.
 */
#include "qor/scene/QOR2DViewpoint.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "qor/scene/QOR2DBagRep.h"

QOR_IMPLEMENT_CLASS(QOR2DViewpoint, QORViewpoint)

namespace {

/// Where an anchor lies in the viewport, from (0, 0) at the bottom left to (1, 1).
std::pair<double, double> PlaceOf(int anchor) {
    constexpr std::pair<double, double> kPlaces[] = {{0.5, 0.5}, {0, 1}, {1, 1}, {0, 0}, {1, 0}};
    // A number outside the table counts as Centre. The places are listed in the order of the
    // anchor numbers, so the two must change together.
    return kPlaces[anchor >= 0 && anchor < int(std::size(kPlaces)) ? anchor : QOR2DViewpoint::Centre];
}

bool IsPositive(double value) {
    // The comparison already refuses NaN, and the second test refuses infinity.
    return value > 0 && std::isfinite(value);
}

}  // namespace

QOR2DViewpoint::QOR2DViewpoint() : QORViewpoint(false) {}

QOR2DViewpoint::QOR2DViewpoint(const QORMathPoint2Df& origin, float zoom) : QOR2DViewpoint() {
    SetOrigin(origin);
    SetZoom(zoom);
}

QOR2DViewpoint::QOR2DViewpoint(const QOR2DViewpoint& other)
    : QORViewpoint(other), m_camera(other.m_camera), m_translationBounds(other.m_translationBounds) {}

QOR2DViewpoint& QOR2DViewpoint::operator=(const QOR2DViewpoint& other) {
    QORViewpoint::operator=(other);
    m_camera = other.m_camera;
    CameraChanged();
    return *this;
}

QOR2DViewpoint::~QOR2DViewpoint() {
    Retire();
}

QOR2DViewpoint* QOR2DViewpoint::Clone() const {
    return new QOR2DViewpoint(*this);
}

QOR2DBagRep* QOR2DViewpoint::GetBag() const {
    return static_cast<QOR2DBagRep*>(QORViewpoint::GetBag());
}

QOR2DBagRep* QOR2DViewpoint::GetFurtiveBag() const {
    return static_cast<QOR2DBagRep*>(QORViewpoint::GetFurtiveBag());
}

QOR2DBoundingBox QOR2DViewpoint::GetBoundingBox() const {
    return GetBag()->GetVisibleBox(IsShowSpace());
}

void QOR2DViewpoint::SetOrigin(const QORMathPoint2Df& origin) {
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y))
        return;
    m_camera.origin = origin;
    if (const auto& bounds = m_translationBounds) {
        // The bounds hold the origin itself, not the edges of the view: with x limited to 0 to 10,
        // an origin at 14 becomes 10, however much is visible around it.
        m_camera.origin = {std::clamp(origin.x, bounds->GetMin().x, bounds->GetMax().x),
                           std::clamp(origin.y, bounds->GetMin().y, bounds->GetMax().y)};
    }
    CameraChanged();
}

void QOR2DViewpoint::SetAnchor(int anchor) {
    m_camera.anchor = anchor;
    CameraChanged();
}

void QOR2DViewpoint::SetZoom(float zoom) {
    // A refused zoom leaves the camera as it was and reports no change.
    if (!IsPositive(zoom))
        return;
    m_camera.zoom = BoundedZoom(zoom);
    CameraChanged();
}

void QOR2DViewpoint::SetZoomType(int type) {
    m_camera.zoomType = type;
    CameraChanged();
}

void QOR2DViewpoint::SetRatioWH(float ratio) {
    if (!IsPositive(ratio))
        return;
    m_camera.ratio = ratio;
    CameraChanged();
}

void QOR2DViewpoint::SetDepth(float depth) {
    m_camera.depth = depth;
    CameraChanged();
}

void QOR2DViewpoint::SetTranslationBounds(float xMin, float xMax, float yMin, float yMax) {
    m_translationBounds.emplace(xMin, xMax, yMin, yMax);
}

int QOR2DViewpoint::GetTranslationBounds(float& xMin, float& xMax, float& yMin, float& yMax) const {
    if (m_translationBounds)
        m_translationBounds->GetParameter(xMin, xMax, yMin, yMax);
    return m_translationBounds.has_value();
}

void QOR2DViewpoint::ReframeOn(float xMin, float xMax, float yMin, float yMax, float width, float height,
                               float mmInSupportUnit, float ratioWH) {
    const QORSupportMetrics metrics{width, height, mmInSupportUnit, ratioWH};
    const QORProjection before = GetProjection(metrics);
    // The smaller ratio wins, so that the whole area fits: a view of 100 by 50 that is to show 20
    // by 20 gives 5 and 2.5, and the zoom grows 2.5 times. An area without width gives infinity
    // there and leaves the choice to its height.
    const double fit = std::min((before.right - before.left) / std::abs(double(xMax) - xMin),
                                (before.top - before.bottom) / std::abs(double(yMax) - yMin));
    BeginModification();
    // A single point has no size to fit: the zoom is then refused, and the point is only centred.
    SetZoom(float(m_camera.zoom * fit));
    // Computed again because the zoom may have been limited or refused, and the sides depend on
    // the zoom that was really set.
    const QORProjection after = GetProjection(metrics);
    // Sides are measured from the origin, so taking off their middle centres the area for any
    // anchor. With sides at 0 and 40 and an area from 45 to 55, the origin goes to 30 and the view
    // runs from 30 to 70.
    SetOrigin(
        {float((xMin + xMax - after.left - after.right) / 2), float((yMin + yMax - after.bottom - after.top) / 2)});
    EndModification();
}

QORProjection QOR2DViewpoint::GetProjection(const QORSupportMetrics& metrics) const {
    QORProjection projection = StartProjection(metrics);
    // This is how many pixels a model unit takes at zoom 1. With HalfHeight and a viewport 600
    // high it is 300, so zoom 1 shows 2 units from bottom to top and zoom 2 shows 1.
    const double unit = m_camera.zoomType == HalfHeight ? projection.viewport.height / 2.0 : projection.pixelsPerMM;
    const double pixelsPerUnit = m_camera.zoom * unit;
    // Both ratios act on the width alone, so the zoom describes the vertical: a ratio of 2 halves
    // the width shown.
    const double width = projection.viewport.width / (pixelsPerUnit * m_camera.ratio * projection.pixelRatio);
    const double height = projection.viewport.height / pixelsPerUnit;
    const auto [across, up] = PlaceOf(m_camera.anchor);

    projection.eye = {m_camera.origin.x, m_camera.origin.y, 0};
    // A width of 8 runs from -4 to 4 around a centred anchor and from 0 to 8 beside one on the
    // left.
    projection.left = -across * width;
    projection.right = projection.left + width;
    projection.bottom = -up * height;
    projection.top = projection.bottom + height;
    if (metrics.mirrored)
        std::swap(projection.left, projection.right);
    return projection;
}

void QOR2DViewpoint::ComputeModelFromPixel(float x, float y, QORMathPoint2Df& point, float width, float height,
                                           float mmInSupportUnit, float ratioWH) const {
    // In a flat view the point where the ray starts is the answer, and its direction is not
    // needed.
    const QORMathPoint onPlane = GetProjection({width, height, mmInSupportUnit, ratioWH}).RayThrough(x, y).origin;
    point = {float(onPlane.x), float(onPlane.y)};
}

void QOR2DViewpoint::ComputePixelFromModel(const QORMathPoint2Df& point, float& x, float& y, float width, float height,
                                           float mmInSupportUnit, float ratioWH) const {
    const auto pixel = GetProjection({width, height, mmInSupportUnit, ratioWH}).ToPixel({point.x, point.y, 0});
    x = float(pixel.x);
    y = float(pixel.y);
}
