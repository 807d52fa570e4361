/*
 * A 2D rep made of one text primitive. It declares no field for the text, which is read back from
 * the primitive, so there is no second copy to keep in step.
 */
#pragma once

#include "qor/scene/QOR2DAnnotationTextGP.h"
#include "qor/scene/QOR2DRep.h"
#include "qor/scene/QORSinglePrimitiveRep.h"

class QOR_PLATFORM_API QOR2DAnnotationTextRep : public QORSinglePrimitiveRep<QOR2DRep, QOR2DAnnotationTextGP> {
    QOR_DECLARE_CLASS(QOR2DAnnotationTextRep)

public:
    /// The arguments are those of `QOR2DAnnotationTextGP`.
    QOR2DAnnotationTextRep(const QORMathPoint2Df& position, const QORUnicodeString& text,
                           int anchor = QORAnchorBottomLeft, float height = QOR2DAnnotationTextGP::kDefaultHeight);

    /// UTF-8.
    const std::string& GetText() const { return GetPrimitive().GetText(); }
};
