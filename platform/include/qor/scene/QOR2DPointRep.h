/*
 * A 2D rep of one marker primitive, built from a single point.
 */
#pragma once

#include "qor/maths/QORMathPoint2Df.h"
#include "qor/scene/QOR2DMarkerGP.h"
#include "qor/scene/QOR2DRep.h"
#include "qor/scene/QORSinglePrimitiveRep.h"

class QOR_PLATFORM_API QOR2DPointRep : public QORSinglePrimitiveRep<QOR2DRep, QOR2DMarkerGP> {
    QOR_DECLARE_CLASS(QOR2DPointRep)

public:
    /// `symbol` is a `QORSymbolType`.
    explicit QOR2DPointRep(const QORMathPoint2Df& point = {}, int symbol = QORSymbolCross);

    QORSymbolType GetSymbol() const { return GetPrimitive().GetSymbol(); }
    // The rep declares no symbol of its own: this and GetSymbol both go to the primitive.
    void SetSymbol(int symbol) { GetPrimitive().SetSymbol(symbol); }
};
