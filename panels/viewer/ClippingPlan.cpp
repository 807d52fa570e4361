/*
 * Turns a 3D viewpoint into a flat side view: Show measures the scene's disc, rebuilds the
 * primitives of one rep and reframes the canvas. MoveLine then replaces a single line, with the
 * reach that the last Show computed. The near and far lines are found again by their element
 * numbers, so the order in which Show adds primitives is part of the contract with PlaneOfElement.
 */
#include "panels/viewer/ClippingPlan.h"

#include <algorithm>
#include <cmath>

#include "qor/maths/QORMathConstants.h"
#include "qor/scene/QOR2DArcCircleGP.h"
#include "qor/scene/QOR2DLineGP.h"
#include "qor/scene/QOR2DMarkerGP.h"
#include "qor/scene/QOR2DRectangleGP.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORColorMap.h"
#include "qor/viewers/QOR2DViewer.h"
#include "qor/viewers/QOR3DViewer.h"

namespace qor {
namespace {

// Show adds five primitives first, elements 0 to 4: the disc, two shades, the outline and the
// centre mark. The lines follow as 5 and 6. Change this number together with the count of what
// comes before them.
constexpr int kNearLineElement = 5;
constexpr float kMarginPerDiameter = 0.05f;
/// A line shorter than this share of the distance to the scene has no direction but rounding noise.
constexpr float kNegligibleShare = 1e-4f;

constexpr unsigned kAccent = QORColorMap::Red;
constexpr unsigned kShade = QORColorMap::White;
constexpr unsigned kPlain = QORColorMap::Foreground;
/// The accent in the canvas's own colour map: so large a patch of the usual red would look like an alarm.
constexpr QORRgba kAmber{230, 150, 50};

QORGraphicAttributeSet InColour(unsigned index) {
    QORGraphicAttributeSet attributes;
    attributes.SetColor(index);
    return attributes;
}

struct Disc {
    float depth;
    float radius;
};

/// The scene's bounding sphere, along the line from the eye through the centre of the window.
Disc DiscOf(const QOR3DViewer& viewer) {
    const QOR3DViewpoint& viewpoint = viewer.GetMain3DViewpoint();
    const QOR3DBoundingSphere sphere = viewpoint.GetBoundingSphere();
    const QORMathVectorf toCentre = sphere.GetCenter() - viewpoint.GetOrigin();
    const QORMathVectorf sight = viewpoint.GetSightDirection();
    const float millimetre = viewer.GetMMInSupportUnit();
    float width = 0, height = 0;
    viewer.GetGraphicSize(&width, &height);

    // The near point minus the eye gives the line of sight through the window's centre. If the two
    // nearly coincide, the viewpoint's sight direction stands in: with the scene 1000 away, that
    // is at 0.1 or less.
    QORMathPointf onNearPlane, onFarPlane;
    viewpoint.ComputeModelFromPixel(width / 2, height / 2, onNearPlane, onFarPlane, width, height, millimetre,
                                    viewer.GetSupport().GetRatioWH());
    const QORMathVectorf line = onNearPlane - viewpoint.GetOrigin();
    const QORMathVectorf direction = line.Norm() > kNegligibleShare * toCentre.Norm() ? line.Normalized() : sight;

    const float along = std::abs(Dot(toCentre, sight));
    const float slope = float(std::tan(viewpoint.GetAngle() * QORDegreeToRadian));
    // Half the window's height spans along * slope in the model at the depth of the sphere. With a
    // depth of 100, a slope of 1 and a height of 200, a pixel is 1 unit. The factor 1 avoids a
    // division by zero, and turns the radius in millimetres into something finite.
    const float unitsPerPixel = along != 0 && height > 0 ? along * slope / (height / 2) : 1;
    return {std::abs(Dot(direction, toCentre)), sphere.GetRadius() + sphere.GetRadiusMM() * millimetre * unitsPerPixel};
}

}  // namespace

ClippingPlan::ClippingPlan(QOR2DViewer& canvas) : m_canvas(&canvas) {
    canvas.GetQORColormap().SetColor(kAccent, kAmber.r, kAmber.g, kAmber.b);
    canvas.AddRep(m_rep.get());
}

std::optional<int> ClippingPlan::PlaneOfElement(int element) {
    const int plane = element - kNearLineElement;
    return plane == 0 || plane == 1 ? std::optional(plane) : std::nullopt;
}

void ClippingPlan::Show(const QOR3DViewer& viewer) {
    const QOR3DViewpoint& viewpoint = viewer.GetMain3DViewpoint();
    m_depths = {viewpoint.GetNearPlane(), viewpoint.GetFarPlane()};
    const auto [nearDepth, farDepth] = m_depths;
    const auto [depth, radius] = DiscOf(viewer);
    const float left = std::min(depth - radius, nearDepth);
    const float right = std::max(depth + radius, farDepth);
    const float margin = 2 * radius * kMarginPerDiameter;
    // With a disc of radius 20 at depth 100 and planes at 50 and 130, left is 50, right 130, the
    // margin 2 and the reach 160. The near shade then runs from -110 to 50, while the frame below
    // starts at 48.
    m_reach = 2 * (right - left);

    Clear();
    const float centre[] = {depth, 0};
    m_rep->AddGP(new QOR2DArcCircleGP({depth, 0}, radius, 0, QOR2PI, true), InColour(kAccent));
    for (const float start : {nearDepth - m_reach, farDepth})
        m_rep->AddGP(new QOR2DRectangleGP({start, -m_reach}, {start + m_reach, m_reach}, QOR2DRectangleGP::Shade),
                     InColour(kShade));
    // The outline and the centre mark come after the shades, so that a scene cut away by a plane
    // still shows where it is.
    m_rep->AddGP(new QOR2DArcCircleGP({depth, 0}, radius), InColour(kPlain));
    m_rep->AddGP(new QOR2DMarkerGP(centre, 1, QORSymbolPlus), InColour(kPlain));
    DrawLine(0, viewpoint.GetClippingMode() & QOR3DViewpoint::NearFixed);
    DrawLine(1, viewpoint.GetClippingMode() & QOR3DViewpoint::FarFixed);

    // The box is given by hand because lines and shades reach far beyond it. Fitting their true
    // extent would shrink the disc.
    m_rep->SetBoundingElement({left - margin, right + margin, -radius - margin, radius + margin});
    if (m_canvas)
        m_canvas->Reframe();
}

void ClippingPlan::MoveLine(int plane, float depth) {
    m_depths[plane] = depth;
    DrawLine(plane, true);
    if (m_canvas)
        m_canvas->Draw();
}

void ClippingPlan::Clear() {
    // Removing element 0 moves the next one to the front, so the loop ends when the rep is empty.
    while (QORGraphicPrimitive* primitive = m_rep->GetGP(0)) {
        m_rep->RemoveGP(primitive);
        primitive->Destroy();
    }
}

void ClippingPlan::DrawLine(int plane, bool fixed) {
    const float ends[] = {m_depths[plane], -m_reach, m_depths[plane], m_reach};
    // Replaces the element of that number. After Clear the rep holds only the five earlier
    // primitives, so Show has to draw plane 0 before plane 1.
    m_rep->Modify(new QOR2DLineGP(ends, 2), InColour(fixed ? kAccent : kPlain), kNearLineElement + plane);
}

}  // namespace qor
