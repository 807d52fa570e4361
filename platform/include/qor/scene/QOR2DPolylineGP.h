/*
 * A curve in the plane whose join is fixed to `QORLineStrip`, where QOR2DLineGP lets the caller
 * choose.
 */
#pragma once

#include "qor/scene/QORPointsGP.h"

class QOR_PLATFORM_API QOR2DPolylineGP : public QORCurveGP {
    QOR_DECLARE_CLASS(QOR2DPolylineGP)

public:
    QOR2DPolylineGP(const float* points, int count, [[maybe_unused]] int allocation = 1)
        : QORCurveGP(From2D(points, count), QORLineStrip) {}

    void Draw(QORRender& render) override;
};
