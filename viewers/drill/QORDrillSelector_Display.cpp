/*
 * Opens the drill's on-screen parts in the viewer and keeps them drawn: the figure with its
 * arrows, the path viewer's picture and ring, and the list of picked paths. CreateSelector fixes
 * the mode, the size and the opening position, which CreateDrillList then reads to place its rows,
 * so it has to run first. UpdateAndOrderDisplay takes the reps out of the overlay and puts them
 * back in the order of GetReps; a change of highlight alone only needs QuickDraw.
 */
#include <algorithm>
#include <utility>

#include "qor/contract/QORI3DMultiViewpointViewer.h"
#include "qor/contract/QORIVisuAlias.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QORFont.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/viewers/QORDrillSelector.h"
#include "qor/viewers/QORPathViewer.h"
#include "qor/viewers/QORSelector.h"
#include "qor/viewers/QORViewer.h"
#include "qor/viewers/QORViewerSwitches.h"
#include "viewers/drill/DrillFigure.h"
#include "viewers/drill/DrillList.h"
#include "viewers/mediators/Mediators.h"

namespace {

constexpr float kFigureMillimetres = 15;
// From the centre to the filter icon, in figure sizes.
constexpr float kIconBesideRing = 0.8f;
constexpr float kIconBesideMarker = 0.1f;

/// The new mode has the path viewer, with the arrows around it; the old one has a small figure beside the pointer.
bool UsesNewMode(const QORViewerSwitches& switches) {
    // The forced switch wins over the rest, even during capture or replay. Without it, any one of
    // the three other conditions is enough to bring the old mode back.
    return switches.newDrillLookForced ||
           (!switches.oldDrillLook && !QORCommand::IsCapture() && !QORCommand::IsReplay());
}

/// Where the old mode's figure stands from the pointer, in pixels, before the switches move it.
constexpr QORMathVector2Df kOldModeOffset{-25, -15};

QORMathVector2Df OldModeOffset(const QORViewerSwitches& switches) {
    return {switches.oldDrillDX + kOldModeOffset.x, switches.oldDrillDY + kOldModeOffset.y};
}

/// The application's name for the picked path, less its root; empty when it has none.
QORUnicodeString PathElementToText(const QORPickPath* pick, int index, int total) {
    const auto path = QORMake<QORPathElement>();
    if (pick && pick->Size() > 0)
        qor::Decode(*pick, *path);
    if (path->GetSize() == 0)
        return {};
    path->RemoveElement((*path)[0]);
    const auto alias = Query<QORIVisuAlias>(path.Get());
    return alias ? alias->GetAliasInList(index, total) : QORUnicodeString();
}

}  // namespace

// ---- Building ----

void QORDrillSelector::CreateSelector() {
    if (!m_viewer)
        return;
    const QORViewerSwitches& switches = QORViewerSwitches::Current();
    m_openedAt = m_lastMove = GetPointer();
    m_newMode = UsesNewMode(switches);
    // Size 0 in the old mode also brings the filter icon's distance and the move threshold down to
    // 0.
    m_figureSize = m_newMode ? kFigureMillimetres * m_viewer->GetMMInSupportUnit() : 0;
    m_semanticArrows = HasA3DViewer() && !m_withPickingSet;

    // Overlay y grows upwards, so with no switch set the old figure stands 25 pixels left of and
    // 15 below the pointer: (300, 500) gives (275, 485).
    const QORMathPoint2Df pointer = ToOverlay(m_openedAt);
    m_figure = std::make_unique<qor::DrillFigure>(pointer, m_newMode ? pointer : pointer + OldModeOffset(switches),
                                                  m_figureSize);
    const bool immersive = QORGetDisplayImmersiveDrillViewer();
    if (immersive) {
        m_figure->AddArrows(m_semanticArrows);
        UpdateRightLeftArrows();
        m_savedCursor = m_viewer->SetCursor(QORDialog::DrillCursor);
    }
    // The path viewer's square has the opening position at its centre: with size 60 at (300, 200)
    // it starts at (240, 140) and is 120 wide.
    if (immersive && m_newMode)
        m_pathViewer = std::make_unique<QORPathViewer>(m_viewer, m_openedAt.x - m_figureSize,
                                                       m_openedAt.y - m_figureSize, 2 * m_figureSize, 2 * m_figureSize);
    if (m_withPickingSet)
        m_figure->AddFilterIcon((immersive ? kIconBesideRing : kIconBesideMarker) * m_figureSize);
    UpdateAndOrderDisplay(1);
}

void QORDrillSelector::CreateDrillList() {
    if (!m_viewer)
        return;
    // An empty list of paths would give -1 here, so the count is held at 0.
    m_total = std::max(m_viewer->GetPickPathList().Size() - 1, 0);
    if (!IsReplay())
        m_pickPaths = m_viewer->GetPickPathList();
    const qor::DrillList::Surroundings surroundings{ToOverlay(m_openedAt), m_figureSize,
                                                    static_cast<float>(m_viewer->GetSupport().GetWidth())};
    float widest = 0;
    for (int index = 0; index < m_total; ++index) {
        const QORUnicodeString text = PathElementToText(m_pickPaths[index], index, m_total);
        widest = std::max(widest, QORMeasureText(text.Str(), qor::DrillList::kTextSize).width);
    }
    // The list gets its texts through this callback, which captures the selector and reads
    // m_pickPaths when called; both must still be there at that time.
    m_list = std::make_unique<qor::DrillList>(m_total, widest, surroundings, [this](int index) {
        return PathElementToText(m_pickPaths[index], index + 1, m_total);
    });
}

// `size` goes in as the text size to measure with and comes out as the height of the text, so a
// caller has to set it before each call.
void QORDrillSelector::GetTextPixelDimension(const QORUnicodeString& text, float& width, float& size, int&) const {
    const QORTextExtent extent = QORMeasureText(text.Str(), size);
    width = extent.width;
    size = extent.height;
}

// ---- The overlay ----

/// A viewer that is split into cells gets an overlay of ours, in front of its separators.
void QORDrillSelector::CreateOverlay() {
    const auto cells = Query<QORI3DMultiViewpointViewer>(m_viewer);
    if (!cells || cells->GetDefinedVPList().Size() == 0)
        return;
    const QORSupport& support = m_viewer->GetSupport();
    const QORMathPoint2Df middle(float(support.GetWidth()) / 2, float(support.GetHeight()) / 2);
    m_ownOverlay = QORMake<QOR2DViewpoint>(middle, 1 / support.GetMMInSupportUnit());
    m_ownOverlay->SetPriority(QORViewpoint::ConvertPriority(QORViewpoint::OverlayLayer));
    m_ownOverlay->SetRatioWH(1 / support.GetRatioWH());
    m_viewer->AddViewpoint(m_ownOverlay.Get(), QORSupport::InFront);
}

// The member is emptied before the viewpoint is removed, so GetOverlayViewpoint already answers
// with the viewer's overlay, while the local reference keeps ours alive through the call.
void QORDrillSelector::DestroyOverlay() {
    if (const QORRef<QOR2DViewpoint> overlay = std::exchange(m_ownOverlay, nullptr))
        m_viewer->RemoveViewpoint(overlay.Get());
}

QOR2DViewpoint* QORDrillSelector::GetOverlayViewpoint() const {
    return m_ownOverlay || !m_viewer ? m_ownOverlay.Get() : &m_viewer->GetOverlayViewpoint();
}

// Pixels count down from the top, the overlay up from the bottom: with a height of 600, y 100
// becomes 500.
QORMathPoint2Df QORDrillSelector::ToOverlay(QORMathPoint2Df pixel) const {
    return {pixel.x, static_cast<float>(m_viewer->GetSupport().GetHeight()) - pixel.y};
}

void QORDrillSelector::AddRepOverlay(QOR2DRep* rep) {
    if (QOR2DViewpoint* overlay = GetOverlayViewpoint())
        overlay->AddRep(rep);
}

void QORDrillSelector::RemoveRepOverlay(QOR2DRep* rep) {
    if (QOR2DViewpoint* overlay = GetOverlayViewpoint())
        overlay->RemoveRep(rep);
}

/// In drawing order.
std::vector<QOR2DRep*> QORDrillSelector::GetReps(bool withList) const {
    std::vector<QOR2DRep*> reps;
    if (m_list && withList)
        reps = m_list->GetReps();
    if (m_pathViewer)
        reps.insert(reps.end(), {m_pathViewer->GetPathViewerMainRep(), m_pathViewer->GetRingRep()});
    if (m_figure)
        reps.push_back(m_figure->GetRep());
    std::erase(reps, nullptr);
    return reps;
}

// The list is taken out even when its display is switched off, since it may have been added while
// the switch was on.
void QORDrillSelector::RemoveAllRepOverlay() {
    for (QOR2DRep* rep : GetReps(true))
        RemoveRepOverlay(rep);
}

void QORDrillSelector::UpdateAndOrderDisplay(unsigned draw) {
    RemoveAllRepOverlay();
    for (QOR2DRep* rep : GetReps(QORGetDisplayDrillList()))
        AddRepOverlay(rep);
    if (draw)
        QuickDraw();
}

void QORDrillSelector::QuickDraw() {
    if (!m_viewer)
        return;
    for (QOR2DRep* rep : GetReps(QORGetDisplayDrillList())) {
        QORRepPath path(GetOverlayViewpoint());
        path.AddRep(rep);
        m_viewer->DrawElement(path);
    }
}

// ---- Arrows and rows ----

void QORDrillSelector::UpdateRightLeftArrows() {
    if (!m_viewer || !m_semanticArrows)
        return;
    int level = 0, size = 1;
    if (const QORSelector* selector = GetCurrentSelector())
        selector->GetSemanticData(&level, &size);
    // Level 0 is the leaf end and size - 1 the root end: with size 3, level 0 leaves only Left
    // enabled and level 1 enables both. Without a selector, the defaults 0 and 1 disable both
    // arrows.
    m_figure->Enable(qor::DrillFigure::Right, level != 0);
    m_figure->Enable(qor::DrillFigure::Left, level != size - 1);
}

void QORDrillSelector::HighlightArrows(QORGraphicPrimitive* primitive) {
    if (m_figure && m_figure->Highlight(primitive))
        QuickDraw();
}

void QORDrillSelector::Blink(QORGraphicPrimitive* primitive) {
    // A null primitive stands for whatever lies under the pointer. PickOverlay is used rather than
    // PickGP because PickGP also acts on the row it hits.
    if (m_viewer && m_list)
        HighlightArrows(primitive ? primitive : PickOverlay(GetPointer()).primitive);
}

void QORDrillSelector::HighlightDrillList(QORRep* row) {
    if (m_list)
        m_list->Highlight(row);
}

void QORDrillSelector::ShowScrolledList() {
    HighlightDrillList(m_list->GetRow(m_currentIndex));
    UpdateAndOrderDisplay(1);
}
