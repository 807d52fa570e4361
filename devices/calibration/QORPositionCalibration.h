#pragma once

#include "qor/devices/QORCalibration.h"
#include "qor/maths/QOR4x4Matrix.h"
#include "qor/system/QORRef.h"

class QOR3DViewer;
class QORSupport;

/// Places an absolute tracker in the model, by laying the physical screen on the viewer's window.
class QORPositionCalibration : public QORCalibration {
    QOR_DECLARE_CLASS(QORPositionCalibration)

public:
    /// Whose transformation of the VR configuration leads to the screen.
    enum Tracker : int { HandTracker = 0, HeadTracker = 1 };

    /// Neither is referenced. A null viewer leaves the former one.
    void SetViewer(QORSupport* support, QOR3DViewer* viewer);

    /// Learns where the screen is: from the VR configuration, else from the settings. With automatic calibration
    /// `sample`, which may be null, is the tracker held against the middle of the screen's lower edge.
    void CalibrateScreen(const QORVRDeviceEvent* sample, Tracker tracker);
    int Calibrate(QORVRDeviceEvent* sample) override;

    /// `scale` is model units for one unit of the tracker; 0 until the screen's height is known.
    void GetComputedFrames(QOR4x4Matrix& model, float& scale, QOR4x4Matrix& tracker) const;

private:
    void ReadScreenFromSettings(const QORVRDeviceEvent* sample);
    void SetScreen(const QORMathVectorf& across, const QORMathVectorf& downwards, const QORMathPointf& lowerRight);

    QORWeak<QOR3DViewer> m_viewer;
    QORWeak<QORSupport> m_support;

    bool m_screenCalibrated = false;
    /// Right, normal and down at the middle of the lower edge, in the tracker's coordinates.
    QOR4x4Matrix m_screen;
    float m_screenHeight = 0;

    QOR4x4Matrix m_computedModel;
    QOR4x4Matrix m_computedTracker;
    float m_scale = 0;
};
