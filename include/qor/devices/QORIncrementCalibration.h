#pragma once

#include "qor/devices/QORCalibration.h"
#include "qor/maths/QOR4x4Matrix.h"
#include "qor/maths/QORMathTransformation.h"
#include "qor/system/QORRef.h"

class QOR3DViewer;

/// Adds up the small moves of a relative device, such as a six-axis controller, into a frame in the model.
class QOR_VIS_API QORIncrementCalibration : public QORCalibration {
    QOR_DECLARE_CLASS(QORIncrementCalibration)

public:
    /// Which frame the moves are made in: that of the viewpoint, at its target, or the one that was set.
    enum Mode : int { FollowViewpoint = 0, FixedModelFrame = 1 };
    /// Automatic scaling, which needs `FollowViewpoint`, makes ten increment sizes the width of the view.
    enum ScalingMode : int { AutomaticScaling = 0, GivenScaling = 1 };

    explicit QORIncrementCalibration(Mode mode = FollowViewpoint) : m_mode(mode) {}

    /// Not referenced. Null is ignored.
    void SetViewer(QOR3DViewer* viewer);

    /// Unless the scaling is then automatic, these two put the scaling factors back to 1.
    void SetMode(Mode mode);
    void SetScalingMode(ScalingMode mode);
    Mode GetMode() const { return m_mode; }
    ScalingMode GetScalingMode() const { return m_scalingMode; }

    void SetIncrementSizeInMM(float size) { m_incrementSize = size; }
    float GetIncrementSizeInMM() const { return m_incrementSize; }
    void SetScalingFactor(float factor) { SetScalingFactor(factor, factor, factor); }
    void SetScalingFactor(float x, float y, float z) { m_factors = {x, y, z}; }
    void GetScalingFactor(float& x, float& y, float& z) const;

    void SetUpRightTrackerFrame(const QORMathDirectionf& up, const QORMathDirectionf& right);
    void GetUpRightTrackerFrame(QORMathDirectionf& up, QORMathDirectionf& right) const;
    void SetUpRightModelFrame(const QORMathDirectionf& up, const QORMathDirectionf& right);
    void GetUpRightModelFrame(QORMathDirectionf& up, QORMathDirectionf& right) const;

    /// The frame that the next increment moves, in the tracker's space or in the model's.
    void SetTrackerFrameToIncrement(const QOR4x4Matrix& frame);
    void SetModelFrameToIncrement(const QOR4x4Matrix& frame);
    /// The tracker frame that `Init` goes back to.
    void SetFirstFrame(const QOR4x4Matrix& frame) { m_firstFrame = frame; }
    void GetFirstFrame(QOR4x4Matrix& frame) const { frame = m_firstFrame; }
    void Init() { SetTrackerFrameToIncrement(m_firstFrame); }

    /// Answers 0 without a viewer, and when the scaling is automatic but the window or the increment has no size.
    int Calibrate(const QOR4x4Matrix& increment);
    int Calibrate(QORVRDeviceEvent* sample) override;

    void GetComputedModelFrame(QOR4x4Matrix& frame) const { frame = m_computedModel; }
    void GetComputedTrackerFrame(QOR4x4Matrix& frame) const { frame = m_computedTracker; }
    /// The move that the last increment made in the model.
    void GetModelTransformation(QORMathTransformation& move) const { move = m_lastMove; }

    /// Multiplies the translation of `matrix`, and nothing else.
    static void ScaleMatrix(QOR4x4Matrix& matrix, float x, float y, float z);

private:
    bool ScalesAutomatically() const { return m_mode == FollowViewpoint && m_scalingMode == AutomaticScaling; }
    bool ScaleToView();
    QOR4x4Matrix InModelUnits(QOR4x4Matrix matrix) const;
    QOR4x4Matrix InTrackerUnits(QOR4x4Matrix matrix) const;

    QORWeak<QOR3DViewer> m_viewer;
    Mode m_mode;
    ScalingMode m_scalingMode = AutomaticScaling;
    float m_incrementSize = 1;
    QORMathVectorf m_factors{1, 1, 1};

    QOR4x4Matrix m_trackerFrame;
    QOR4x4Matrix m_modelFrame;
    QOR4x4Matrix m_firstFrame;
    QOR4x4Matrix m_computedTracker;
    QOR4x4Matrix m_computedModel;
    bool m_modelFrameIsGiven = false;  ///< For the next increment only.
    QORMathTransformation m_lastMove;
};
