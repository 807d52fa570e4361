#pragma once

#include "qor/QORExport.h"
#include "qor/maths/QORMathPoint2Df.h"

class QOR3x3Matrix;

/// The extent of a 2D rep: empty (the default), infinite or proper.
///
/// Markers and texts keep their size on the screen, so a box also has a margin in screen millimetres, which no matrix
/// scales.
class QOR_PLATFORM_API QOR2DBoundingBox {
public:
    constexpr QOR2DBoundingBox() = default;
    /// Limits given the wrong way round are swapped.
    QOR2DBoundingBox(float xMin, float xMax, float yMin, float yMax, float marginMM = 0);

    /// All 0 for an empty box. A box that was made infinite keeps the limits it had.
    void GetParameter(float& xMin, float& xMax, float& yMin, float& yMax) const;
    const QORMathPoint2Df& GetMin() const { return m_min; }
    const QORMathPoint2Df& GetMax() const { return m_max; }
    QORMathPoint2Df GetCenter() const { return Midpoint(m_min, m_max); }
    float GetWidth() const { return m_max.x - m_min.x; }
    float GetHeight() const { return m_max.y - m_min.y; }
    float GetMarginMM() const { return m_marginMM; }

    bool IsEmpty() const { return m_extent == Extent::Empty; }
    bool IsInfinite() const { return m_extent == Extent::Infinite; }
    bool IsProper() const { return m_extent == Extent::Proper; }
    void SetInfinite() { m_extent = Extent::Infinite; }

    bool Contains(const QORMathPoint2Df& point) const;
    QOR2DBoundingBox& operator+=(const QOR2DBoundingBox& other);
    QOR2DBoundingBox& operator+=(const QORMathPoint2Df& point) {
        return *this += QOR2DBoundingBox(point.x, point.x, point.y, point.y);
    }
    /// Becomes the box around its four transformed corners.
    QOR2DBoundingBox& operator*=(const QOR3x3Matrix& matrix);
    bool operator==(const QOR2DBoundingBox&) const = default;

private:
    enum class Extent : unsigned char { Empty, Proper, Infinite };

    QORMathPoint2Df m_min;
    QORMathPoint2Df m_max;
    float m_marginMM = 0;
    Extent m_extent = Extent::Empty;
};
