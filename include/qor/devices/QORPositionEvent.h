#pragma once

#include "qor/input/QORDeviceEvent.h"
#include "qor/maths/QOR4x4Matrix.h"

/// Where a tracked hand is.
class QOR_VIS_API QORPositionEvent : public QORDeviceEvent {
    QOR_DECLARE_CLASS(QORPositionEvent)

public:
    /// The calibrated pose, in the model.
    const QOR4x4Matrix& GetModelMatrix() const { return m_model; }
    void SetModelMatrix(const QOR4x4Matrix& matrix) { m_model = matrix; }
    /// The pose as the tracker gave it.
    const QOR4x4Matrix& GetTrackerMatrix() const { return m_tracker; }
    void SetTrackerMatrix(const QOR4x4Matrix& matrix) { m_tracker = matrix; }
    /// Model units for one unit of the tracker.
    float GetScaleFactor() const { return m_scale; }
    void SetScaleFactor(float scale) { m_scale = scale; }

private:
    QOR4x4Matrix m_model;
    QOR4x4Matrix m_tracker;
    float m_scale = 1;
};

/// How far a hat switch, or the sliders that stand for one, is pushed. The indices are the model matrix's translation.
class QOR_VIS_API QORTopHatEvent : public QORPositionEvent {
    QOR_DECLARE_CLASS(QORTopHatEvent)

public:
    float GetLeftRightIndex() const { return GetModelMatrix().GetTranslation().x; }
    float GetBackFrontIndex() const { return GetModelMatrix().GetTranslation().y; }
    float GetTwistIndex() const { return GetModelMatrix().GetTranslation().z; }
    void GetIndexTriplet(float& leftRight, float& backFront, float& twist) const;
    void SetIndexTriplet(float leftRight, float backFront, float twist);
};
