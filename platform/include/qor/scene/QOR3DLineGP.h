/*
 * Draws a curve through an array of 3D points, joined as the caller chooses; the value of
 * `allocation` changes nothing.
 */
#pragma once

#include "qor/scene/QORPointsGP.h"

class QOR_PLATFORM_API QOR3DLineGP : public QORCurveGP {
    QOR_DECLARE_CLASS(QOR3DLineGP)

public:
    /// `join` is a `QORLineJoin`.
    QOR3DLineGP(const float* points, int count, [[maybe_unused]] int allocation = 1, int join = QORLinePairs)
        : QORCurveGP(From3D(points, count), join) {}

    void Draw(QORRender& render) override;
};
