/*
 * Marks 3D points with one symbol for the whole set; the constructor converts the array for its
 * base and ignores `allocation`.
 */
#pragma once

#include "qor/scene/QORPointsGP.h"

class QOR_PLATFORM_API QOR3DMarkerGP : public QORMarkerGP {
    QOR_DECLARE_CLASS(QOR3DMarkerGP)

public:
    /// `symbol` is a `QORSymbolType`.
    QOR3DMarkerGP(const float* points, int count, int symbol = QORSymbolCross, [[maybe_unused]] int allocation = 1)
        : QORMarkerGP(From3D(points, count), symbol) {}

    void Draw(QORRender& render) override;
};
