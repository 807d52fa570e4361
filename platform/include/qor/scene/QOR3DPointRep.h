/*
 * Shows a point as a rep built around one marker primitive. The rep has no symbol field of its
 * own: reading and setting both go to that primitive.
 */
#pragma once

#include "qor/scene/QOR3DMarkerGP.h"
#include "qor/scene/QOR3DRep.h"
#include "qor/scene/QORSinglePrimitiveRep.h"

class QOR_PLATFORM_API QOR3DPointRep : public QORSinglePrimitiveRep<QOR3DRep, QOR3DMarkerGP> {
    QOR_DECLARE_CLASS(QOR3DPointRep)

public:
    /// `symbol` is a `QORSymbolType`.
    explicit QOR3DPointRep(const QORMathPointf& point = QORMathOf, int symbol = QORSymbolCross);

    QORSymbolType GetSymbol() const { return GetPrimitive().GetSymbol(); }
    void SetSymbol(int symbol) { GetPrimitive().SetSymbol(symbol); }
};
