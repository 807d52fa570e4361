/*
 * Tells where the main screen's corners and the viewer's eyes are; the eye positions are kept
 * relative to the head and placed by the head matrix that the caller passes.
 */
#include "qor/devices/QORVRDisplayConfig.h"

QORVRDisplayConfig::~QORVRDisplayConfig() = default;

void QORVRDisplayConfig::GetMainScreenCoordinates(QORMathPointf& upperLeft, QORMathPointf& upperRight,
                                                  QORMathPointf& lowerRight, QORMathPointf& lowerLeft) const {
    upperLeft = m_corners[0];
    upperRight = m_corners[1];
    lowerRight = m_corners[2];
    lowerLeft = m_corners[3];
}

void QORVRDisplayConfig::GetEye(const QOR4x4Matrix& head, QORMathPointf& eye) const {
    eye = head * m_eye;
}

void QORVRDisplayConfig::GetLeftEye(const QOR4x4Matrix& head, QORMathPointf& eye) const {
    // The shift along x is made before the head matrix applies, so it turns with the head: an
    // m_ipd of 0.06 puts this eye at -0.03 and the right one at +0.03 from m_eye.
    eye = head * (m_eye - QORMathVectorf(m_ipd / 2, 0, 0));
}

void QORVRDisplayConfig::GetRightEye(const QOR4x4Matrix& head, QORMathPointf& eye) const {
    eye = head * (m_eye + QORMathVectorf(m_ipd / 2, 0, 0));
}
