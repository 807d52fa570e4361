/*
 * Holds a text anchored at a 2D point, estimates its bounds from height and byte count, and leaves
 * the drawing to the render.
 */
#include "qor/scene/QOR2DAnnotationTextGP.h"

#include <cmath>

#include "qor/scene/QORRender.h"
#include "qor/system/QORString.h"

QOR_IMPLEMENT_CLASS(QOR2DAnnotationTextGP, QORGraphicPrimitive)

QOR2DAnnotationTextGP::QOR2DAnnotationTextGP(const QORMathPoint2Df& position, const QORUnicodeString& text, int anchor,
                                             float height)
    : m_position(position),
      m_text(text.Str()),
      m_anchor(anchor >= 0 && anchor <= QORAnchorTopRight ? static_cast<QORTextAnchor>(anchor) : QORAnchorBottomLeft),
      m_height(height) {
    // No glyph is much wider than the text is high, and the wide ones take several bytes.
    const QORMathPointf point(position.x, position.y, 0);
    FitTo({&point, 1}, std::abs(height) * static_cast<float>(m_text.size() + 1));
}

QORMathVector2Df QOR2DAnnotationTextGP::GetCornerOffset(float width, float height) const {
    // Anchors count three to a row. Anchor 5 is column 2, row 1, so a text 10 wide and 4 high
    // shifts by -10 and -2.
    const int column = m_anchor % 3;
    const int row = m_anchor / 3;
    return {-width * column / 2, -height * row / 2};
}

void QOR2DAnnotationTextGP::Draw(QORRender& render) {
    render.Draw2DAnnotationText(*this);
}
