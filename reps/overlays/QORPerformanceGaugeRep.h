#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qor/scene/QOR2DRep.h"

class QORVizDuration;

/// Shows how long a frame took, in the bottom left corner of an overlay: a bar of one pixel for each millisecond, and
/// in the development stage one more line for each part of the frame.
class QORPerformanceGaugeRep : public QOR2DRep {
public:
    QORPerformanceGaugeRep();

    /// Copies what it shows. Null takes the name away and keeps the rest.
    void SetDuration(const QORVizDuration* duration);
    /// Replaces the lines of the parts by that many empty ones.
    void SetChildCount(int count);

    void DrawShading(QORRender& render, int inside) override;
    /// Draws this line and those of its parts from `*y` upwards, and leaves `*y` above them.
    void DrawGauge(QORRender& render, float* y, float indent) const;

private:
    void DrawBar(QORRender& render, float y, float indent) const;

    std::string m_name;
    std::string m_unit;
    unsigned m_elapsedTime = 0;
    std::vector<std::unique_ptr<QORPerformanceGaugeRep>> m_parts;
};
