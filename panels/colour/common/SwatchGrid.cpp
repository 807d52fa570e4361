/*
 * Shows a grid of colour swatches and finds which one a notification points at. One index serves
 * as the swatch's place in the grid, its entry in the viewer's colour map and its primitive's
 * position in m_swatches. SetColor can therefore recolour a swatch through the map alone, and
 * IndexOf can read the index from a pick path. Edges, border and highlight are kept in reps of
 * their own, so they don't disturb that numbering.
 */
#include "panels/colour/common/SwatchGrid.h"

#include <utility>

#include "qor/dialogs/QORDlgDisplay.h"
#include "qor/input/QORManipulator.h"
#include "qor/input/QORPickPath.h"
#include "qor/input/QORViewerEvent.h"
#include "qor/scene/QOR2DPolylineGP.h"
#include "qor/scene/QOR2DRectangleGP.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QORColorMap.h"
#include "qor/viewers/QOR2DViewer.h"

namespace qor {
namespace {

constexpr int kGap = 4;

// Swatches use the map entries from 0 up, so a grid must have at most 243 of them to stay clear of
// these.
enum MapEntry { kLightEntry = 243, kShadowEntry = 244, kSelectionEntry = 251, kFrameEntry = 253, kFaceEntry = 254 };

constexpr std::pair<MapEntry, QORSysColor> kTheme[] = {
    {kFaceEntry, QORSysColorFace},
    {kSelectionEntry, QORSysColorHighlight},
    {kLightEntry, QORSysColorLight},
    {kShadowEntry, QORSysColorShadow},
    // A new map has a pale colour here, meant for dark backgrounds.
    {kFrameEntry, QORSysColorHighlight},
};

QORGraphicAttributeSet Outline(MapEntry entry) {
    QORGraphicAttributeSet attributes;
    attributes.SetColor(entry);
    attributes.SetThickness(2);
    attributes.SetPickMode(QORRepUnpickable);
    return attributes;
}

}  // namespace

SwatchGrid::SwatchGrid(QORDialog& parent, const QORUnicodeString& viewerName, int rows, int side)
    : m_rows(rows), m_side(side) {
    const int width = LengthOf(kColumns), height = LengthOf(rows);
    m_viewer = parent.Add<QOR2DViewer>(viewerName, QORDlgFrameBorderless, width, height, QORViewerNoViewpointEditing);
    // With no background indicator, presses beside the swatches start nothing.
    m_viewer->SetBackgroundIndicator(nullptr);
    m_viewer->GetMain2DViewpoint().SetTranslationBounds(0, float(width), 0, float(height));
    ApplyTheme();

    for (int index = 0; Has(index); ++index)
        AddSwatch(index);
    for (QOR2DRep* rep : {m_swatches.get(), m_shadowEdges.get(), m_lightEdges.get()})
        m_viewer->AddRep(rep);
    m_viewer->ReframeOn(0, float(width), 0, float(height));
}

// The selector is destroyed while m_swatches, which it was made for, still exists, since members
// go after this body. It is null if AddSelector was never called.
SwatchGrid::~SwatchGrid() {
    if (m_selector)
        m_selector->Destroy();
}

QOR2DViewer* SwatchGrid::GetViewer() const {
    return m_viewer.Get();
}

// Reads the system colours afresh on each call and leaves the swatches' own map entries alone. It
// doesn't redraw the viewer.
void SwatchGrid::ApplyTheme() {
    for (const auto& [entry, systemColor] : kTheme) {
        const QORRgba color = SystemColor(systemColor);
        m_viewer->GetQORColormap().SetColor(entry, color.r, color.g, color.b);
    }
    const auto [red, green, blue] = ToFloats(SystemColor(QORSysColorFace));
    m_viewer->SetGraduatedBackground(0);
    m_viewer->SetBackgroundColor(red, green, blue);
}

void SwatchGrid::AddBorder() {
    m_border = AddSunkenBorder(*GetViewer(), 0, float(LengthOf(kColumns)), 0, float(LengthOf(m_rows)));
}

int SwatchGrid::LengthOf(int swatches) const {
    // Counts a gap before each swatch and one after the last: three swatches of side 16 take 20 *
    // 3 + 4 = 64.
    return (m_side + kGap) * swatches + kGap;
}

QORMathPoint2Df SwatchGrid::CornerOf(int index) const {
    const int pitch = m_side + kGap;
    // Index 0 is at the top left, but y grows upwards, so rows are counted from the bottom. With
    // two rows of side 16, the first row starts at y = 24 and the second at 4.
    return {float(kGap + pitch * (index % kColumns)), float(kGap + pitch * (m_rows - 1 - index / kColumns))};
}

void SwatchGrid::AddSwatch(int index) {
    const QORMathPoint2Df low = CornerOf(index), high(low.x + float(m_side), low.y + float(m_side));
    QORGraphicAttributeSet fill;
    fill.SetColor(index);
    // Exactly one primitive per swatch, added in index order, keeps the sub-element number that
    // IndexOf reads equal to the index.
    m_swatches->AddGP(new QOR2DRectangleGP(low, high, QOR2DRectangleGP::Filled), fill);

    const float upperLeft[] = {low.x, low.y, low.x, high.y, high.x, high.y};
    const float lowerRight[] = {low.x, low.y, high.x, low.y, high.x, high.y};
    m_shadowEdges->AddGP(new QOR2DPolylineGP(upperLeft, 3), Outline(kShadowEntry));
    m_lightEdges->AddGP(new QOR2DPolylineGP(lowerRight, 3), Outline(kLightEntry));
}

QORManipulator* SwatchGrid::AddSelector(QORCommand& father, const QORUnicodeString& name) {
    m_selector = new QORManipulator(&father, name, m_swatches.get());
    return m_selector.Get();
}

void SwatchGrid::SetColor(int index, int red, int green, int blue) {
    // Refusing an index outside the grid also protects the theme's entries in the same map.
    if (!m_viewer || !Has(index))
        return;
    m_viewer->GetQORColormap().SetColor(index, red, green, blue);
    m_viewer->Draw();
}

// Removes the old frame first, so at most one swatch is highlighted; an index outside the grid,
// such as kNone, just clears it.
void SwatchGrid::Highlight(int index) {
    m_highlight.reset();
    if (!m_viewer)
        return;
    if (Has(index)) {
        const QORMathPoint2Df corner = CornerOf(index);
        // The frame lies one unit outside the swatch, in the gap: for a corner at 24 and side 16
        // it runs from 23 to 41.
        const float reach = float(m_side + 1);
        auto* frame = new QOR2DRectangleGP({corner.x - 1, corner.y - 1}, {corner.x + reach, corner.y + reach});
        m_highlight.reset(new QOR2DCustomRep(frame, Outline(kFrameEntry)));
        m_viewer->AddRep(m_highlight.get());
    }
    m_viewer->Draw();
}

int SwatchGrid::IndexOf(const QORPickPath* path) const {
    // The sub-element number means a swatch only when the leaf is m_swatches; another leaf or a
    // null path gives kNone.
    return path && path->GetLeafRep() == m_swatches.get() ? path->GetCurrentSubElement() : kNone;
}

int SwatchGrid::IndexOf(QORNotification* notification) const {
    const QORViewerEvent* event = QORVueNotification::FindViewerEvent(notification);
    return IndexOf(event ? event->GetPickPathUnder() : nullptr);
}

}  // namespace qor
