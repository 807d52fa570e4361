#pragma once

#include <array>
#include <cstdint>

#include "qor/os/QORJoystick.h"
#include "qor/system/QORICreateInstance.h"
#include "qor/vr/QORIVRDaemon.h"
#include "qor/vr/QORVRThreadedDaemon.h"

/// The daemon of joystick 0, or else of joystick 1: its whole state, three sliders, and the changes of its buttons.
class QORJoystickDaemon : public QORVRThreadedDaemon {
    QOR_DECLARE_CLASS(QORJoystickDaemon)

public:
    static constexpr unsigned kNoJoystick = 65535;

    QORJoystickDaemon();
    ~QORJoystickDaemon() override;

    int IsSupported() override;
    int IsDeviceHere() override;
    void Error() override;
    void EnumEvents() override;
    void BeginEvents() override;
    int SendEvent() override;

    /// Opens that joystick and answers its number, or kNoJoystick.
    unsigned DetectJoystick(unsigned number);

private:
    struct Slider {
        int eventId = 0;
        bool deflected = false;  ///< The last value sent was not 0.
    };

    bool SendState(const QORJoystickState& state);
    bool SendSliders(const QORJoystickState& state);
    bool SendSlider(Slider& slider, int position);
    bool SendButtons(std::uint32_t buttons);

    QORJoystick m_joystick;
    unsigned m_number = kNoJoystick;
    int m_stateId = 0;
    int m_pressId = 0;
    int m_releaseId = 0;
    std::array<Slider, 3> m_sliders;
    /// All down at first, so that the first poll reports every button that is up.
    std::uint32_t m_previousButtons = ~0u;
};

class QORJoystickDaemon_CreateExt : public QORInstanceFactory<QORJoystickDaemon> {
    QOR_DECLARE_CLASS(QORJoystickDaemon_CreateExt)
};
