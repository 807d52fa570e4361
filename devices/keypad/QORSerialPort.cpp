/*
 * Provides a serial port over a line of the operating system. Opening copies the line's present
 * state into the port's settings, so a later ApplySettings, which writes them all together, keeps
 * those that the caller did not change. The stream operators move raw bytes and drop the outcome,
 * whereas Read and Write tell whether the full count went through.
 */
#include "qor/devices/QORSerialPort.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>

#include "qor/os/QORSerialLine.h"

namespace {

// An int goes out low byte first: 1 travels as 01 00 00 00.
static_assert(std::endian::native == std::endian::little, "Numbers travel as they lie in memory");

/// The port over a device of the operating system.
class QORWindowsSerialPort final : public QORSerialPort {
public:
    bool Open(PortNumber number) {
        const std::string path = QORSerialLine::GetDevicePath(number);
        if (const std::error_code error = m_line.Open(path)) {
            std::printf("%s: %s\n", path.c_str(), error.message().c_str());
            return false;
        }
        // A state that cannot be read is replaced by the default one.
        QORSerialLine::State state = m_line.GetState().value_or(QORSerialLine::State());
        // With 5 data bits the flag means one and a half stop bits, which the settings below
        // cannot express, so the line is moved to one.
        if (HasOneAndAHalfStopBits(state)) {
            state.twoStopBits = false;
            m_line.SetState(state);
        }
        SetBaudRate(state.baudRate);
        SetParity(state.parity);
        SetStopBits(state.twoStopBits ? TwoStopBits : OneStopBit);
        SetByteSize(state.byteSize);
        return true;
    }

    void ApplySettings() override {
        m_line.SetState({GetBaudRate(), GetByteSize(), GetParity(), GetStopBits() == TwoStopBits});
        // A time-out of 0 leaves the line's own in force.
        if (GetTimeOut() != 0)
            m_line.SetTimeOut(std::chrono::milliseconds(GetTimeOut()));
    }

    void ApplyOutputControl() override {}

    QORPort& operator<<(int value) override { return Put(&value, sizeof value); }
    QORPort& operator<<(char value) override { return Put(&value, sizeof value); }
    // The closing zero is not sent, and a null text sends nothing.
    QORPort& operator<<(const char* text) override { return Put(text, text ? std::strlen(text) : 0); }
    QORPort& operator>>(int& value) override { return Get(&value, sizeof value); }
    QORPort& operator>>(char& value) override { return Get(&value, sizeof value); }
    // The block needs room for kBlockSize bytes, and no closing zero is added.
    QORPort& operator>>(char* block) override { return Get(block, kBlockSize); }

    int Read(void* buffer, int count) override {
        // A partial read gives 0. A negative count is refused before the cast could turn it into a
        // huge one.
        return count >= 0 && m_line.Read(buffer, count) == std::size_t(count);
    }
    int Write(const void* buffer, int count) override {
        return count >= 0 && m_line.Write(buffer, count) == std::size_t(count);
    }

private:
    static bool HasOneAndAHalfStopBits(const QORSerialLine::State& state) {
        return state.twoStopBits && state.byteSize == 5;
    }

    QORPort& Put(const void* bytes, std::size_t count) {
        m_line.Write(bytes, count);
        return *this;
    }

    QORPort& Get(void* bytes, std::size_t count) {
        m_line.Read(bytes, count);
        return *this;
    }

    QORSerialLine m_line;
};

}  // namespace

QORSerialPort* QORSerialPort::Create(PortNumber number) {
    if (number < COM1 || number > COM4)
        return nullptr;
    auto port = std::make_unique<QORWindowsSerialPort>();
    // The caller owns the port; one that fails to open is deleted here.
    return port->Open(number) ? port.release() : nullptr;
}
