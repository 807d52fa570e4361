#pragma once

#include <array>

#include "qor/maths/QOR4x4Matrix.h"

/// Where a user's eyes and main screen are. Every point starts at the origin; a subclass sets them.
class QOR_VIS_API QORVRDisplayConfig {
public:
    virtual ~QORVRDisplayConfig();

    void GetMainScreenCoordinates(QORMathPointf& upperLeft, QORMathPointf& upperRight, QORMathPointf& lowerRight,
                                  QORMathPointf& lowerLeft) const;
    /// The point between the eyes, and each eye, of a head that has that pose.
    void GetEye(const QOR4x4Matrix& head, QORMathPointf& eye) const;
    void GetLeftEye(const QOR4x4Matrix& head, QORMathPointf& eye) const;
    void GetRightEye(const QOR4x4Matrix& head, QORMathPointf& eye) const;
    /// The distance between the pupils.
    float GetIPD() const { return m_ipd; }

protected:
    QORMathPointf m_eye;
    float m_ipd = 50;
    /// Clockwise from the upper left.
    std::array<QORMathPointf, 4> m_corners;
};
