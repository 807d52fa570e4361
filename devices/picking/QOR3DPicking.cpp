/*
 * Ties one position driver and one position device into a picking session and forwards the picking
 * requests of its callers to the device. Starting brings up the device, then the driver, whose
 * events and calibration are then handed to the device. Stopping takes both down again, and the
 * running flag makes repeated starts and stops harmless.
 */
#include "qor/devices/QOR3DPicking.h"

#include "devices/picking/QORPositionDevice.h"
#include "devices/picking/QORPositionDriver.h"
#include "qor/input/QOR3DManipulator.h"
#include "qor/system/QORICreateInstance.h"

QOR3DPicking::QOR3DPicking(QORPositionDriver* driver, QORPositionDevice* device) : m_device(device), m_driver(driver) {}

QOR3DPicking::~QOR3DPicking() {
    Stop3DPicking();
}

void QOR3DPicking::Start3DPicking() {
    if (m_running || !m_device || !m_driver)
        return;
    m_device->Start3DPicking();
    // A driver that fails to start rolls the device back. The running flag is still false then, so
    // a later call can try again.
    if (!m_driver->Init())
        return m_device->Stop3DPicking();
    m_running = true;
    m_device->ApplyCalibration(m_driver->GetEventIterator(), m_driver->GetCalibration());

    const auto examine = QORAdopt(QORCreateExternalObject("QORVRExamine", nullptr, "QORImmersiveUI", nullptr));
    // This has to follow the device's start, which clears its local manipulator.
    SetLocalTransformation3DManipulator(QORRef(QORKindCast<QOR3DManipulator>(examine.Get())).Detach());
}

void QOR3DPicking::Stop3DPicking() {
    if (!m_running)
        return;
    m_running = false;
    // The device stops first, so its cursor drops the driver's samples before the driver itself
    // stops.
    m_device->Stop3DPicking();
    m_driver->Stop();
    SetLocalTransformation3DManipulator(nullptr);
}

QOR3DCursorRep* QOR3DPicking::Get3DCursorRep() const {
    return m_device ? m_device->Get3DCursorRep() : nullptr;
}

int QOR3DPicking::Set3DPickingRepVisibility(int on) {
    return m_device ? m_device->Set3DCursorVisibility(on) : 0;
}

void QOR3DPicking::Set3DManipulator(QOR3DManipulator* manipulator) {
    if (m_device)
        m_device->Set3DManipulator(manipulator);
}

void QOR3DPicking::SetLocalTransformation3DManipulator(QOR3DManipulator* manipulator) {
    // The device holds this manipulator only weakly, so the reference adopted here is what this
    // class contributes to keeping it alive.
    m_localTransformation = QORAdopt(manipulator);
    if (m_device)
        m_device->SetLocalTransformation3DManipulator(manipulator);
}

void QOR3DPicking::GetLocalTransformationClassName(QORString& name) const {
    name = m_localTransformation ? m_localTransformation->IsA() : "NULL";
}
