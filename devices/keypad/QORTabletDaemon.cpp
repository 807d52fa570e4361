/*
 * Reads key presses from a keypad on a serial port and shows lamps over the same line. EnumEvents
 * opens the port, and SendEvent then polls it, sending one event per key and testing the broker
 * now and then while the keypad is silent. Deactivating the application closes the port and
 * activating it opens the port again, so one lock covers polling, lamps and these changes.
 */
#include "devices/keypad/QORTabletDaemon.h"

#include <atomic>
#include <string_view>

#include "qor/commands/QORInteractiveApplication.h"
#include "qor/devices/QORLPFKRemoteControl.h"
#include "qor/os/QORProcess.h"
#include "qor/os/QORSerialLine.h"
#include "qor/system/QOREnvironment.h"

QOR_IMPLEMENT_CLASS(QORTabletDaemon, QORBaseUnknown)
QOR_IMPLEMENT_CODE_EXTENSION(QORTabletDaemon_CreateExt, QORBaseUnknown, QORTabletDaemon)

namespace {

constexpr float kPollsPerSecond = 400.0f;
constexpr int kEmptyPollsPerLivenessTest = 20;
constexpr int kOpeningAttempts = 10;
constexpr int kMillisecondsPerAttempt = 100;

// The keypad's language. It sends an escape and a code for each key.
constexpr char kEscape = '\x1B';
constexpr int kCodeOfKeyZero = 0x20;
constexpr const char* kInitialise = "\x1B\x13\x1B\x18\x20";
constexpr const char* kBeforeLampMask = "\x1B\x11\x1B\x13\x94";
constexpr const char* kAfterLampMask = "\x1B\x11";

std::atomic<QORTabletDaemon*> currentDaemon = nullptr;

std::unique_ptr<QORSerialPort> AcquirePort() {
    const char* name = QORGetEnv("QORTabletPort");
    // Without the variable, or with exactly "COM1", the first port is used; any other text, even
    // "COM3", means COM2.
    const auto number = !name || std::string_view(name) == "COM1" ? QORSerialPort::COM1 : QORSerialPort::COM2;
    std::unique_ptr<QORSerialPort> port;
    // The application that was active before may still be letting go of it.
    for (int attempt = 0; attempt < kOpeningAttempts && !port; ++attempt) {
        // The pause also precedes the first attempt, so success takes at least 100 ms and giving
        // up takes about a second.
        QORSleep(kMillisecondsPerAttempt);
        port.reset(QORSerialPort::Create(number));
    }
    return port;
}

void Initialise(QORSerialPort& port) {
    port.SetParity(QORSerialLine::NoParity);
    port.SetBaudRate(9600);
    port.SetStopBits(QORSerialPort::OneStopBit);
    port.SetByteSize(8);
    port.SetTimeOut(100);
    port.ApplySettings();
    port << kInitialise;
    char answer[QORPort::kBlockSize];
    // The answer is read only to clear the line, or ReadKeypad would meet its bytes later.
    port.Read(answer, sizeof answer);
}

void ShowLamps(QORSerialPort* port, unsigned mask) {
    // The mask goes out as the raw bytes of an int, because a text would end at its first zero
    // byte.
    if (port)
        *port << kBeforeLampMask << static_cast<int>(mask) << kAfterLampMask;
}

}  // namespace

QORTabletDaemon::QORTabletDaemon() : QORVRThreadedDaemon("TabletDaemon") {
    SetMaxFrequency(kPollsPerSecond);
    QORApplication* application = QORApplication::MainApplication();
    AddCallback(this, application, QORInteractiveApplication::ACTIVATION(), &QORTabletDaemon::OnActivation);
    AddCallback(this, application, QORInteractiveApplication::DEACTIVATION(), &QORTabletDaemon::OnDeactivation);
}

QORTabletDaemon::~QORTabletDaemon() {
    // Stop comes first, since every poll stores this daemon in currentDaemon again.
    Stop();
    QORTabletDaemon* self = this;
    // Clears the pointer only if it still names this daemon, so another one that has polled since
    // stays current.
    currentDaemon.compare_exchange_strong(self, nullptr);
}

QORTabletDaemon* QORTabletDaemon::GetCurrentInstance() {
    return currentDaemon;
}

void QORTabletDaemon::EnumEvents() {
    OpenPort();
    BeginDeclaration();
    m_buttonPressId = DeclareEvent("ButtonPress", 1, 0, 0);
    EndDeclaration();
}

void QORTabletDaemon::OpenPort() {
    const std::scoped_lock lock(m_portLock);
    // A port that is already open is neither reopened nor initialised again.
    if (!m_port && (m_port = AcquirePort()))
        Initialise(*m_port);
    // Brings up the lamps that were set while the port was closed.
    ShowLamps(m_port.get(), QORLPFKRemoteControl::GetLights());
}

void QORTabletDaemon::SetLights(unsigned mask) {
    const std::scoped_lock lock(m_portLock);
    ShowLamps(m_port.get(), mask);
}

void QORTabletDaemon::OnDeactivation() {
    const std::scoped_lock lock(m_portLock);
    // The lamps go dark while there is still a port to tell them through.
    ShowLamps(m_port.get(), 0);
    m_port.reset();
    currentDaemon = nullptr;
}

int QORTabletDaemon::SendEvent() {
    currentDaemon = this;
    const Reading reading = ReadKeypad();
    if (reading.key)
        return Send(m_buttonPressId, *reading.key) ? kSuccess : kFailure;
    // A closed port or an incomplete pair ends here and does not count as silence.
    if (!reading.silent)
        return kSuccess;
    // The count runs from 1 to 19 and then to 0, so every 20th silent poll asks after the broker.
    m_emptyPolls = (m_emptyPolls + 1) % kEmptyPollsPerLivenessTest;
    return m_emptyPolls != 0 || IsBrokerAlive() ? kSuccess : kFailure;
}

QORTabletDaemon::Reading QORTabletDaemon::ReadKeypad() {
    const std::scoped_lock lock(m_portLock);
    if (!m_port)
        return {};
    // The zeros matter: if nothing arrives they remain, and the last line takes them for silence.
    signed char bytes[2] = {};
    bool complete = m_port->Read(bytes, sizeof bytes);
    if (bytes[0] != kEscape && bytes[1] == kEscape) {
        // A stray byte has put the pairs out of step.
        bytes[0] = kEscape;
        // After 0x41 0x1B, this reads the code that belongs to the escape; if it is 0x25, the key
        // is 0x25 - 0x20 = 5.
        complete = m_port->Read(&bytes[1], 1);
    }
    if (complete && bytes[0] == kEscape)
        return {.key = bytes[1] - kCodeOfKeyZero};
    return {.silent = bytes[0] == 0 && bytes[1] == 0};
}
