/*
 * Lines in the plane: From2D turns the flat array into the base curve's points, and `join` says
 * how they are linked.
 */
#pragma once

#include "qor/scene/QORPointsGP.h"

class QOR_PLATFORM_API QOR2DLineGP : public QORCurveGP {
    QOR_DECLARE_CLASS(QOR2DLineGP)

public:
    /// `join` is a `QORLineJoin`.
    QOR2DLineGP(const float* points, int count, [[maybe_unused]] int allocation = 1, int join = QORLinePairs)
        : QORCurveGP(From2D(points, count), join) {}

    void Draw(QORRender& render) override;
};
