/*
 * A 3D rep that holds a whole set of points in one marker primitive.
 */
#pragma once

#include "qor/scene/QOR3DMarkerGP.h"
#include "qor/scene/QOR3DRep.h"
#include "qor/scene/QORSinglePrimitiveRep.h"

class QOR_PLATFORM_API QOR3DCloudOfPointsRep : public QORSinglePrimitiveRep<QOR3DRep, QOR3DMarkerGP> {
    QOR_DECLARE_CLASS(QOR3DCloudOfPointsRep)

public:
    /// `points` holds x, y and z of each.
    QOR3DCloudOfPointsRep(const float* points, int count, int symbol = QORSymbolSmallDot);

    QORSymbolType GetSymbolType() const { return GetPrimitive().GetSymbol(); }
    // Changes the look of the whole cloud at once, as the primitive has one symbol for its points.
    void SetSymbolType(int symbol) { GetPrimitive().SetSymbol(symbol); }
};
