#pragma once

#include <memory>
#include <optional>

#include "qor/devices/QORSerialPort.h"
#include "qor/os/QORLocks.h"
#include "qor/system/QORICreateInstance.h"
#include "qor/vr/QORIVRDaemon.h"
#include "qor/vr/QORVRThreadedDaemon.h"

/// The daemon of the lighted function keypad. It gives the port up while another application is the active one.
class QORTabletDaemon : public QORVRThreadedDaemon {
    QOR_DECLARE_CLASS(QORTabletDaemon)

public:
    QORTabletDaemon();
    ~QORTabletDaemon() override;

    /// The daemon that polled last; null after a deactivation.
    static QORTabletDaemon* GetCurrentInstance();

    void EnumEvents() override;
    int SendEvent() override;

    /// Tries for a second; then shows the lamps.
    void OpenPort();
    /// Does nothing while the port is closed.
    void SetLights(unsigned mask);

private:
    struct Reading {
        bool silent = false;  ///< The port is open and nothing came.
        std::optional<int> key = {};
    };

    Reading ReadKeypad();
    void OnActivation() { OpenPort(); }
    void OnDeactivation();

    QORMutex m_portLock;  ///< Guards the pointer and every exchange with the keypad.
    std::unique_ptr<QORSerialPort> m_port;
    int m_buttonPressId = 0;
    int m_emptyPolls = 0;
};

class QORTabletDaemon_CreateExt : public QORInstanceFactory<QORTabletDaemon> {
    QOR_DECLARE_CLASS(QORTabletDaemon_CreateExt)
};
