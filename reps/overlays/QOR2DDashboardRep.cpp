/*
 * Draws a navigation dashboard at the bottom of an overlay: a compass with an arrow for the motion
 * and a mark for the model, and beside it a gauge of the pitch. The setters store their values and
 * set m_dirty. The next DrawShading then drops the primitives and builds them anew from those
 * values and from the viewpoint, which is read only at that moment. The Create methods fill their
 * slots through Put and leave them empty when they lack what they need, and the drawing loop skips
 * empty slots.
 */
#include "qor/reps/QOR2DDashboardRep.h"

#include <algorithm>
#include <cmath>

#include "qor/maths/QORMathFunctions.h"
#include "qor/scene/QOR2DLineGP.h"
#include "qor/scene/QOR2DPolylineGP.h"
#include "qor/scene/QOR2DRectangleGP.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORColorMap.h"
#include "qor/scene/QORRender.h"
#include "reps/overlays/Sketch.h"

namespace {

using Point = QORMathPoint2Df;
using Vector = QORMathVector2Df;
using qor::InMapColor;

// Speeds, heights and distances this small count as zero.
constexpr float kTiny = 1e-15f;

// In pixels.
constexpr float kBaseline = 5;
constexpr float kRadius = 60;
constexpr float kTickLength = 8;
constexpr float kCardinalHalfWidth = 5;
constexpr float kCardinalLength = 16;
constexpr float kTrimGap = 20;
constexpr float kTrimWidth = 10;
constexpr float kTrimHeight = 60;
// The level swings by 29 pixels about a middle of 30, from 1 to 59, and so stays within the frame.
constexpr float kTrimSwing = (kTrimHeight - 2) / 2;

// Nine steps to a quarter put a mark at every ten degrees.
constexpr int kGraduationsPerQuarter = 9;
constexpr unsigned kTrimColorA = QORColorMap::Cyan;
constexpr unsigned kTrimColorB = QORColorMap::Magenta;

/// Pointing up, in units of the compass radius.
constexpr Vector kArrowOutline[] = {{0.15f, -0.5f},  {0.1f, 0.3f},  {0.25f, 0.25f},  {0, 0.5f},
                                    {-0.25f, 0.25f}, {-0.1f, 0.3f}, {-0.15f, -0.5f}, {0.15f, -0.5f}};

/// The unit vector that many radians clockwise from straight up.
Vector Bearing(double angle) {
    // Sine and cosine trade their usual places: 0 gives (0, 1) and pi / 2 gives (1, 0).
    return {float(std::sin(angle)), float(std::cos(angle))};
}

// The points are taken two by two, so a corner where two segments meet is listed twice.
QORGraphicPrimitive* NewSegments(const qor::Points2D& ends) {
    return qor::NewFromPoints<QOR2DLineGP>(ends);
}

// The line closes only if the last point repeats the first, as in kArrowOutline.
QORGraphicPrimitive* NewPolyline(const qor::Points2D& points) {
    return qor::NewFromPoints<QOR2DPolylineGP>(points);
}

/// North is a closed triangle, the other cardinal points are open ones.
QORGraphicPrimitive* NewGraduations(const Point& center, double heading) {
    qor::Points2D ends;
    for (int step = 0; step < 4 * kGraduationsPerQuarter; ++step) {
        // The dial turns against the heading: at a heading of pi / 2, north lies at -pi / 2, on
        // the left.
        const Vector outwards = Bearing(step * QORPI / 2 / kGraduationsPerQuarter - heading);
        const Point foot = center + outwards * kRadius;
        if (step % kGraduationsPerQuarter != 0) {
            ends.insert(ends.end(), {foot, foot + outwards * kTickLength});
            continue;
        }
        const Vector side = outwards.Perpendicular() * kCardinalHalfWidth;
        const Point tip = foot + outwards * kCardinalLength;
        ends.insert(ends.end(), {foot + side, tip, tip, foot - side});
        if (step == 0)
            ends.insert(ends.end(), {foot - side, foot + side});
    }
    return NewSegments(ends);
}

struct ArrowPose {
    double lean = 0;  ///< Clockwise.
    float scale = 0;  ///< Negative points backwards.
    float lift = 0;
};

ArrowPose PoseFor(float backwardSpeed, float turnSpeed, float modelRadius) {
    constexpr float kLeastScale = 0.2f;
    constexpr float kFullSpeedInRadii = 0.2f;
    constexpr double kLeanPerTurnSpeed = 3;
    if (std::abs(backwardSpeed) > kTiny) {
        const float scale = kLeastScale + std::abs(backwardSpeed) / std::max(modelRadius * kFullSpeedInRadii, kTiny);
        return {std::clamp(kLeanPerTurnSpeed * turnSpeed, -QORPI / 2, QORPI / 2),
                std::copysign(std::min(scale, 1.f), -backwardSpeed)};
    }
    // Turning on the spot gives an arrow of half size that lies flat, 18 pixels higher than usual.
    if (std::abs(turnSpeed) > kTiny)
        return {std::copysign(QORPI / 2, turnSpeed), 0.5f, 0.3f * kRadius};
    // A scale of 0 lets all corners of the arrow fall on one point.
    return {};
}

QORGraphicPrimitive* NewArrow(const Point& center, const ArrowPose& pose) {
    // At full scale, without lean or lift, the tail lies in the centre and the tip on the rim. A
    // negative scale turns the arrow about this middle, so that it keeps its place above the
    // centre.
    const Point middle = center + Vector(0, kRadius / 2 + pose.lift);
    const Vector ahead = Bearing(pose.lean) * (pose.scale * kRadius);
    qor::Points2D outline;
    for (const Vector& corner : kArrowOutline)
        outline.push_back(middle + ahead * corner.y - ahead.Perpendicular() * corner.x);
    return NewPolyline(outline);
}

}  // namespace

QOR2DDashboardRep::QOR2DDashboardRep() {
    SetColor(QORColorMap::Black);
}

QOR2DDashboardRep::~QOR2DDashboardRep() = default;

void QOR2DDashboardRep::SetGraphicSize(float width, float height) {
    m_width = width;
    m_height = height;
    // The centre lies just above the lower edge, so little more than the upper half of the dial
    // shows.
    m_center = {width / 2, kBaseline};
    m_dirty = true;
}

void QOR2DDashboardRep::SetViewpoint(QOR3DViewpoint* viewpoint) {
    m_viewpoint = viewpoint;
    m_dirty = true;
}

void QOR2DDashboardRep::SetViewerOrientation(const QORMathDirectionf& vertical, const QORMathDirectionf& north) {
    m_vertical = vertical;
    m_north = north;
    m_dirty = true;
}

void QOR2DDashboardRep::SetSpeeds(const QORMathVectorf& translation, const QORMathVectorf& rotation) {
    m_translationSpeed = translation;
    m_rotationSpeed = rotation;
    m_dirty = true;
}

void QOR2DDashboardRep::SetModelBoundingSphere(const QOR3DBoundingSphere& sphere) {
    m_model = sphere;
    m_dirty = true;
}

void QOR2DDashboardRep::DrawShading(QORRender& render, int inside) {
    if (!OkToDraw(render, &inside))
        return;
    if (m_dirty) {
        // All slots are emptied first because a Create method may return early, and its old
        // primitives would go on being drawn.
        DestroyGP();
        CreateCompassGP();
        CreateTrimGP();
        CreateModelCenterGP();
        m_dirty = false;
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto& [primitive, attributes] = m_parts[slot];
        // Slots up to HeadingMark use the look of the rep itself instead of their own. The order
        // of the Slot values therefore matters, for this choice and for what is drawn over what.
        if (primitive && render.IsDrawable(slot <= HeadingMark ? GetGraphicAttributeSet() : attributes, *this, nullptr))
            primitive->Draw(render);
    }
}

void QOR2DDashboardRep::Put(Slot slot, QORGraphicPrimitive* primitive, const QORGraphicAttributeSet& attributes) {
    m_parts[slot] = {QORAdopt(primitive), attributes};
}

void QOR2DDashboardRep::DestroyGP() {
    m_parts = {};
}

void QOR2DDashboardRep::CreateCompassGP() {
    if (!m_viewpoint)
        return;
    if (m_height > kTiny) {
        constexpr float kWedgeLength = kRadius - 10;
        // GetAngle serves as half the vertical opening, in degrees. Widened by the ratio of the
        // sides, 30 degrees become about 49 in a window twice as wide as it is high.
        const double halfAngle = std::atan(std::tan(m_viewpoint->GetAngle() * QORDegreeToRadian) / m_height * m_width);
        Put(Wedge, NewPolyline({m_center + Bearing(halfAngle) * kWedgeLength, m_center,
                                m_center + Bearing(-halfAngle) * kWedgeLength}));
        Put(HeadingMark, NewSegments({m_center + Vector(0, kRadius - 12), m_center + Vector(0, kRadius + 6)}));
    }
    Put(Graduations, NewGraduations(m_center, m_viewpoint->GetCape(m_vertical, m_north)));

    QORGraphicAttributeSet bold = InMapColor(QORColorMap::Red);
    bold.SetThickness(2);
    Put(MotionArrow, NewArrow(m_center, PoseFor(m_translationSpeed.z, m_rotationSpeed.y, m_model.GetRadius())), bold);
}

/// From 0 to 2 pi: small when the eye looks a little down.
double QOR2DDashboardRep::GetPitchAngle() const {
    return Value_angle(m_viewpoint->GetUpDirection(), m_vertical, m_viewpoint->GetRightDirection());
}

void QOR2DDashboardRep::CreateTrimGP() {
    if (!m_viewpoint)
        return;
    const Point corner(m_width / 2 + kRadius + kTrimGap, kBaseline);
    const auto at = [&corner](float x, float y) { return corner + Vector(x, y); };
    // The sine takes care of the full circle: a pitch of pi / 6 gives 30 + 14.5 = 44.5, and one
    // just under 2 pi lies just below the middle.
    const auto heightOf = [](double angle) { return kTrimHeight / 2 + float(std::sin(angle)) * kTrimSwing; };
    const auto fill = [&](float from, float to) {
        return new QOR2DRectangleGP(at(1, from), at(kTrimWidth - 1, to), QOR2DRectangleGP::Filled);
    };

    // Upside down, the angle changes its sign and the two colours trade places.
    const bool upright = Dot(m_viewpoint->GetUpDirection(), m_vertical) > 0;
    const float level = heightOf(upright ? GetPitchAngle() : -GetPitchAngle());
    Put(LowerFill, fill(1, level), InMapColor(upright ? kTrimColorB : kTrimColorA));
    Put(UpperFill, fill(kTrimHeight - 1, level), InMapColor(upright ? kTrimColorA : kTrimColorB));
    Put(LevelLine, NewSegments({at(0, level), at(kTrimWidth, level)}));
    Put(TrimFrame, new QOR2DRectangleGP(corner, at(kTrimWidth - 1, kTrimHeight - 1)));

    const double halfAngle = m_viewpoint->GetAngle() * QORDegreeToRadian;
    const auto limit = [&](float y) { return NewSegments({at(-1, y), at(kTrimWidth + 1, y)}); };
    // While the eye is upright, the level line reaches one of these limits when the horizon
    // reaches the edge of the view.
    Put(UpperViewLimit, limit(heightOf(halfAngle)));
    Put(LowerViewLimit, limit(heightOf(-halfAngle)));
}

void QOR2DDashboardRep::CreateModelCenterGP() {
    if (!m_viewpoint || m_model.GetRadius() < kTiny)
        return;
    // The rim of the compass stands for four times the model's radius.
    constexpr float kPixelsPerModelRadius = kRadius / 4;
    constexpr float kSide = 2;
    Point mark = m_center;
    // With the eye in the model's centre there is no direction to normalize, and the mark stays in
    // the centre of the compass.
    if (const QORMathVectorf toModel = m_model.GetCenter() - m_viewpoint->GetOrigin(); toModel.Norm() >= kTiny) {
        // Three model radii away means 45 pixels. From about 3.7 radii on the mark stays at 56, so
        // that its square does not cross the rim.
        const float distance =
            std::min(toModel.Norm() / m_model.GetRadius() * kPixelsPerModelRadius, kRadius - 2 * kSide);
        mark += Bearing(-m_viewpoint->GetCape(m_vertical, toModel.Normalized())) * distance;
    }
    // A model behind the viewer would put the mark below the overlay: 45 pixels straight back
    // gives y = -40, which becomes 1.
    mark.y = std::max(mark.y, 1.f);
    Put(ModelCenter,
        NewPolyline({mark, mark + Vector(kSide, 0), mark + Vector(kSide, kSide), mark + Vector(0, kSide), mark}),
        GetPitchAngle() <= QORPI ? InMapColor(kTrimColorB) : QORGraphicAttributeSet());
}
