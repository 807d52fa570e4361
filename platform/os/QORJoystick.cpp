/*
 * Reads a Linux joystick device, or a pipe that carries the same events, without blocking. Open
 * learns which axis code each axis number has and then calls Read, which drains the waiting events
 * into m_state and copies that out. MoveAxis turns one axis event into a position or a hat
 * direction by way of the stored codes.
 */
#include "qor/os/QORJoystick.h"

#include <fcntl.h>
#include <linux/joystick.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

constexpr unsigned kJoystickCount = 16;
constexpr int kButtonCount = 32;
/// What the axes mean where the device does not say, as on a pipe.
constexpr std::uint8_t kUsualAxes[] = {ABS_X, ABS_Y, ABS_Z, ABS_RZ, ABS_RY, ABS_RX, ABS_HAT0X, ABS_HAT0Y};

std::string DevicePath(unsigned number) {
    // QOR_JOYSTICK0 in the environment, for instance, replaces /dev/input/js0.
    const char* chosen = std::getenv(("QOR_JOYSTICK" + std::to_string(number)).c_str());
    return chosen ? chosen : "/dev/input/js" + std::to_string(number);
}

bool IsPipe(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISFIFO(status.st_mode);
}

/// The device counts from -32767 to 32767.
int ToPosition(int value) {
    // Positive values gain one, so 32767 ends 32768 above rest while -32767 ends 32767 below it.
    return std::max(QORJoystickState::kAxisRest + value + (value > 0), 0);
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

int HatDirection(int x, int y) {
    // Rows go by y and columns by x, in hundredths of a degree clockwise from up: x = 1, y = 0
    // gives 9000.
    constexpr int kDirections[3][3] = {
        {31500, 0, 4500}, {27000, QORJoystickState::kHatCentred, 9000}, {22500, 18000, 13500}};
    return kDirections[Sign(y) + 1][Sign(x) + 1];
}

}  // namespace

QORJoystick::Result QORJoystick::Open(unsigned number) {
    // JSIOCGAXMAP fills ABS_CNT entries, so a smaller array would be overrun.
    static_assert(kMaxAxes == ABS_CNT);
    Close();
    if (number >= kJoystickCount)
        return BadIdentifier;
    m_descriptor = open(DevicePath(number).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_descriptor < 0)
        return errno == ENOENT ? Unplugged : NoDriver;

    m_state = {};
    m_hatX = m_hatY = 0;
    // Axes without a usual meaning get a code that MoveAxis matches to nothing.
    m_axisCodes.fill(ABS_MISC);
    std::ranges::copy(kUsualAxes, m_axisCodes.begin());
    if (!IsPipe(m_descriptor) && ioctl(m_descriptor, JSIOCGAXMAP, m_axisCodes.data()) < 0) {
        Close();
        return InvalidParameter;
    }
    // The driver queues the present positions as initial events on opening; reading them now puts
    // them into m_state.
    QORJoystickState ignored;
    return Read(ignored);
}

void QORJoystick::Close() {
    if (m_descriptor >= 0)
        close(std::exchange(m_descriptor, -1));
}

QORJoystick::Result QORJoystick::Read(QORJoystickState& state) {
    js_event event{};
    ssize_t size;
    while ((size = read(m_descriptor, &event, sizeof event)) == sizeof event) {
        // Initial events differ from later changes only by this flag, so both take the same path.
        const int type = event.type & ~JS_EVENT_INIT;
        if (type == JS_EVENT_AXIS && event.number < kMaxAxes) {
            MoveAxis(event.number, event.value);
        } else if (type == JS_EVENT_BUTTON && event.number < kButtonCount) {
            const std::uint32_t bit = 1u << event.number;
            m_state.buttons = event.value ? m_state.buttons | bit : m_state.buttons & ~bit;
        }
    }
    // EAGAIN only means that the queue is empty. End of file, a partial event or another error
    // closes the device.
    if (size >= 0 || errno != EAGAIN) {
        Close();
        return Unplugged;
    }
    state = m_state;
    return Success;
}

void QORJoystick::MoveAxis(int axis, int value) {
    static constexpr std::pair<int, int QORJoystickState::*> kPositions[] = {
        {ABS_X, &QORJoystickState::x},        {ABS_Y, &QORJoystickState::y},  {ABS_Z, &QORJoystickState::z},
        {ABS_THROTTLE, &QORJoystickState::z}, {ABS_RZ, &QORJoystickState::r}, {ABS_RUDDER, &QORJoystickState::r},
        {ABS_RY, &QORJoystickState::u},       {ABS_RX, &QORJoystickState::v}};
    const int code = m_axisCodes[axis];
    for (const auto& [axisCode, position] : kPositions) {
        if (axisCode == code)
            m_state.*position = ToPosition(value);
    }
    // An event moves one hat axis, but a direction needs both, so the last value of each is kept.
    if (code == ABS_HAT0X || code == ABS_HAT0Y) {
        (code == ABS_HAT0X ? m_hatX : m_hatY) = value;
        m_state.pointOfView = HatDirection(m_hatX, m_hatY);
    }
}
