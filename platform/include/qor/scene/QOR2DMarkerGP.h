/*
 * Markers in the plane: From2D turns the flat array into the base class's points, which all share
 * one symbol.
 */
#pragma once

#include "qor/scene/QORPointsGP.h"

class QOR_PLATFORM_API QOR2DMarkerGP : public QORMarkerGP {
    QOR_DECLARE_CLASS(QOR2DMarkerGP)

public:
    /// `symbol` is a `QORSymbolType`.
    QOR2DMarkerGP(const float* points, int count, int symbol = QORSymbolCross, [[maybe_unused]] int allocation = 1)
        : QORMarkerGP(From2D(points, count), symbol) {}

    void Draw(QORRender& render) override;
};
