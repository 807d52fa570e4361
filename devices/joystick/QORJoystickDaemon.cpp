/*
 * Polls one joystick and turns its state into device events. IsDeviceHere has to choose the
 * joystick first, since SendEvent fails without one, and EnumEvents fetches the event ids that the
 * sending methods use. Each poll sends the whole state, then the sliders, then the button changes,
 * and stops at the first send that fails.
 */
#include "devices/joystick/QORJoystickDaemon.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <utility>

#include "qor/os/QORProcess.h"
#include "qor/system/QORTrace.h"

QOR_IMPLEMENT_CLASS(QORJoystickDaemon, QORBaseUnknown)
QOR_IMPLEMENT_CODE_EXTENSION(QORJoystickDaemon_CreateExt, QORBaseUnknown, QORJoystickDaemon)

namespace {

constexpr int kPollsPerSecond = 20;
constexpr float kDeadZone = 0.1f;
constexpr int kUnsupportedSystems[] = {5, 6, 8};

constexpr std::pair<QORJoystick::Result, const char*> kExplanations[] = {
    {QORJoystick::NoDriver, "The joystick driver is not present."},
    {QORJoystick::InvalidParameter, "An invalid parameter was passed."},
    {QORJoystick::BadIdentifier, "The specified joystick identifier is invalid."},
    {QORJoystick::Unplugged, "The specified joystick is not connected to the system."}};

QORTrace* const trace = traopen("VRDaemon");

}  // namespace

QORJoystickDaemon::QORJoystickDaemon() : QORVRThreadedDaemon("SW_Joystick") {}

QORJoystickDaemon::~QORJoystickDaemon() {
    // The polling has to end while m_joystick and this class's SendEvent still exist; the base
    // destructor would come too late.
    Stop();
}

int QORJoystickDaemon::IsSupported() {
    return !std::ranges::all_of(kUnsupportedSystems, [](int system) { return QORAmIOnOS(system, -1, -1) != 0; });
}

int QORJoystickDaemon::IsDeviceHere() {
    // Joystick 1 is tried only if joystick 0 does not open.
    m_number = DetectJoystick(0);
    if (m_number == kNoJoystick)
        m_number = DetectJoystick(1);
    return m_number == kNoJoystick ? kFailure : kSuccess;
}

unsigned QORJoystickDaemon::DetectJoystick(unsigned number) {
    const QORJoystick::Result result = m_joystick.Open(number);
    if (result == QORJoystick::Success) {
        traprint(trace, 1, "Joystick %u was detected\n", number);
        return number;
    }
    traprint(trace, 1, "JOYSTICK %u error, joyGetPos returns %d\n", number, result);
    for (const auto& [code, explanation] : kExplanations) {
        // A code that is not in the table leaves just its number in the trace.
        if (code == result)
            traprint(trace, 1, "%s\n", explanation);
    }
    return kNoJoystick;
}

void QORJoystickDaemon::Error() {
    std::fputs("You asked for an automatic launch of the joystick,\n but no joystick is detected\n", stdout);
}

void QORJoystickDaemon::EnumEvents() {
    BeginDeclaration();
    m_stateId = DeclareEvent("JOYSTICK_EVENT", 9, 0, 0);
    m_pressId = DeclareEvent("BUTTON_PRESS", 1, 0, 0);
    m_releaseId = DeclareEvent("BUTTON_RELEASE", 1, 0, 0);
    m_sliders[0].eventId = DeclareEvent("SLIDER1_EVENT", 0, 0, 1);
    m_sliders[1].eventId = DeclareEvent("SLIDER2_EVENT", 0, 0, 1);
    m_sliders[2].eventId = DeclareEvent("SLIDER3_EVENT", 0, 0, 1);
    EndDeclaration();
}

void QORJoystickDaemon::BeginEvents() {
    // Each run starts with the sliders at rest, so a centred stick sends nothing at first.
    for (Slider& slider : m_sliders)
        slider.deflected = false;
    QORVRThreadedDaemon::BeginEvents();
}

int QORJoystickDaemon::SendEvent() {
    QORJoystickState state;
    if (m_number == kNoJoystick || m_joystick.Read(state) != QORJoystick::Success)
        return kFailure;
    if (!SendState(state) || !SendSliders(state) || !SendButtons(state.buttons))
        return kFailure;
    // 1000 / 20 gives a pause of 50 ms after the work of a poll, so the real rate stays a little
    // under 20.
    QORSleep(1000 / kPollsPerSecond);
    return kSuccess;
}

bool QORJoystickDaemon::SendState(const QORJoystickState& state) {
    // The last value is the number of buttons held down: the mask 0b101 gives 2.
    return Send(m_stateId, double(state.x), double(state.y), state.z, double(state.r), state.u, state.v,
                state.pointOfView, static_cast<int>(state.buttons), std::popcount(state.buttons));
}

bool QORJoystickDaemon::SendSliders(const QORJoystickState& state) {
    // The y and r axes are turned round: a raw y of 0 goes in as kAxisMax and comes out as +1.
    return SendSlider(m_sliders[0], state.x) && SendSlider(m_sliders[1], QORJoystickState::kAxisMax - state.y) &&
           SendSlider(m_sliders[2], QORJoystickState::kAxisMax - state.r);
}

bool QORJoystickDaemon::SendSlider(Slider& slider, int position) {
    // Maps 0..kAxisMax to -1..+1, with the middle at 0. The 2.0 keeps the division out of integer
    // arithmetic.
    const auto value = static_cast<float>(2.0 * position / QORJoystickState::kAxisMax - 1.0);
    const bool deflected = std::abs(value) >= kDeadZone;
    const bool wasDeflected = std::exchange(slider.deflected, deflected);
    // Inside the dead zone a single 0 is sent, on the way back to rest. The values 0.5, 0.05, 0.02
    // send 0.5, then 0, then nothing.
    return (!deflected && !wasDeflected) || Send(slider.eventId, deflected ? value : 0.0f);
}

bool QORJoystickDaemon::SendButtons(std::uint32_t buttons) {
    // The bits that differ are the buttons that changed. From 0b0110 to 0b0011 the result is
    // 0b0101: button 0 was pressed and button 2 released. The new mask is stored before anything
    // is sent.
    std::uint32_t changes = buttons ^ std::exchange(m_previousButtons, buttons);
    if (changes == 0)
        return true;
    // Each step clears the lowest set bit, as in 0b0101, 0b0100, 0, so the loop runs once per
    // changed button.
    for (; changes != 0; changes &= changes - 1) {
        const int bit = std::countr_zero(changes);
        *GetSockets() << (buttons >> bit & 1 ? m_pressId : m_releaseId) << bit;
    }
    // One confirmation covers all the changes of this poll.
    return Confirm();
}
