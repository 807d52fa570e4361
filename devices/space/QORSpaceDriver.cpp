/*
 * Keeps one QORSpaceDriver between Instantiate and Uninstantiate and lends out its space
 * calibration, which it releases when deleted.
 */
#include "qor/devices/QORSpaceDriver.h"

#include <utility>

#include "qor/vr/QORSpaceListenerBase.h"

QORSpaceDriver* QORSpaceDriver::_driver = nullptr;

QORSpaceDriver::~QORSpaceDriver() {
    if (m_calibration)
        m_calibration->Release();
}

void QORSpaceDriver::Instantiate() {
    if (!_driver)
        _driver = new QORSpaceDriver;
}

void QORSpaceDriver::Uninstantiate() {
    delete std::exchange(_driver, nullptr);
}

QORSpaceCalibration* QORSpaceDriver::GetSpaceCalibration() {
    if (!_driver)
        return nullptr;
    // A calibration that does not exist yet is not made here; the next call looks again.
    if (!_driver->m_calibration && QORSpaceCalibration::IsInstantiated())
        _driver->m_calibration = QORSpaceCalibration::GetInstance();
    return _driver->m_calibration;
}
