/*
 * Draws 3D points as a curve whose join is always `QORLineStrip`; callers cannot choose another,
 * and `allocation` is ignored.
 */
#pragma once

#include "qor/scene/QORPointsGP.h"

class QOR_PLATFORM_API QOR3DPolylineGP : public QORCurveGP {
    QOR_DECLARE_CLASS(QOR3DPolylineGP)

public:
    QOR3DPolylineGP(const float* points, int count, [[maybe_unused]] int allocation = 1)
        : QORCurveGP(From3D(points, count), QORLineStrip) {}

    void Draw(QORRender& render) override;
};
