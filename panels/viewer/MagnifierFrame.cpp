/*
 * Draws a square with a cross and two corner marks over a viewer, without redrawing its scene. The
 * three parts hang in one bag, so a single path undraws and draws them together. Show relies on a
 * fixed order: undraw, change the parts, draw.
 */
#include "panels/viewer/MagnifierFrame.h"

#include "qor/scene/QOR2DLineGP.h"
#include "qor/scene/QOR2DMarkerGP.h"
#include "qor/scene/QOR2DRectangleGP.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QORRepPath.h"
#include "qor/viewers/QORViewer.h"

namespace qor {
namespace {

/// A line leaves out its last pixel, so the arms of the cross are equal when the second reaches one further.
constexpr float kCrossBefore = 4;
constexpr float kCrossAfter = 5;

// The path starts at the overlay's viewpoint and not at the main one; drawing and undrawing have
// to name the same path.
QORRepPath OverlayPath(const QORViewer& viewer, QORRep* rep) {
    QORRepPath path(&viewer.GetOverlayViewpoint());
    path.AddRep(rep);
    path.SetFurtive();
    return path;
}

}  // namespace

MagnifierFrame::MagnifierFrame(QORViewer& viewer) : m_viewer(viewer) {
    m_bag->SetHighlightMode(1, 0);
    for (QOR2DCustomRep* part : {m_square, m_lowerCorner, m_upperCorner})
        m_bag->AddChild(*part);
    viewer.AddRepFurtiveOverlay(m_bag.get());
}

MagnifierFrame::~MagnifierFrame() {
    m_viewer.RemoveRepFurtiveOverlay(m_bag.get());
    m_viewer.UndrawElement(OverlayPath(m_viewer, m_bag.get()));
}

void MagnifierFrame::Show(const QORMathPoint2Df& centre, float halfSize) {
    QORGraphicAttributeSet look;
    look.SetColor(QORColorMap::White);
    look.SetThickness(0);

    const float x = centre.x, y = centre.y;
    const float lower[] = {x - halfSize, y - halfSize};
    const float upper[] = {x + halfSize, y + halfSize};
    // With x = 100 the horizontal arm runs from 96 to 105 and leaves out 105, which makes four
    // pixels on either side of the centre.
    const float cross[] = {x - kCrossBefore, y, x + kCrossAfter, y, x, y - kCrossBefore, x, y + kCrossAfter};

    const QORRepPath path = OverlayPath(m_viewer, m_bag.get());
    // The former shape goes while the rep still describes it; once the parts are modified, its
    // place is no longer known.
    m_viewer.UndrawElement(path);
    m_square->Modify(new QOR2DRectangleGP({lower[0], upper[1]}, {upper[0], lower[1]}), look, 0);
    m_square->Modify(new QOR2DLineGP(cross, 4), look, 1);
    m_lowerCorner->Modify(new QOR2DMarkerGP(lower, 1, QORSymbolFullSquare), look);
    m_upperCorner->Modify(new QOR2DMarkerGP(upper, 1, QORSymbolFullSquare), look);
    m_viewer.DrawElement(path);
}

}  // namespace qor
