#pragma once

#include "qor/devices/QORPort.h"

/// A serial port. Its settings start as the device's and reach it at ApplySettings. For one thread at a time.
class QOR_VIS_API QORSerialPort : public QORPort {
public:
    /// The devices `$QOR_COM1` to `$QOR_COM4`, else /dev/ttyS0 to /dev/ttyS3.
    enum PortNumber : int { COM1, COM2, COM3, COM4 };
    enum StopBit : int { OneStopBit, TwoStopBits };

    /// The caller deletes the port. Null for another number, and for a device that is missing or in use, in which case
    /// the reason is printed on standard output.
    static QORSerialPort* Create(PortNumber number);

    virtual void ApplySettings() = 0;
    /// For a port that can control its output; those that Create makes cannot.
    virtual void ApplyOutputControl() = 0;

    void SetBaudRate(unsigned baudRate) { m_baudRate = baudRate; }
    /// A QORSerialLine::Parity: 0 none, 1 odd, 2 even.
    void SetParity(int parity) { m_parity = parity; }
    void SetByteSize(int bits) { m_byteSize = bits; }
    void SetStopBits(StopBit stopBits) { m_stopBits = stopBits; }
    /// A transfer then takes at most that long and a millisecond for each byte. 0 leaves the time-outs as they are.
    void SetTimeOut(unsigned milliseconds) { m_timeOut = milliseconds; }
    void SetOutputControl(int control) { m_outputControl = control; }

protected:
    QORSerialPort() = default;
    QORSerialPort(const QORSerialPort&) = default;
    QORSerialPort& operator=(const QORSerialPort&) = default;

    unsigned GetBaudRate() const { return m_baudRate; }
    int GetParity() const { return m_parity; }
    int GetByteSize() const { return m_byteSize; }
    StopBit GetStopBits() const { return m_stopBits; }
    unsigned GetTimeOut() const { return m_timeOut; }
    int IsOutputControl() const { return m_outputControl; }

private:
    unsigned m_baudRate = 0;
    unsigned m_timeOut = 0;
    int m_parity = 0;
    int m_byteSize = 0;
    StopBit m_stopBits = OneStopBit;
    int m_outputControl = -1;
};
