#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string_view>

namespace qor::test {

/// A TCP socket that knows nothing of frames: for peers that misbehave.
class RawSocket {
public:
    RawSocket() = default;
    ~RawSocket() { close(m_descriptor); }
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;

    bool Connect(int port, const char* host = "127.0.0.1") {
        const sockaddr_in address = Address(host, port);
        return connect(m_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }

    /// A port on which nothing listens and that the system gives to nobody else, though a server may ask for it.
    int ReservePort() {
        const int on = 1;
        setsockopt(m_descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address = Address("127.0.0.1", 0);
        socklen_t size = sizeof address;
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        const bool bound = bind(m_descriptor, generic, size) == 0 && getsockname(m_descriptor, generic, &size) == 0;
        return bound ? ntohs(address.sin_port) : 0;
    }

    void Write(std::string_view bytes) { send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void StopWriting() { shutdown(m_descriptor, SHUT_WR); }

    /// Throws away what comes until the other side hangs up.
    void AwaitHangUp() {
        for (char bytes[256]; recv(m_descriptor, bytes, sizeof bytes, 0) > 0;) {
        }
    }

private:
    static sockaddr_in Address(const char* host, int port) {
        return {AF_INET, htons(static_cast<unsigned short>(port)), {inet_addr(host)}, {}};
    }

    const int m_descriptor = socket(AF_INET, SOCK_STREAM, 0);
};

}  // namespace qor::test
