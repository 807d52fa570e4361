/*
 * Draws several shapes with one tracked pose and scale that the cursor keeps for them all. Each
 * shape sits in a wrapper with a plain pointer back to the cursor; when drawn, the wrapper may
 * have the cursor refresh its pose from the newest device sample, then copies matrix and scale
 * into the shape. ApplyCalibration has to supply the samples before a shape can be added.
 */
#include "qor/devices/QORTrackedCursorRep.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "devices/calibration/Poses.h"
#include "qor/devices/QORCalibration.h"
#include "qor/devices/QORVRDynamicGP.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/vr/QORVREventIterator.h"

QOR_IMPLEMENT_CLASS(QORTrackedCursorRep, QOR3DCustomRep)

/// Draws one shape of a cursor where the cursor is. The cursor alone keeps that state, so its shapes always agree.
class QORTrackedGP : public QORDynamicGP {
public:
    /// Takes over one reference on `shape`.
    QORTrackedGP(QORVRDynamicGP* shape, QORTrackedCursorRep& owner) : m_shape(QORAdopt(shape)), m_owner(&owner) {}

    QORVRDynamicGP* GetShape() const { return m_shape.Get(); }

    /// From now on it draws nothing, whoever still holds it.
    QORRef<QORVRDynamicGP> Detach() {
        // DrawDynamic tests this pointer first, so it never reaches the shape pointer that the
        // move below empties.
        m_owner = nullptr;
        return std::move(m_shape);
    }

    void DrawDynamic(QORRender& render, QORViewpoint* viewpoint, void* extra) override {
        if (!m_owner)
            return;
        // Other kinds of viewpoint reuse the pose of the last refresh.
        if (QORKindCast<QOR3DViewpoint>(viewpoint))
            m_owner->UpdateOncePerFrame();
        m_shape->SetModMatrix(m_owner->GetTrackedPosition());
        m_shape->SetScaleFactor(m_owner->GetTrackedScale());
        m_shape->DrawDynamic(render, viewpoint, extra);
    }

private:
    QORRef<QORVRDynamicGP> m_shape;
    QORTrackedCursorRep* m_owner;
};

QORTrackedCursorRep::QORTrackedCursorRep(float) {}

// A wrapper is reference-counted and may outlive the cursor, so each one must lose its pointer to
// it here.
QORTrackedCursorRep::~QORTrackedCursorRep() {
    for (const QORRef<QORTrackedGP>& tracked : m_tracked)
        tracked->Detach();
}

void QORTrackedCursorRep::ApplyCalibration(QORVREventIterator* samples, QORCalibration* calibration) {
    m_samples = samples;
    m_calibration = calibration;
}

bool QORTrackedCursorRep::AddTrackedGP(QORVRDynamicGP* shape, const QORGraphicAttributeSet& attributes) {
    // A refused shape is not adopted: its reference stays with the caller.
    if (!m_samples || !shape || std::ranges::count(m_tracked, shape, &QORTrackedGP::GetShape) > 0)
        return false;
    auto* tracked = new QORTrackedGP(shape, *this);
    m_tracked.emplace_back(tracked);
    AddGP(tracked, attributes);
    return true;
}

bool QORTrackedCursorRep::RemoveTrackedGP(QORVRDynamicGP* shape) {
    const auto found = std::ranges::find(m_tracked, shape, &QORTrackedGP::GetShape);
    if (found == m_tracked.end())
        return false;
    QORTrackedGP* tracked = found->Get();
    // Detach returns a temporary reference that dies at once. This extra one hands the caller back
    // what AddTrackedGP took over.
    shape->AddRef();
    tracked->Detach();
    RemoveGP(tracked);
    tracked->Destroy();
    // Erased last, because `tracked` is a plain pointer taken from this entry.
    m_tracked.erase(found);
    return true;
}

void QORTrackedCursorRep::UpdateOncePerFrame() {
    // The lock spans the test and SetUpdated, so two drawing threads cannot both process the
    // samples.
    const std::scoped_lock lock(m_mutex);
    if (!m_samples || IsUpdated())
        return;
    m_samples->Synchronize();
    QORVRDeviceEvent* sample = m_samples->Newest();
    // If one of these is missing or the calibration fails, the previous pose stays, and the frame
    // still counts as updated.
    if (sample && m_calibration && m_calibration->Calibrate(sample))
        qor::GetComputedFrames(*m_calibration, m_position, m_scale, m_rawPosition);
    SetUpdated();
}

void QORTrackedCursorRep::SetTrackedState(const QOR4x4Matrix& position, float scale, const QOR4x4Matrix& rawPosition) {
    m_position = position;
    m_scale = scale;
    m_rawPosition = rawPosition;
}

void QORTrackedCursorRep::GetTrackedState(QOR4x4Matrix& position, float& scale, QOR4x4Matrix& rawPosition) const {
    position = m_position;
    scale = m_scale;
    rawPosition = m_rawPosition;
}
