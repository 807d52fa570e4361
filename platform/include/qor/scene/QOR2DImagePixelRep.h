/*
 * A 2D rep made of one image primitive, to which it passes changes of the alpha mode.
 */
#pragma once

#include "qor/scene/QOR2DImagePixelGP.h"
#include "qor/scene/QOR2DRep.h"
#include "qor/scene/QORSinglePrimitiveRep.h"

class QOR_PLATFORM_API QOR2DImagePixelRep : public QORSinglePrimitiveRep<QOR2DRep, QOR2DImagePixelGP> {
    QOR_DECLARE_CLASS(QOR2DImagePixelRep)

public:
    /// The arguments are those of `QOR2DImagePixelGP`.
    QOR2DImagePixelRep(const QORMathPoint2Df& position, QORPixelImage* image, int zoomable = 0, int offsetX = 0,
                       int offsetY = 0, int alphaMode = 0);

    // The primitive keeps a bool, so any value other than 0 counts as 1.
    void SetAlphaMode(int on) { GetPrimitive().SetAlphaMode(on); }
};
