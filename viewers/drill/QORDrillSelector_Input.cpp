/*
 * Turns mouse, menu and keyboard events into drill steps. Button presses, moves, drags and keys
 * are dropped unless TakesInput agrees; then a pick limited to the overlay, or the table of arrows
 * for a key, tells which style to pass to Drill. m_inZone records that the pointer has come into
 * the zone and m_sliderHeld that the list's thumb is being dragged, and both change what the next
 * mouse event means.
 */
#include <utility>

#include "qor/input/QORMouseDevice.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/viewers/QORDrillSelector.h"
#include "qor/viewers/QORViewer.h"
#include "viewers/drill/DrillFigure.h"
#include "viewers/drill/DrillList.h"

namespace {

using Figure = qor::DrillFigure;

constexpr float kPickHalfSize = 2;
/// A move counts once its square reaches this share of the square of the figure's size.
constexpr float kMoveThreshold = 1.f / 30;

struct Arrow {
    Figure::Part part;
    QORKeyboardDevice::Key key;
    QORDrillSelector::DrillStyle style;
    bool semantic;
};

constexpr Arrow kArrows[] = {
    {Figure::Up, QORKeyboardDevice::Up, QORDrillSelector::NextPath, false},
    {Figure::Down, QORKeyboardDevice::Down, QORDrillSelector::PreviousPath, false},
    {Figure::Left, QORKeyboardDevice::Left, QORDrillSelector::TowardRoot, true},
    {Figure::Right, QORKeyboardDevice::Right, QORDrillSelector::TowardLeaf, true},
};

const Arrow* ArrowOfKey(int key, bool withSemanticArrows) {
    for (const Arrow& arrow : kArrows) {
        if (arrow.key == key && (withSemanticArrows || !arrow.semantic))
            return &arrow;
    }
    return nullptr;
}

}  // namespace

QORMathPoint2Df QORDrillSelector::GetPointer() const {
    int x = 0, y = 0;
    m_viewer->GetMousePosition(&x, &y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

QORDrillSelector::Hit QORDrillSelector::PickOverlay(QORMathPoint2Df pixel) const {
    QORPickPathList picked;
    // The path limits the pick to the overlay, so the model behind it is not hit. Only the figure
    // and the list's slider give a primitive as well; for a row, the rep alone tells which one it
    // is.
    QORRepPath overlayOnly(GetOverlayViewpoint());
    m_viewer->Pick(QORPickLastDrawn, pixel.x, pixel.y, kPickHalfSize, kPickHalfSize, picked, &overlayOnly);
    const QORPickPath* nearest = IsReplay() ? m_pickPaths[0] : picked[0];
    QORRep* rep = nearest ? nearest->GetLeafRep() : nullptr;
    const bool hasButtons = rep && (rep == m_figure->GetRep() || m_list->IsSlider(rep));
    return {rep, hasButtons ? rep->GetGeomElement(nearest->GetCurrentSubElement()) : nullptr};
}

// More than a query: a hit on a row is also passed to ActualizeIndexDrill, so a caller that only
// wants to look must use PickOverlay.
QORGraphicPrimitive* QORDrillSelector::PickGP(const int xy[2]) {
    if (!m_viewer || !m_list)
        return nullptr;
    const Hit hit = PickOverlay({static_cast<float>(xy[0]), static_cast<float>(xy[1])});
    if (const std::optional<int> row = m_list->IndexOfRow(hit.rep))
        ActualizeIndexDrill(*row, m_currentIndex);
    return hit.primitive;
}

QORGraphicPrimitive* QORDrillSelector::PickUnderPointer() {
    int xy[2] = {};
    m_viewer->GetMousePosition(&xy[0], &xy[1]);
    return PickGP(xy);
}

// ---- The mouse ----

HRESULT QORDrillSelector::OnMouseButtonDown(int button, QORViewer* viewer) {
    if (viewer != m_viewer)
        return E_FAIL;
    if (!TakesInput())
        return S_OK;
    if (button == QORMiddleButton)
        Drill(NextPath);
    else if (button == QORLeftButton && m_inZone)
        Click();
    else if (button == QORLeftButton)
        Drill(ActivatePath);
    return S_OK;
}

void QORDrillSelector::Click() {
    const QORGraphicPrimitive* clicked = PickUnderPointer();
    for (const Arrow& arrow : kArrows) {
        if (clicked && clicked == m_figure->Get(arrow.part))
            return Drill(arrow.style);
    }
    // A result of 0 means that the click was not on a scrolling part. The thumb is tried next, and
    // a click on anything else activates the path.
    if (const int rows = m_list->ScrollOf(clicked)) {
        m_list->Scroll(rows);
        ShowScrolledList();
    } else if (m_list->IsThumb(clicked)) {
        // The first move of a quick drag has left the thumb already.
        m_sliderHeld = true;
    } else {
        Drill(ActivatePath);
    }
}

HRESULT QORDrillSelector::OnMouseButtonUp(int, QORViewer* viewer) {
    if (viewer != m_viewer)
        return E_FAIL;
    // Let go even when TakesInput would refuse, else the thumb would stay held and later moves
    // would be ignored.
    m_sliderHeld = false;
    return S_OK;
}

HRESULT QORDrillSelector::OnMouseMove(QORNotification*, QORViewer* viewer) {
    // While the thumb is held, moves are left to OnMouseManipulate, so a drag out of the zone does
    // not close the drill.
    if (!m_viewer || !viewer || m_sliderHeld)
        return S_OK;
    if (viewer != m_viewer)
        return E_FAIL;
    if (!TakesInput())
        return S_OK;

    const QORMathPoint2Df pointer = GetPointer();
    if (!ShowsInPanel() && !m_list->IsInZone(ToOverlay(pointer))) {
        Destroy();
        return S_OK;
    }
    // The exchange runs first, so the flag is set in both modes; the centre is shown once, on the
    // first move in the old mode.
    if (!std::exchange(m_inZone, true) && !m_newMode) {
        m_figure->ShowCentre();
        QuickDraw();
    }
    if (MouseHasMovedEnough(pointer)) {
        // Updated only when a move counts, so a slow drift adds up until it passes the threshold.
        m_lastMove = pointer;
        QORGraphicPrimitive* under = PickUnderPointer();
        if (!m_list->IsThumb(under) && m_list->ScrollOf(under) == 0)
            HighlightArrows(under);
    }
    return S_OK;
}

// Both sides are squared: with a size of 60 the limit is 60 * 60 / 30 = 120, a distance of about
// 11. In the old mode the size is 0 and any event counts, even one without movement.
bool QORDrillSelector::MouseHasMovedEnough(QORMathPoint2Df pointer) const {
    const float distance = pointer.DistanceTo(m_lastMove);
    return distance * distance >= m_figureSize * m_figureSize * kMoveThreshold;
}

HRESULT QORDrillSelector::OnMouseManipulate(QORNotification*, QORViewer* viewer) {
    if (viewer != m_viewer)
        return E_FAIL;
    if (!TakesInput())
        return S_OK;
    // A thumb that the click did not catch is caught here. Once held, it follows the pointer even
    // off the slider, until the button is released.
    if (!m_sliderHeld) {
        const QORGraphicPrimitive* under = PickUnderPointer();
        m_sliderHeld = m_list->IsThumb(under);
    }
    if (m_sliderHeld) {
        m_list->DragThumb(ToOverlay(GetPointer()).y);
        ShowScrolledList();
    }
    return S_OK;
}

int QORDrillSelector::OnContextualEvent(QORCommand* menu, QORNotification*, void*) {
    const auto* widget = QORKindCast<QORDialog>(menu);
    const bool shown = widget && widget->GetVisibility() == QORDlgShown;
    // Repeated events with an unchanged state stop here, so one opening gives one BeginContextual
    // and one closing one EndContextual. A menu that is null or not a dialog counts as closed.
    if (!m_viewer || std::exchange(m_contextualOpen, shown) == shown)
        return 0;
    Drill(shown ? BeginContextual : EndContextual);
    return 1;
}

// ---- The keyboard. Keys never step to the row that the pointer rests on: that would undo their own step ----

void QORDrillSelector::OnKeyboardKeyDown(int key) {
    if (!TakesInput())
        return;
    if (const Arrow* arrow = ArrowOfKey(key, m_semanticArrows); arrow && m_figure->IsEnabled(arrow->part)) {
        Blink(m_figure->Get(arrow->part));
        Drill(arrow->style);
    } else if (key == QORKeyboardDevice::Escape) {
        Drill(CancelDrill);
    } else if (key == QORKeyboardDevice::Control) {
        HoldControl(true);
    } else if (key == QORKeyboardDevice::Enter) {
        Blink(m_figure->Get(Figure::Centre));
    }
}

void QORDrillSelector::OnKeyboardKeyUp(int key) {
    if (!TakesInput())
        return;
    // Blink with null puts the highlight back on what the pointer is over. Enter acts on release,
    // after its press has blinked the centre.
    if (ArrowOfKey(key, m_semanticArrows))
        Blink(nullptr);
    else if (key == QORKeyboardDevice::Control)
        HoldControl(false);
    else if (key == QORKeyboardDevice::Enter)
        Drill(ActivatePath);
}

void QORDrillSelector::HoldControl(bool held) {
    const unsigned modifiers = QORMouseDevice::GetModifierWord();
    QORMouseDevice::SetModifierWord(held ? modifiers | QORControlModifier : modifiers & ~QORControlModifier);
    m_viewer->ReloadModifier();
}
