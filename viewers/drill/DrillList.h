#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "qor/maths/QOR2DBoundingBox.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR2DCustomRep.h"
#include "qor/scene/QOROwnedRep.h"
#include "qor/system/QORString.h"

namespace qor {

/// The drill selector's list of the stacked elements, in overlay coordinates: a box that shows ten rows at most, and a
/// slider when there are more.
class DrillList {
public:
    static constexpr float kTextSize = 17;

    struct Surroundings {
        QORMathPoint2Df pointer;
        float figureSize;
        float windowWidth;
    };
    using RowText = std::function<QORUnicodeString(int index)>;

    DrillList(int total, float widestText, const Surroundings& surroundings, RowText textOf);

    /// In drawing order.
    std::vector<QOR2DRep*> GetReps() const;
    /// Whether the pointer is near enough to the list, or the figure, for the selector to stay open.
    bool IsInZone(QORMathPoint2Df point) const { return m_zone.Contains(point); }

    std::optional<int> IndexOfRow(const QORRep* rep) const;
    /// Null for a row that does not show.
    QORRep* GetRow(int index) const;
    /// That row can then not be picked; all others can.
    void Highlight(const QORRep* row);
    /// Scrolls after a step to `index`; `total` is the entry behind the last row.
    void Follow(int index);

    bool IsSlider(const QORRep* rep) const { return rep == m_slider.get(); }
    bool IsThumb(const QORGraphicPrimitive* primitive) const { return primitive && primitive == m_sliderThumb; }
    /// The rows by which a click on `primitive` scrolls; 0 unless it is a button of the slider.
    int ScrollOf(const QORGraphicPrimitive* primitive) const;
    void Scroll(int rows) { ScrollTo(m_firstRow + rows); }
    void DragThumb(float y);

private:
    int HiddenRows() const;
    float SliderTop() const;
    float SliderTravel() const;

    void CreateRectangleRep();
    void PositionDrillList(int firstRow);
    void CreateSlider(float thumbTop, float thumbBottom);
    void TranslateSlider(float y);
    void ScrollTo(int firstRow);

    int m_total;
    RowText m_textOf;
    QOR2DBoundingBox m_box;
    QOR2DBoundingBox m_zone;
    QOROwnedRep<QOR2DBagRep> m_frame{new QOR2DBagRep};
    QOROwnedRep<QOR2DBagRep> m_rowBag{new QOR2DBagRep};
    QOROwnedRep<QOR2DCustomRep> m_slider;
    std::vector<QOROwnedRep<QORRep>> m_rows;
    int m_firstRow = 0;
    const QORGraphicPrimitive* m_sliderUp = nullptr;
    const QORGraphicPrimitive* m_sliderDown = nullptr;
    const QORGraphicPrimitive* m_sliderThumb = nullptr;
    float m_sliderY = 0;  ///< Where the thumb was when the rows last moved.
};

}  // namespace qor
