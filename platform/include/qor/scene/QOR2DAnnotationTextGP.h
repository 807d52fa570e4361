#pragma once

#include <string>

#include "qor/maths/QORMathPoint2Df.h"
#include "qor/scene/QORGraphicPrimitive.h"
#include "qor/scene/QORSceneTypes.h"

class QORUnicodeString;

/// One line of upright text that keeps its size on screen.
class QOR_PLATFORM_API QOR2DAnnotationTextGP : public QORGraphicPrimitive {
    QOR_DECLARE_CLASS(QOR2DAnnotationTextGP)

public:
    static constexpr float kDefaultHeight = 14;

    /// `anchor` is a `QORTextAnchor`; `height` is in pixels.
    QOR2DAnnotationTextGP(const QORMathPoint2Df& position, const QORUnicodeString& text,
                          int anchor = QORAnchorBottomLeft, float height = kDefaultHeight);

    const QORMathPoint2Df& GetPosition() const { return m_position; }
    /// UTF-8.
    const std::string& GetText() const { return m_text; }
    float GetHeight() const { return m_height; }
    /// From the position to the bottom left corner of the text, in pixels with y up, for a text of that size.
    QORMathVector2Df GetCornerOffset(float width, float height) const;

    void Draw(QORRender& render) override;
    int GetDimension() const override { return 0; }

private:
    QORMathPoint2Df m_position;
    std::string m_text;
    QORTextAnchor m_anchor;
    float m_height;
};
