/*
 * Lays out the list beside the pointer, fills its visible rows and scrolls them. The box and the
 * zone are computed once, in the constructor; scrolling builds new row and slider reps inside the
 * same box. Steps, slider buttons and thumb drags all end in PositionDrillList, which limits the
 * first row, and m_sliderY keeps the thumb's place to measure the next drag from. Y grows upwards,
 * so the top of the box is its maximum.
 */
#include "viewers/drill/DrillList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "qor/scene/QOR2DAnnotationTextRep.h"
#include "qor/scene/QOR2DRectangleGP.h"
#include "qor/scene/QORColorMap.h"
#include "viewers/drill/DrillFigure.h"

namespace qor {
namespace {

constexpr int kShownRows = 10;
constexpr float kRowHeight = 16;
constexpr float kMargin = 4;
constexpr float kSliderRoom = 15;
constexpr unsigned kFrameThickness = 2;

// In figure sizes from the pointer: the corner of the box, and the edge of the zone where the box does not set it.
constexpr float kBoxDistance = 0.85f;
constexpr float kZoneDistance = 1.5f;
constexpr float kRaisedBoxShift = 5;
constexpr float kZoneRightOfBox = 15;
constexpr float kZoneBelowBox = 10;

// The slider: its axis from the right of the box; the others from the box's top or bottom.
constexpr float kSliderAxis = 5;
constexpr float kSliderHalfWidth = 4;
constexpr float kButtonTip = 5;
constexpr float kButtonBase = 13;
constexpr float kTrackEnd = 16;
constexpr float kRestingThumbTop = 14;
constexpr float kRestingThumbBottom = 20;

/// Below the pointer and to its right, as far as the window allows.
QOR2DBoundingBox PlaceBox(int rows, float widestText, const DrillList::Surroundings& around) {
    const auto [pointer, size, windowWidth] = around;
    // Three rows, text 100.6 wide, pointer (200, 300), size 40 and window 800 give width 100 + 15
    // + 4 = 119 and height 56. The box then runs from x 230 to 349 and from y 214 to 270.
    const float width = std::min(std::trunc(widestText) + kSliderRoom + kMargin, std::trunc(windowWidth));
    const float height = static_cast<float>(rows) * kRowHeight + 2 * kMargin;
    float left = pointer.x + kBoxDistance * size - kMargin;
    float top = pointer.y - kBoxDistance * size + kMargin;

    const float pastRight = std::trunc(left + width - windowWidth);
    const float roomBelow = std::trunc(top - height);
    // With room below, the box goes one figure size down and just far enough left to fit; without
    // it, the box changes to the other side of the pointer.
    if (pastRight > 0 && roomBelow > 0) {
        top -= size;
        left -= pastRight;
    } else if (pastRight > 0) {
        left -= 2 * size + width;
    }

    // With room below at first, the bottom can be negative only because the branch above has
    // lowered the box. It is then raised again and put left of the pointer, clear of the figure.
    if (const float bottom = std::trunc(top - height); bottom < 0 && roomBelow > 0) {
        top -= bottom;
        left = pointer.x - size - width;
    } else if (roomBelow < 0) {
        top -= roomBelow;
        left += pastRight < 0 ? kRaisedBoxShift : 0;
    }
    // The width never exceeds the window's, so a box moved to 0 still fits.
    left = std::max(left, 0.f);
    return {left, left + width, top - height, top};
}

QOR2DBoundingBox ZoneAround(const QOR2DBoundingBox& box, const DrillList::Surroundings& around) {
    const QORMathPoint2Df low = box.GetMin(), high = box.GetMax(), pointer = around.pointer;
    const float size = around.figureSize, reach = kZoneDistance * size;
    // Truncation makes differences of less than one unit count as none.
    const auto isBefore = [](float a, float b) { return std::trunc(a - b) < 0; };
    // Each side follows the box where that reaches past the figure, and otherwise lies 1.5 sizes
    // from the pointer. The box of the example in PlaceBox gives x 140 to 364 and y 204 to 360.
    return {std::trunc(isBefore(low.x, pointer.x - size) ? low.x : pointer.x - reach),
            std::trunc(isBefore(high.x, pointer.x + size) ? pointer.x + reach : high.x + kZoneRightOfBox),
            std::trunc(isBefore(pointer.y - size, low.y) ? pointer.y - reach : low.y - kZoneBelowBox),
            std::trunc(isBefore(high.y, pointer.y + size) ? pointer.y + reach : high.y)};
}

}  // namespace

// Members are initialised in the order of their declaration: m_zone and m_sliderY read m_box,
// which must stay declared before them.
DrillList::DrillList(int total, float widestText, const Surroundings& surroundings, RowText textOf)
    : m_total(total),
      m_textOf(std::move(textOf)),
      m_box(PlaceBox(std::min(total, kShownRows), widestText, surroundings)),
      m_zone(ZoneAround(m_box, surroundings)),
      m_sliderY(SliderTop()) {
    CreateRectangleRep();
    PositionDrillList(0);
    CreateSlider(m_box.GetMax().y - kRestingThumbTop, m_box.GetMax().y - kRestingThumbBottom);
}

int DrillList::HiddenRows() const {
    // Also the highest possible first row: 25 entries hide 15, so the last page starts at index
    // 15.
    return std::max(m_total - kShownRows, 0);
}

float DrillList::SliderTop() const {
    return m_box.GetMax().y - kTrackEnd;
}

float DrillList::SliderTravel() const {
    return m_box.GetHeight() - 2 * kTrackEnd;
}

std::vector<QOR2DRep*> DrillList::GetReps() const {
    // The slider exists even for a short list but is not handed out. Scrolling replaces it, so the
    // reps must be fetched again afterwards.
    if (HiddenRows() == 0)
        return {m_frame.get(), m_rowBag.get()};
    return {m_frame.get(), m_rowBag.get(), m_slider.get()};
}

void DrillList::CreateRectangleRep() {
    QORGraphicAttributeSet look;
    look.SetColor(QORColorMap::White);
    look.SetThickness(kFrameThickness);
    look.SetPickMode(QORRepUnpickable);
    auto* rectangle =
        new QOR2DCustomRep(new QOR2DRectangleGP(m_box.GetMin(), m_box.GetMax(), QOR2DRectangleGP::Filled), look);
    rectangle->SetBoundingElement(m_box);
    m_frame->AddChild(rectangle);
}

void DrillList::PositionDrillList(int firstRow) {
    // Callers may overshoot either end: Scroll(-1) on the first page stays at 0.
    m_firstRow = std::clamp(firstRow, 0, HiddenRows());
    // The rows are made anew, so pointers from GetRow do not survive a scroll and a highlight must
    // be set again.
    m_rows.clear();
    for (int row = 0; row < std::min(m_total, kShownRows); ++row) {
        // The bottom edge of the row: with the box top at 270, row 0 stands at 250 and row 1 at
        // 234.
        const float y = std::trunc(m_box.GetMax().y - kMargin - static_cast<float>(row + 1) * kRowHeight);
        auto* text = new QOR2DAnnotationTextRep({m_box.GetMin().x + kMargin, y}, m_textOf(m_firstRow + row),
                                                QORAnchorBottomLeft, kTextSize);
        text->SetColor(QORColorMap::Black);
        m_rows.emplace_back(text);
        m_rowBag->AddChild(text);
    }
}

std::optional<int> DrillList::IndexOfRow(const QORRep* rep) const {
    const auto found = std::ranges::find(m_rows, rep, &QOROwnedRep<QORRep>::get);
    return found == m_rows.end() ? std::nullopt : std::optional(m_firstRow + static_cast<int>(found - m_rows.begin()));
}

QORRep* DrillList::GetRow(int index) const {
    const int row = index - m_firstRow;
    return row >= 0 && row < std::ssize(m_rows) ? m_rows[row].get() : nullptr;
}

void DrillList::Highlight(const QORRep* row) {
    // With null no row matches, which clears the highlight and makes all rows pickable.
    for (const QOROwnedRep<QORRep>& each : m_rows) {
        each->SetHighlightMode(each.get() == row);
        each->SetPickMode(each.get() == row ? QORRepUnpickable : QORRepPickable);
    }
}

void DrillList::Follow(int index) {
    // The ends are jumped to, as a step around the list may come from the other end; m_total is
    // cut down to the last page. Elsewhere one row of scrolling is enough only because steps go by
    // one.
    if (index == 0 || index == m_total)
        ScrollTo(index);
    else if (!GetRow(index))
        Scroll(index < m_firstRow ? -1 : 1);
}

void DrillList::ScrollTo(int firstRow) {
    // Also keeps the division below from having a zero divisor.
    if (HiddenRows() == 0)
        return;
    PositionDrillList(firstRow);
    // With 25 entries the travel is 168 - 32 = 136, so first row 5 puts the thumb 136 * 5 / 15,
    // about 45, below the top.
    m_sliderY = SliderTop() - SliderTravel() * static_cast<float>(m_firstRow) / static_cast<float>(HiddenRows());
    TranslateSlider(m_sliderY);
}

int DrillList::ScrollOf(const QORGraphicPrimitive* primitive) const {
    return primitive == m_sliderDown ? 1 : primitive == m_sliderUp ? -1 : 0;
}

void DrillList::DragThumb(float y) {
    if (y >= SliderTop())
        return ScrollTo(0);
    if (y <= SliderTop() - SliderTravel())
        return ScrollTo(HiddenRows());

    // Measured from where the rows last moved, so small drags add up until they exceed one row.
    // With 25 entries a row takes about 9 units: 20 units down give 2.2, and the rows move by 2.
    const float rowsDown = (m_sliderY - y) * static_cast<float>(HiddenRows()) / SliderTravel();
    if (std::abs(rowsDown) > 1) {
        PositionDrillList(m_firstRow + static_cast<int>(rowsDown));
        m_sliderY = y;
    }
    TranslateSlider(y);
}

void DrillList::TranslateSlider(float y) {
    CreateSlider(y + kSliderHalfWidth, y - kSliderHalfWidth);
}

void DrillList::CreateSlider(float thumbTop, float thumbBottom) {
    const float top = m_box.GetMax().y, bottom = m_box.GetMin().y;
    const float axis = m_box.GetMax().x - kSliderAxis, left = axis - kSliderHalfWidth, right = axis + kSliderHalfWidth;
    // Replaces the buttons along with the thumb, so the three primitive pointers below must be set
    // again each time for ScrollOf and IsThumb to recognise them.
    m_slider.reset(new QOR2DCustomRep);
    const auto addButton = [&](float tip, float base) {
        return AddDrillButton(*m_slider, {axis, tip, left, base, right, base});
    };
    m_sliderUp = addButton(top - kButtonTip, top - kButtonBase);
    m_sliderDown = addButton(bottom + kButtonTip, bottom + kButtonBase);
    m_sliderThumb = AddDrillButton(*m_slider, {left, thumbTop, right, thumbTop, right, thumbBottom, left, thumbBottom});
}

}  // namespace qor
