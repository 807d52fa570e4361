#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <system_error>

#include "qor/QORExport.h"

/// A serial device that passes bytes unchanged, with no flow control. For one thread at a time.
class QOR_PLATFORM_API QORSerialLine {
public:
    enum Parity : int { NoParity, OddParity, EvenParity, MarkParity, SpaceParity };

    struct State {
        unsigned baudRate = 0;
        int byteSize = 8;
        int parity = NoParity;
        bool twoStopBits = false;  ///< With five data bits, that is one and a half.
    };

    /// The device of COM1 (0) to COM4 (3): `$QOR_COM1`..., else /dev/ttyS0...
    static std::string GetDevicePath(int number);

    QORSerialLine() = default;
    ~QORSerialLine();
    QORSerialLine(const QORSerialLine&) = delete;
    QORSerialLine& operator=(const QORSerialLine&) = delete;

    /// For this object alone: a device that is open already is busy.
    [[nodiscard]] std::error_code Open(const std::string& path);

    std::optional<State> GetState() const;
    /// False, with nothing changed, for a value that no serial device takes.
    bool SetState(const State& state);

    /// A transfer ends after that long and a millisecond for each byte asked for, and a read also after a gap of that
    /// length between two bytes. Until this is called they wait for ever.
    void SetTimeOut(std::chrono::milliseconds timeOut) { m_timeOut = timeOut; }

    /// These answer how many bytes have passed.
    std::size_t Read(void* buffer, std::size_t count);
    std::size_t Write(const void* buffer, std::size_t count);

private:
    void Close();

    int m_descriptor = -1;
    std::optional<std::chrono::milliseconds> m_timeOut;
};
