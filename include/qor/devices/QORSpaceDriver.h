#pragma once

#include "qor/QORExport.h"

class QORSpaceCalibration;

/// Keeps the space mouse's calibration alive for an application. User-interface thread only.
class QOR_VIS_API QORSpaceDriver {
public:
    /// Each does nothing when it was the last one called.
    static void Instantiate();
    static void Uninstantiate();

    /// Good until Uninstantiate. Null before Instantiate, and while no space mouse is in use.
    static QORSpaceCalibration* GetSpaceCalibration();

private:
    QORSpaceDriver() = default;
    ~QORSpaceDriver();

    static QORSpaceDriver* _driver;

    QORSpaceCalibration* m_calibration = nullptr;
};
