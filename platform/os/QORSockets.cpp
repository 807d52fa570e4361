/*
 * Exchanges typed values over TCP in length-prefixed frames. The << operators gather tagged values
 * in m_output, and Flush sends them as one frame; Read flushes first, receives a frame when the
 * last one is used up and decodes one value from m_input. A broken transfer or malformed data goes
 * through Fail, which shuts the connection down until Close resets the object. QORSocketConnector
 * supplies the listening side, and its Declare has to succeed before Accept can yield a peer.
 */
#include "qor/os/QORSockets.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <utility>

#include "platform/os/Descriptors.h"
#include "qor/os/QORProcess.h"

namespace {

// A frame is its length, then its values, each after its tag. Numbers go most significant byte first.
constexpr char kIntTag = 'i';
constexpr char kFloatTag = 'f';
constexpr char kDoubleTag = 'd';
constexpr char kTextTag = 's';
using Length = std::uint32_t;

// Connected sockets do not block, so qor::AwaitDescriptor decides how long to wait.
constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

template <class Word>
void Put(std::string& bytes, Word word) {
    // Starts with the top byte: 0x01020304 goes out as 01 02 03 04 on any machine.
    for (int shift = CHAR_BIT * (sizeof(Word) - 1); shift >= 0; shift -= CHAR_BIT)
        bytes += static_cast<char>(word >> shift);
}

template <class Word>
bool Get(std::string_view& bytes, Word& word) {
    // Too few bytes leave both the view and the word untouched.
    if (bytes.size() < sizeof(Word))
        return false;
    word = 0;
    // Unsigned bytes matter here: a signed 0xFF would extend to all ones and overwrite the bytes
    // already gathered.
    for (unsigned char byte : bytes.substr(0, sizeof(Word)))
        word = word << CHAR_BIT | byte;
    bytes.remove_prefix(sizeof(Word));
    return true;
}

template <class Number, class Word>
std::optional<QORSockets::Value> GetNumber(std::string_view& bytes) {
    Word word;
    if (!Get(bytes, word))
        return std::nullopt;
    // Reinterprets the bits, the reverse of the bit_cast in the << operators, so floating-point
    // values arrive exactly.
    return std::bit_cast<Number>(word);
}

std::optional<QORSockets::Value> GetText(std::string_view& bytes) {
    Length length;
    // The length comes from the peer, so it is held against what is left of the frame before the
    // text is copied.
    if (!Get(bytes, length) || length > bytes.size())
        return std::nullopt;
    std::string text(bytes.substr(0, length));
    bytes.remove_prefix(length);
    return text;
}

std::optional<QORSockets::Value> GetValue(std::string_view& bytes) {
    // Needs at least one byte, which Read provides by receiving a frame only at the end of the
    // last and refusing empty ones.
    const char tag = bytes.front();
    bytes.remove_prefix(1);
    switch (tag) {
        case kIntTag: return GetNumber<int, std::uint32_t>(bytes);
        case kFloatTag: return GetNumber<float, std::uint32_t>(bytes);
        case kDoubleTag: return GetNumber<double, std::uint64_t>(bytes);
        case kTextTag: return GetText(bytes);
        default: return std::nullopt;
    }
}

std::optional<sockaddr_in> MakeAddress(const char* host, unsigned short port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (!host || inet_pton(AF_INET, host, &address.sin_addr) != 1)
        return std::nullopt;
    return address;
}

void SetFlag(int descriptor, int level, int option, bool on) {
    const int value = on;
    setsockopt(descriptor, level, option, &value, sizeof value);
}

int Dial(int descriptor, const sockaddr_in& address, qor::Deadline deadline) {
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return 0;
    // A non-blocking connect normally reports EINPROGRESS and goes on in the background.
    if (errno != EINPROGRESS)
        return errno;
    if (!qor::AwaitDescriptor(descriptor, POLLOUT, deadline))
        return ETIMEDOUT;
    // Writable only means that the attempt is over. SO_ERROR tells how it ended, with 0 for
    // connected.
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

bool Receive(int descriptor, std::string& bytes, std::size_t count, qor::Deadline deadline) {
    // Sized beforehand so that recv can write straight into it. After a failure the contents are
    // incomplete, and the caller must drop them.
    bytes.resize(count);
    const auto receive = [&](std::size_t done) { return recv(descriptor, &bytes[done], count - done, MSG_DONTWAIT); };
    return qor::TransferAll(descriptor, POLLIN, count, receive, [&](std::size_t) { return deadline; }) == count;
}

bool Send(int descriptor, std::string_view bytes, qor::Deadline deadline) {
    const std::size_t count = bytes.size();
    const auto transmit = [&](std::size_t done) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that could end the process.
        return send(descriptor, &bytes[done], count - done, MSG_DONTWAIT | MSG_NOSIGNAL);
    };
    return qor::TransferAll(descriptor, POLLOUT, count, transmit, [&](std::size_t) { return deadline; }) == count;
}

// Created on first use, so a table can be set even during static initialisation.
QORServiceTable& ServiceTable() {
    static QORServiceTable table;
    return table;
}

}  // namespace

QORSocketConnector::~QORSocketConnector() {
    if (m_descriptor >= 0)
        close(m_descriptor);
}

int QORSocketConnector::Declare(const char*) {
    // Declaring again keeps the socket that already listens.
    if (m_descriptor >= 0)
        return 0;
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return errno;
    // Lets a server that restarts have its port back at once.
    SetFlag(descriptor, SOL_SOCKET, SO_REUSEADDR, true);

    sockaddr_in address = *MakeAddress(QORLoopbackAddress, m_port);
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    // getsockname replaces the requested port with the real one, which matters when port 0 lets
    // the system choose.
    if (bind(descriptor, generic, size) != 0 || listen(descriptor, m_backlog) != 0 ||
        getsockname(descriptor, generic, &size) != 0) {
        // Saved before close can overwrite it.
        const int error = errno;
        close(descriptor);
        return error;
    }
    m_descriptor = descriptor;
    m_port = ntohs(address.sin_port);
    return 0;
}

int QORSocketConnector::Accept() {
    constexpr int kRetryMilliseconds = 20;
    for (;;) {
        const int peer = accept4(m_descriptor, nullptr, nullptr, kSocketFlags);
        // A shut down listening socket gives EINVAL and an invalid descriptor gives EBADF. Both
        // end the loop; retrying them would never succeed.
        if (peer >= 0 || errno == EINVAL || errno == EBADF)
            return peer;
        // The peer gave up, or the process is short of descriptors for now.
        QORSleep(kRetryMilliseconds);
    }
}

// Shutting down wakes a thread blocked in Accept. The descriptor stays open until the destructor,
// so its number cannot be reused under that thread.
void QORSocketConnector::Interrupt() {
    if (m_descriptor >= 0)
        shutdown(m_descriptor, SHUT_RDWR);
}

// A negative descriptor with a connector means waiting here for the next peer.
QORSockets::QORSockets(int descriptor, QORSocketConnector* connector)
    : m_descriptor(descriptor < 0 && connector ? connector->Accept() : descriptor) {
    SetOptions(0);
}

void QORSockets::SetOptions(int options) {
    // TCP_NODELAY is on unless kDelayFrames asks otherwise, so small frames leave without waiting
    // to be merged.
    if (m_descriptor >= 0)
        SetFlag(m_descriptor, IPPROTO_TCP, TCP_NODELAY, !(options & kDelayFrames));
}

int QORSockets::Connect(unsigned short port, const char* host) {
    Close();
    if (m_protocol != kTcp)
        return EPROTONOSUPPORT;
    const auto address = MakeAddress(host, port);
    if (!address)
        return EINVAL;
    m_descriptor = socket(AF_INET, SOCK_STREAM | kSocketFlags, 0);
    if (m_descriptor < 0)
        return errno;
    SetOptions(0);
    // A failed attempt closes the socket again, so the object can dial once more.
    const int error = Dial(m_descriptor, *address, qor::After(m_timeOut));
    if (error != 0)
        Close();
    return error;
}

void QORSockets::Close() {
    // Values still gathered are sent while the socket is open. The result is ignored, since the
    // state is reset either way.
    Flush();
    if (m_descriptor >= 0)
        close(std::exchange(m_descriptor, -1));
    m_failed = false;
    m_input.clear();
    m_readPosition = 0;
}

void QORSockets::Interrupt() {
    if (m_descriptor >= 0)
        shutdown(m_descriptor, SHUT_RDWR);
}

// Returns false so that callers can write `|| Fail()`. The descriptor stays open until Close, but
// the shutdown already tells the peer.
bool QORSockets::Fail() {
    m_failed = true;
    m_input.clear();
    m_readPosition = 0;
    Interrupt();
    return false;
}

QORSockets& QORSockets::operator<<(std::string_view text) {
    // The text "hi" takes seven bytes: the tag, the length 0 0 0 2 and the two letters.
    Put(m_output += kTextTag, static_cast<Length>(text.size()));
    m_output += text;
    return *this;
}

QORSockets& QORSockets::operator<<(int value) {
    Put(m_output += kIntTag, std::bit_cast<std::uint32_t>(value));
    return *this;
}

QORSockets& QORSockets::operator<<(float value) {
    Put(m_output += kFloatTag, std::bit_cast<std::uint32_t>(value));
    return *this;
}

QORSockets& QORSockets::operator<<(double value) {
    Put(m_output += kDoubleTag, std::bit_cast<std::uint64_t>(value));
    return *this;
}

bool QORSockets::Flush() {
    // Emptied whatever happens next, so values from a failed flush are not sent later.
    const std::string values = std::exchange(m_output, {});
    if (!IsGood() || values.empty())
        return IsGood();
    if (values.size() > kMaxFrameBytes)
        return Fail();
    std::string frame;
    Put(frame, static_cast<Length>(values.size()));
    // Header and values go out together: a single int makes a frame of 4 + 5 = 9 bytes.
    return Send(m_descriptor, frame + values, qor::After(m_timeOut)) || Fail();
}

bool QORSockets::ReceiveFrame() {
    // Shared by header and body, so a slow peer does not get the time-out twice.
    const qor::Deadline deadline = qor::After(m_timeOut);
    std::string header;
    if (!Receive(m_descriptor, header, sizeof(Length), deadline))
        return Fail();
    std::string_view bytes = header;
    Length length = 0;
    Get(bytes, length);
    m_readPosition = 0;
    // The length is checked before Receive sizes the buffer by it. Zero is refused because
    // GetValue needs a tag to read.
    return (length > 0 && length <= kMaxFrameBytes && Receive(m_descriptor, m_input, length, deadline)) || Fail();
}

std::optional<QORSockets::Value> QORSockets::Read() {
    // Sending first keeps a request from sitting in m_output while both ends wait for each other.
    if (!Flush() || (AtFrameEnd() && !ReceiveFrame()))
        return std::nullopt;
    std::string_view rest = std::string_view(m_input).substr(m_readPosition);
    auto value = GetValue(rest);
    // `rest` has lost the bytes of this value: with 12 in the frame and 7 left, the next read
    // starts at 5.
    m_readPosition = m_input.size() - rest.size();
    if (!value)
        Fail();
    return value;
}

template <class T>
QORSockets& QORSockets::ReadAs(T& value) {
    auto read = Read();
    // A value of another type has already been consumed, so the stream counts as broken and
    // `value` stays unchanged.
    if (T* typed = read ? std::get_if<T>(&*read) : nullptr)
        value = std::move(*typed);
    else
        Fail();
    return *this;
}

QORSockets& QORSockets::operator>>(std::string& text) {
    // After a failed read the caller finds an empty text, not the old one.
    text.clear();
    return ReadAs(text);
}

QORSockets& QORSockets::operator>>(int& value) {
    return ReadAs(value);
}

int QORSockets::Wait(int milliseconds) {
    if (!Flush())
        return kBroken;
    // Values left in the current frame need no look at the socket.
    if (!AtFrameEnd())
        return kReadable;
    const auto deadline = milliseconds < 0 ? qor::kNoDeadline : qor::After(std::chrono::milliseconds(milliseconds));
    if (!qor::AwaitDescriptor(m_descriptor, POLLIN, deadline))
        return kQuiet;
    char byte;
    // Peeking leaves the byte for ReceiveFrame. No byte despite a ready socket means that the peer
    // closed or the connection failed.
    return recv(m_descriptor, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0 || Fail() ? kReadable : kBroken;
}

int QORFindServicePort(const char* service) {
    // An installed table replaces the system lookup completely, even for services that it does not
    // know.
    if (ServiceTable())
        return ServiceTable()(service);
    const servent* entry = getservbyname(service, "tcp");
    // The port is stored in network byte order; 0 stands for an unknown service.
    return entry ? ntohs(static_cast<std::uint16_t>(entry->s_port)) : 0;
}

void QORSetServiceTable(QORServiceTable table) {
    ServiceTable() = std::move(table);
}
