#pragma once

#include "qor/maths/QORMathPoint2Df.h"
#include "qor/scene/QORGraphicPrimitive.h"
#include "qor/system/QORRef.h"

class QORPixelImage;

/// An image with its bottom left corner at a point.
class QOR_PLATFORM_API QOR2DImagePixelGP : public QORGraphicPrimitive {
    QOR_DECLARE_CLASS(QOR2DImagePixelGP)

public:
    /// Keeps a reference on `image`. A `zoomable` image is laid out in model units and scales with the view; any other
    /// keeps one pixel for a pixel. The offsets shift it, in its own pixels with y up.
    QOR2DImagePixelGP(const QORMathPoint2Df& position, QORPixelImage* image, int zoomable = 0, int offsetX = 0,
                      int offsetY = 0, int alphaMode = 0);
    ~QOR2DImagePixelGP() override;

    const QORMathPoint2Df& GetPosition() const { return m_position; }
    QORPixelImage* GetImage() const;
    bool IsZoomable() const { return m_zoomable; }
    /// From the position to the image's bottom left corner, and from there to its top right one: in model units when it
    /// is zoomable, else in pixels.
    const QORMathVector2Df& GetOffset() const { return m_offset; }
    const QORMathVector2Df& GetSize() const { return m_size; }

    /// With 1 the scene shows through the image where its alpha says so.
    void SetAlphaMode(int on) { m_alphaMode = on; }
    int GetAlphaMode() const { return m_alphaMode; }

    void Draw(QORRender& render) override;
    int GetDimension() const override { return 0; }

private:
    QORMathPoint2Df m_position;
    QORRef<QORPixelImage> m_image;
    QORMathVector2Df m_offset;
    QORMathVector2Df m_size;
    bool m_zoomable;
    bool m_alphaMode;
};
