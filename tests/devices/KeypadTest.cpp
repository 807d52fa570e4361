/*
 * Plays the device at the far end of a serial line, using a pseudo-terminal whose name is put into
 * a port's variable. The first tests drive the serial port directly; the others launch the tablet
 * daemon, send it key codes and read the lamp frames that it writes. Each frame has a fixed
 * length, so the tests read the line by exact byte counts, and a byte too many would spoil the
 * next comparison.
 */
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "qor/commands/QORInteractiveApplication.h"
#include "qor/devices/QORLPFKRemoteControl.h"
#include "qor/devices/QORSerialPort.h"
#include "tests/devices/Launched.h"

namespace qor::test {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Lamps = QORLPFKRemoteControl;

/// The device's end of a serial line.
class Terminal {
public:
    explicit Terminal(const char* variable) : m_redirection(variable, Unlock()) {}
    ~Terminal() {
        close(m_otherEnd);
        close(m_descriptor);
    }

    void Write(std::string_view bytes) const {
        ASSERT_EQ(write(m_descriptor, bytes.data(), bytes.size()), std::ssize(bytes));
    }

    // The descriptor does not block, so a read with nothing waiting ends the inner loop, and the
    // bytes so far are kept for the next try. Bytes beyond the count stay on the line.
    std::string Read(std::size_t count) const {
        std::string bytes;
        EXPECT_TRUE(Eventually([&] {
            for (char byte; bytes.size() < count && read(m_descriptor, &byte, 1) == 1;)
                bytes += byte;
            return bytes.size() == count;
        }));
        return bytes;
    }

    // Polls the port's side of the line without taking anything from it; 0 means that no byte
    // waits there.
    bool WasAllRead() const {
        pollfd request{m_otherEnd, POLLIN, 0};
        return poll(&request, 1, 0) == 0;
    }

    termios Settings() const {
        termios settings{};
        tcgetattr(m_descriptor, &settings);
        return settings;
    }

private:
    const char* Unlock() const { return unlockpt(m_descriptor) == 0 ? ptsname(m_descriptor) : ""; }

    // The order of these three matters: building the redirection unlocks the line, and only then
    // can its other end be opened. Holding that end keeps the line and its settings alive while no
    // port is open.
    const int m_descriptor = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    const ScopedEnv m_redirection;
    const int m_otherEnd = open(ptsname(m_descriptor), O_RDONLY | O_NOCTTY);
};

std::unique_ptr<QORSerialPort> OpenPort(int number) {
    return std::unique_ptr<QORSerialPort>(QORSerialPort::Create(QORSerialPort::PortNumber(number)));
}

TEST(SerialPort, PassesBytesUnchangedAndGivesUpAtItsTimeOut) {
    const Terminal device("QOR_COM3");
    const auto port = OpenPort(QORSerialPort::COM3);
    ASSERT_TRUE(port);
    *port << static_cast<int>(0x94000001) << '\n' << "\x13ok";
    // The number goes out lowest byte first. A terminal line could otherwise translate the line
    // feed and take 0x13 for flow control.
    EXPECT_EQ(device.Read(8), "\x01\0\0\x94\n\x13ok"sv);

    device.Write("\x03\r\x13\0!"sv);
    int number = 0;
    char letter = 0;
    *port >> number >> letter;
    EXPECT_EQ(number, 0x130D03);

    port->SetTimeOut(5);
    port->ApplySettings();
    port->SetTimeOut(0);
    port->ApplySettings();
    *port >> letter;
    // Nothing is waiting, so the read gives up and the letter keeps its earlier value.
    EXPECT_EQ(letter, '!');
    device.Write("1");
    EXPECT_EQ(port->Read(&number, 2), 0);
}

TEST(SerialPort, HasOneOwnerAndKeepsTheSettingsThatNobodySets) {
    const Terminal device("QOR_COM1");
    auto port = OpenPort(QORSerialPort::COM1);
    port->SetStopBits(QORSerialPort::TwoStopBits);
    port->ApplySettings();

    testing::internal::CaptureStdout();
    EXPECT_FALSE(OpenPort(QORSerialPort::COM1));
    EXPECT_FALSE(OpenPort(4));
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("busy"));

    // The old owner has to go first: the assignment alone would open the new port while the old
    // one still held it.
    port.reset();
    port = OpenPort(QORSerialPort::COM1);
    ASSERT_TRUE(port);
    port->SetBaudRate(19200);
    port->ApplySettings();
    const termios settings = device.Settings();
    EXPECT_EQ(cfgetospeed(&settings), speed_t(B19200));
    EXPECT_TRUE(settings.c_cflag & CSTOPB);
}

class Keypad : public Launched {
protected:
    // The lamp state belongs to no single test and would otherwise reach the next one.
    ~Keypad() override { Lamps::SetLights(0); }

    static std::string LampFrame(std::string_view mask) { return "\x1B\x11\x1B\x13\x94"s.append(mask) + "\x1B\x11"; }

    /// The keypad does not answer its initialisation, so that a late answer cannot be taken for keys.
    void ExpectOpening(std::string_view mask) const {
        EXPECT_EQ(keypad.Read(16), "\x1B\x13\x1B\x18\x20" + LampFrame(mask));
    }

    QORInteractiveApplication application{"Host"};
    // Lower-case com1 is not taken for COM1, so the daemon opens the keypad's COM2.
    const ScopedEnv notExactlyTheFirst{"QORTabletPort", "com1"};
    const Terminal keypad{"QOR_COM2"};
};

TEST_F(Keypad, KeysReachASubscriberAndNoiseDoesNot) {
    SampleLog log(Launch("TabletDaemon"));
    ExpectOpening("\0\0\0\0"sv);
    const termios settings = keypad.Settings();
    EXPECT_EQ(cfgetospeed(&settings), speed_t(B9600));

    // A key is an escape and a code, less 0x20: 0x21 gives 1, 0x25 gives 5 and 0x1F gives -1.
    keypad.Write("\x1B\x21zz\0\x1B\x25\x1B\x1F\x1B"sv);
    EXPECT_THAT(log.Take(3), ElementsAre("ButtonPress 1", "ButtonPress 5", "ButtonPress -1"));

    // The last escape never gets its code. A lamp change waits for the read under way, which has then given up.
    EXPECT_TRUE(Eventually([this] { return keypad.WasAllRead(); }));
    Lamps::SetLights(0);
    // Had the lone escape been kept, this new escape would be read as its code.
    keypad.Write("\x1B\x22");
    EXPECT_THAT(log.Take(1), ElementsAre("ButtonPress 2"));
}

TEST_F(Keypad, TheLampsFollowTheMaskAndThePortFollowsTheActiveApplication) {
    // Lamp numbers wrap at 32, and the mask goes out lowest byte first: 35 is lamp 3, hence 8 in
    // the first byte, and -1 is lamp 31, hence 0x80 in the fourth.
    Lamps::SetLight(35, 1);
    SampleLog log(Launch("TabletDaemon"));
    ExpectOpening("\x08\0\0\0"sv);
    keypad.Write("\x1B\x21");
    log.Take(1);

    Lamps::SetLight(3, Lamps::GetLight(3));
    EXPECT_EQ(Lamps::GetLight(3), 8);
    Lamps::SetLight(-1, 1);
    EXPECT_EQ(keypad.Read(22), LampFrame("\x08\0\0\0"sv) + LampFrame("\x08\0\0\x80"sv));

    application.SetActive(false);
    EXPECT_EQ(keypad.Read(11), LampFrame("\0\0\0\0"sv));
    EXPECT_TRUE(OpenPort(QORSerialPort::COM2));
    // Without an open port the change still reaches the mask, which the next opening sends.
    Lamps::SetLight(3, 0);
    application.SetActive(true);
    ExpectOpening("\0\0\0\x80"sv);
    keypad.Write("\x1B\x22");
    EXPECT_THAT(log.Take(1), ElementsAre("ButtonPress 2"));
}

}  // namespace
}  // namespace qor::test
