/*
 * Places a pixel image at a 2D position and leaves the drawing to the render. Offset and size are
 * worked out once in the constructor, scaled by the image's pixel size if zoomable and left in
 * pixels if not.
 */
#include "qor/scene/QOR2DImagePixelGP.h"

#include <array>

#include "qor/scene/QORPixelImage.h"
#include "qor/scene/QORRender.h"

QOR_IMPLEMENT_CLASS(QOR2DImagePixelGP, QORGraphicPrimitive)

QOR2DImagePixelGP::QOR2DImagePixelGP(const QORMathPoint2Df& position, QORPixelImage* image, int zoomable, int offsetX,
                                     int offsetY, int alphaMode)
    : m_position(position), m_image(image), m_zoomable(zoomable), m_alphaMode(alphaMode) {
    const float unitX = image && zoomable ? image->GetXPixelSize() : 1;
    const float unitY = image && zoomable ? image->GetYPixelSize() : 1;
    m_offset = {offsetX * unitX, offsetY * unitY};
    m_size = image ? QORMathVector2Df(image->GetWidth() * unitX, image->GetHeight() * unitY) : QORMathVector2Df::Zero();

    const auto at = [&](const QORMathVector2Df& shift) {
        return QORMathPointf(position.x + shift.x, position.y + shift.y, 0);
    };
    // Pixels have no fixed length in the model, so without zoom only the position is fitted, and
    // the extent goes in separately: offset (3, 4) and size (6, 8) give 5 + 10 = 15.
    if (zoomable)
        FitTo(std::array{at(m_offset), at(m_offset + m_size)});
    else
        FitTo(std::array{at(QORMathVector2Df::Zero())}, m_offset.Norm() + m_size.Norm());
}

QOR2DImagePixelGP::~QOR2DImagePixelGP() = default;

QORPixelImage* QOR2DImagePixelGP::GetImage() const {
    return m_image.Get();
}

void QOR2DImagePixelGP::Draw(QORRender& render) {
    render.Draw2DImagePixel(*this);
}
