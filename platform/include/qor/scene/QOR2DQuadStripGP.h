#pragma once

#include "qor/scene/QORPointsGP.h"

/// A band of quadrilaterals: each pair of points closes one with the pair before it.
class QOR_PLATFORM_API QOR2DQuadStripGP : public QORPointsGP {
    QOR_DECLARE_CLASS(QOR2DQuadStripGP)

public:
    /// `colors` gives red, green and blue (0..1) for each point, blended in between; null takes the attribute set's.
    QOR2DQuadStripGP(const float* points, int count, const float* colors = nullptr);

    std::span<const float> GetColors() const { return m_colors; }

    void Draw(QORRender& render) override;
    int GetDimension() const override { return 2; }
    QORTessellation Tessellate() const override;

private:
    std::vector<float> m_colors;
};
