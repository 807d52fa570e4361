#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "qor/QORExport.h"

/// The only address that these sockets listen on.
inline constexpr const char* QORLoopbackAddress = "127.0.0.1";

/// A TCP port on which this process accepts connections from its own machine.
class QOR_PLATFORM_API QORSocketConnector {
public:
    /// Port 0 is any free one.
    QORSocketConnector(unsigned short port, int backlog) : m_port(port), m_backlog(backlog) {}
    ~QORSocketConnector();
    QORSocketConnector(const QORSocketConnector&) = delete;
    QORSocketConnector& operator=(const QORSocketConnector&) = delete;

    /// Takes the port: 0, or the system's error number. The argument has no meaning on this system.
    int Declare(const char* = nullptr);
    unsigned short GetPort() const { return m_port; }

    /// Waits for a peer and answers its descriptor, for a QORSockets; -1 once interrupted.
    int Accept();
    /// Any thread: ends Accept, now and for good.
    void Interrupt();

private:
    unsigned short m_port;
    int m_backlog;
    int m_descriptor = -1;
};

/// A TCP connection that carries typed values. What is written gathers into one frame, which the next read, Wait,
/// Flush or Close sends. Nothing waits longer than the time-out, and the first failure of any kind ends the connection.
/// For one thread at a time, except Interrupt.
class QOR_PLATFORM_API QORSockets {
public:
    using Value = std::variant<int, float, double, std::string>;

    static constexpr int kTcp = 1;
    /// An option: the system may hold a small frame back to send it with the next.
    static constexpr int kDelayFrames = 1;
    /// What Wait answers.
    static constexpr int kQuiet = 0x400B;
    static constexpr int kReadable = 1;
    static constexpr int kBroken = -1;

    static constexpr std::size_t kMaxFrameBytes = 64 * 1024;
    static constexpr int kForever = -1;  ///< For Wait.

    /// Takes over `descriptor`; with -1, the next peer of `connector`; with neither, it is not connected yet.
    explicit QORSockets(int descriptor = -1, QORSocketConnector* connector = nullptr);
    ~QORSockets() { Close(); }
    QORSockets(const QORSockets&) = delete;
    QORSockets& operator=(const QORSockets&) = delete;

    /// Connect refuses any other than kTcp.
    void SetProtocol(int protocol) { m_protocol = protocol; }
    /// On an open connection, which starts with none.
    void SetOptions(int options);
    /// For connecting, and for sending or receiving one whole frame. Five seconds at first.
    void SetTimeOut(std::chrono::milliseconds timeOut) { m_timeOut = timeOut; }

    /// 0, or the system's error number. `host` is an address in dotted form.
    int Connect(unsigned short port, const char* host);
    void Close();
    /// Any thread, while the connection is not being opened or closed: fails what is waiting and all that follows.
    void Interrupt();
    bool IsGood() const { return m_descriptor >= 0 && !m_failed; }

    QORSockets& operator<<(std::string_view text);
    QORSockets& operator<<(int value);
    QORSockets& operator<<(float value);
    QORSockets& operator<<(double value);
    bool Flush();

    /// The next value; nothing on failure.
    std::optional<Value> Read();
    /// A failure, or a value of another type, gives an empty text or leaves the number alone.
    QORSockets& operator>>(std::string& text);
    QORSockets& operator>>(int& value);
    /// Whether every value of the last frame received has been read.
    bool AtFrameEnd() const { return m_readPosition == m_input.size(); }

    /// Waits at most that long for something to read. kQuiet means a sound connection on which nothing has come.
    int Wait(int milliseconds);

private:
    template <class T>
    QORSockets& ReadAs(T& value);
    bool ReceiveFrame();
    bool Fail();

    int m_descriptor;
    int m_protocol = kTcp;
    bool m_failed = false;
    std::chrono::milliseconds m_timeOut{5000};
    std::string m_output;
    std::string m_input;
    std::size_t m_readPosition = 0;
};

/// The TCP port that the system's table of services gives for `service`; 0 when it has none.
QOR_PLATFORM_API int QORFindServicePort(const char* service);

using QORServiceTable = std::function<int(const char* service)>;
/// Has QORFindServicePort ask `table` instead; an empty one restores the system's.
QOR_PLATFORM_API void QORSetServiceTable(QORServiceTable table);
