/*
 * Opens a serial terminal for exclusive use, puts it into raw mode and moves bytes under a
 * time-out. Open takes a lock and switches off the terminal's own processing; GetState and
 * SetState translate between plain values and termios bits through shared tables. Read and Write
 * pass a non-blocking transfer and a rule for its deadline to qor::TransferAll, and may return
 * fewer bytes than asked.
 */
#include "qor/os/QORSerialLine.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "platform/os/Descriptors.h"

namespace {

// One row of a translation table, searched by value in Encode and by bits in Decode.
template <class Value>
struct Code {
    Value value;
    tcflag_t bits;
};

constexpr Code<unsigned> kSpeeds[] = {{50, B50},         {75, B75},         {110, B110},       {134, B134},
                                      {150, B150},       {200, B200},       {300, B300},       {600, B600},
                                      {1200, B1200},     {1800, B1800},     {2400, B2400},     {4800, B4800},
                                      {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600},
                                      {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600}};
constexpr Code<int> kByteSizes[] = {{5, CS5}, {6, CS6}, {7, CS7}, {8, CS8}};
// With CMSPAR the parity bit is constant: PARODD makes it 1 (mark), and without PARODD it is 0
// (space).
constexpr Code<int> kParities[] = {{QORSerialLine::NoParity, 0},
                                   {QORSerialLine::OddParity, PARENB | PARODD},
                                   {QORSerialLine::EvenParity, PARENB},
                                   {QORSerialLine::MarkParity, PARENB | CMSPAR | PARODD},
                                   {QORSerialLine::SpaceParity, PARENB | CMSPAR}};
constexpr tcflag_t kParityMask = PARENB | PARODD | CMSPAR;
constexpr tcflag_t kFramingMask = CSIZE | kParityMask;

/// 0 for bits that the table lacks.
template <class Value, std::size_t count>
Value Decode(const Code<Value> (&codes)[count], tcflag_t bits) {
    const auto* found = std::ranges::find(codes, bits, &Code<Value>::bits);
    return found == std::end(codes) ? 0 : found->value;
}

// Empty for a value that the table lacks, since 0 is a proper code, as for NoParity.
template <class Value, std::size_t count>
std::optional<tcflag_t> Encode(const Code<Value> (&codes)[count], Value value) {
    const auto* found = std::ranges::find(codes, value, &Code<Value>::value);
    return found == std::end(codes) ? std::nullopt : std::optional(found->bits);
}

bool MakeRaw(int descriptor) {
    termios settings{};
    if (tcgetattr(descriptor, &settings) != 0)
        return false;
    // cfmakeraw forces eight bits without parity, so the framing is saved first and put back after
    // it.
    const tcflag_t framing = settings.c_cflag & kFramingMask;
    cfmakeraw(&settings);
    // CLOCAL ignores the modem control lines and CREAD enables the receiver; clearing CRTSCTS
    // stops hardware flow control from holding back output.
    settings.c_cflag = (settings.c_cflag & ~(kFramingMask | CRTSCTS)) | framing | CLOCAL | CREAD;
    // cfmakeraw clears IXON but leaves these two flow control flags.
    settings.c_iflag &= ~(IXOFF | IXANY);
    return tcsetattr(descriptor, TCSANOW, &settings) == 0;
}

// Allows one extra millisecond per byte: 500 ms for 100 bytes ends after 600 ms. Without a
// time-out the wait has no end.
qor::Deadline TransferDeadline(std::optional<std::chrono::milliseconds> timeOut, std::size_t count) {
    return timeOut ? qor::After(*timeOut + std::chrono::milliseconds(count)) : qor::kNoDeadline;
}

}  // namespace

std::string QORSerialLine::GetDevicePath(int number) {
    // Numbers start at 0 here but at 1 in the variable: number 0 looks up QOR_COM1, then falls
    // back to /dev/ttyS0.
    const char* chosen = std::getenv(("QOR_COM" + std::to_string(number + 1)).c_str());
    return chosen ? chosen : "/dev/ttyS" + std::to_string(number);
}

QORSerialLine::~QORSerialLine() {
    Close();
}

std::error_code QORSerialLine::Open(const std::string& path) {
    Close();
    const int descriptor = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {errno, std::generic_category()};
    // The terminal's own exclusive mode does not hold against the superuser, hence the lock as well.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 || !MakeRaw(descriptor)) {
        // Taken before close, which may change errno. A lock held elsewhere is reported as a busy
        // device.
        const int error = errno == EWOULDBLOCK ? EBUSY : errno;
        close(descriptor);
        return {error, std::generic_category()};
    }
    // Further opens of the terminal now fail with EBUSY, except for a privileged process.
    ioctl(descriptor, TIOCEXCL);
    m_descriptor = descriptor;
    return {};
}

void QORSerialLine::Close() {
    if (m_descriptor < 0)
        return;
    // Exclusive mode belongs to the terminal, not to this descriptor, so it is lifted while the
    // descriptor is still open. Closing then releases the lock.
    ioctl(m_descriptor, TIOCNXCL);
    close(std::exchange(m_descriptor, -1));
}

std::optional<QORSerialLine::State> QORSerialLine::GetState() const {
    termios settings{};
    if (tcgetattr(m_descriptor, &settings) != 0)
        return std::nullopt;
    // A speed or size outside the tables is reported as 0.
    return State{.baudRate = Decode(kSpeeds, cfgetospeed(&settings)),
                 .byteSize = Decode(kByteSizes, settings.c_cflag & CSIZE),
                 .parity = Decode(kParities, settings.c_cflag & kParityMask),
                 .twoStopBits = (settings.c_cflag & CSTOPB) != 0};
}

bool QORSerialLine::SetState(const State& state) {
    const auto speed = Encode(kSpeeds, state.baudRate);
    const auto byteSize = Encode(kByteSizes, state.byteSize);
    const auto parity = Encode(kParities, state.parity);
    termios settings{};
    // All three values are looked up before anything is written, so an unsupported one leaves the
    // line as it was.
    if (!speed || !byteSize || !parity || tcgetattr(m_descriptor, &settings) != 0)
        return false;
    // Old bits must go first, since OR-ing CS7 over CS8 would leave CS8. The other flags keep what
    // MakeRaw set.
    settings.c_cflag &= ~(kFramingMask | CSTOPB);
    settings.c_cflag |= *byteSize | *parity | (state.twoStopBits ? CSTOPB : 0);
    return cfsetspeed(&settings, *speed) == 0 && tcsetattr(m_descriptor, TCSANOW, &settings) == 0;
}

std::size_t QORSerialLine::Read(void* buffer, std::size_t count) {
    if (m_descriptor < 0)
        return 0;
    // The first byte may take until `end`. After that a silence as long as the time-out also stops
    // the read, though never later than `end`, so a short message returns without waiting for the
    // full count.
    const qor::Deadline end = TransferDeadline(m_timeOut, count);
    return qor::TransferAll(
        m_descriptor, POLLIN, count,
        [&](std::size_t done) { return read(m_descriptor, static_cast<char*>(buffer) + done, count - done); },
        [&](std::size_t done) { return done > 0 ? std::min(end, TransferDeadline(m_timeOut, 0)) : end; });
}

std::size_t QORSerialLine::Write(const void* buffer, std::size_t count) {
    if (m_descriptor < 0)
        return 0;
    // One deadline covers the whole write, however many pieces it takes.
    const qor::Deadline end = TransferDeadline(m_timeOut, count);
    return qor::TransferAll(
        m_descriptor, POLLOUT, count,
        [&](std::size_t done) { return write(m_descriptor, static_cast<const char*>(buffer) + done, count - done); },
        [&](std::size_t) { return end; });
}
