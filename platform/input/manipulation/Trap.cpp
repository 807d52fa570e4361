/*
 * Follows a drag from its press, shows it as a rectangle in the viewer's overlay, and picks what
 * lies in that rectangle. Viewer and viewpoint are held weakly, so either may die during the drag.
 */
#include "platform/input/manipulation/Trap.h"

#include <cmath>

#include "platform/input/devices/DragThreshold.h"
#include "qor/input/QORVizViewer.h"
#include "qor/scene/QOR2DRectangleGP.h"
#include "qor/scene/QORRepPath.h"
#include "qor/scene/QORViewpoint.h"

namespace qor {
namespace {

QORGraphicAttributeSet OutlineLook() {
    QORGraphicAttributeSet look;
    look.SetColor(QORGraphicAttributeSet::kTrueColor);
    look.SetColorRGBA(255, 160, 0);
    // Keeps the outline itself out of picks.
    look.SetPickMode(QORRepUnpickable);
    return look;
}

}  // namespace

Trap::Trap(QORVizViewer& viewer, QORViewpoint& viewpoint, const QORMouseEvent& press)
    : m_viewer(&viewer), m_viewpoint(&viewpoint), m_press(press), m_pointer(press) {}

Trap::~Trap() {
    // The outline is in the overlay only once the trap has opened. It is a member, so it must
    // leave before it is destroyed.
    if (!m_open || !m_viewer)
        return;
    m_viewer->RemoveRepFurtiveOverlay(&m_outline);
    m_viewer->GetSupport().RequestRefresh(true);
}

void Trap::StretchTo(const QORMouseEvent& pointer) {
    m_pointer = pointer;
    // Once open, the trap stays open, even if the pointer returns to the press.
    m_open = m_open || IsDrag(m_press, pointer);
    if (!m_open || !m_viewer)
        return;

    QORGraphicWindow& window = m_viewer->GetSupport();
    const auto inOverlay = [&](const QORMouseEvent& corner) {
        // The y axis is flipped: in a window 600 high, a pointer at y 100 is drawn at 500.
        return QORMathPoint2Df(corner.GetX(), static_cast<float>(window.GetHeight()) - corner.GetY());
    };
    m_outline.Modify(new QOR2DRectangleGP(inOverlay(m_press), inOverlay(pointer)), OutlineLook());
    m_viewer->AddRepFurtiveOverlay(&m_outline);
    window.RequestRefresh(true);
}

QORViewpoint* Trap::GetViewpoint() const {
    return m_viewpoint.Get();
}

void Trap::Catch(QORPickingStyle style, QORPickPathList& paths) const {
    if (!m_viewer || !m_viewpoint)
        return;
    // The signed halves find the centre for any drag direction. From (100, 80) to (40, 120) they
    // are -30 and 20, so the pick is centred on (70, 100) and reaches 30 and 20 to each side.
    const float halfWidth = (m_pointer.GetX() - m_press.GetX()) / 2;
    const float halfHeight = (m_pointer.GetY() - m_press.GetY()) / 2;
    QORRepPath wholeViewpoint(m_viewpoint.Get());
    m_viewer->Pick(style, m_press.GetX() + halfWidth, m_press.GetY() + halfHeight, std::abs(halfWidth),
                   std::abs(halfHeight), paths, &wholeViewpoint);
}

}  // namespace qor
