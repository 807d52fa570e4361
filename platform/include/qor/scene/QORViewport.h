#pragma once

/// What a viewpoint shows of the model on a support of some size.
class QORViewport {
public:
    QORViewport() = default;
    QORViewport(float x1, float x2, float y1, float y2) : m_x1(x1), m_x2(x2), m_y1(y1), m_y2(y2) {}

    /// The visible rectangle: in model coordinates for a 2D viewpoint, in eye space at the target for a 3D one.
    void GetParameter(float& x1, float& x2, float& y1, float& y2) const {
        x1 = m_x1;
        x2 = m_x2;
        y1 = m_y1;
        y2 = m_y2;
    }

private:
    float m_x1 = 0.f;
    float m_x2 = 0.f;
    float m_y1 = 0.f;
    float m_y2 = 0.f;
};
