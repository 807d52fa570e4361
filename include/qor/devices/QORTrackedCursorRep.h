#pragma once

#include <vector>

#include "qor/maths/QOR4x4Matrix.h"
#include "qor/os/QORLocks.h"
#include "qor/scene/QOR3DCustomRep.h"

class QORCalibration;
class QORTrackedGP;
class QORVRDynamicGP;
class QORVREventIterator;

/// Shapes that follow a tracker at the rate of the frames: the first that is drawn reads the newest sample for all.
class QOR_VIS_API QORTrackedCursorRep : public QOR3DCustomRep {
    QOR_DECLARE_CLASS(QORTrackedCursorRep)

public:
    /// The shapes have their own sizes, so `length` changes nothing.
    explicit QORTrackedCursorRep(float length);
    ~QORTrackedCursorRep() override;

    /// Neither is referenced, and either may be null.
    void ApplyCalibration(QORVREventIterator* samples, QORCalibration* calibration);

    /// Takes over one reference on `shape`. Answers false, and takes nothing, for null, for a shape that is in the rep
    /// already, and while the rep has no samples to follow.
    bool AddTrackedGP(QORVRDynamicGP* shape, const QORGraphicAttributeSet& attributes);
    /// Hands that reference back. Answers false for a shape that is not in the rep.
    bool RemoveTrackedGP(QORVRDynamicGP* shape);

    /// Held while a sample is read. The accessors below take no lock.
    void Lock() { m_mutex.lock(); }
    void Unlock() { m_mutex.unlock(); }

    /// Whether the sample for this frame has been read.
    int IsUpdated() const { return m_updated; }
    void SetUpdated() { m_updated = true; }
    void ResetUpdated() { m_updated = false; }

    /// Where the shapes are drawn: the pose in the model, model units for one of the tracker, and the tracker's pose.
    void SetTrackedState(const QOR4x4Matrix& position, float scale, const QOR4x4Matrix& rawPosition);
    void GetTrackedState(QOR4x4Matrix& position, float& scale, QOR4x4Matrix& rawPosition) const;

protected:
    const QOR4x4Matrix& GetTrackedPosition() const { return m_position; }
    float GetTrackedScale() const { return m_scale; }

private:
    friend class QORTrackedGP;

    void UpdateOncePerFrame();

    std::vector<QORRef<QORTrackedGP>> m_tracked;
    QORVREventIterator* m_samples = nullptr;
    QORCalibration* m_calibration = nullptr;

    QORMutex m_mutex;
    bool m_updated = false;
    QOR4x4Matrix m_position;
    QOR4x4Matrix m_rawPosition;
    float m_scale = 1;
};
