#pragma once

#include <array>
#include <cstdint>

#include "qor/QORExport.h"

/// Where the controls of a joystick stand.
struct QORJoystickState {
    static constexpr int kAxisRest = 32767;
    static constexpr int kAxisMax = 65535;
    static constexpr int kHatCentred = 65535;

    /// From 0 to kAxisMax. `z` is the throttle and `r` the rudder or twist.
    int x = kAxisRest, y = kAxisRest, z = kAxisRest, r = kAxisRest, u = kAxisRest, v = kAxisRest;
    /// The hat's direction in hundredths of a degree, clockwise from forward.
    int pointOfView = kHatCentred;
    std::uint32_t buttons = 0;
};

/// Joystick n is the device `$QOR_JOYSTICK<n>`, else /dev/input/js<n>. For one thread at a time.
class QOR_PLATFORM_API QORJoystick {
public:
    enum Result : int {
        Success = 0,
        BadIdentifier = 2,
        NoDriver = 6,
        InvalidParameter = 11,  ///< The file is no joystick.
        Unplugged = 167,
    };

    QORJoystick() = default;
    ~QORJoystick() { Close(); }
    QORJoystick(const QORJoystick&) = delete;
    QORJoystick& operator=(const QORJoystick&) = delete;

    Result Open(unsigned number);
    /// Never waits. `state` is left alone on failure, after which the joystick must be opened again.
    Result Read(QORJoystickState& state);

private:
    static constexpr int kMaxAxes = 64;

    void Close();
    void MoveAxis(int axis, int value);

    int m_descriptor = -1;
    std::array<std::uint8_t, kMaxAxes> m_axisCodes{};
    QORJoystickState m_state;
    int m_hatX = 0;
    int m_hatY = 0;
};
