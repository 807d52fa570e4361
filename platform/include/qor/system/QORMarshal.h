#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "qor/QORExport.h"

template <class T>
concept QORMarshalItem = std::same_as<T, int> || std::same_as<T, unsigned> || std::same_as<T, float> ||
    std::same_as<T, double> || std::same_as<T, unsigned char>;

/// Reads numbers from a block of memory that it does not own. A read past the end leaves its target alone and makes
/// the streamer bad for good.
class QOR_PLATFORM_API QORStreamer {
public:
    QORStreamer(const void* block, std::size_t size) : m_rest(static_cast<const char*>(block), size) {}

    bool ReadBytes(void* target, std::size_t size);

    template <QORMarshalItem T>
    QORStreamer& operator>>(T& value) {
        ReadBytes(&value, sizeof value);
        return *this;
    }

    bool IsGood() const { return m_good; }

private:
    std::string_view m_rest;
    bool m_good = true;
};

/// The stream in which user input is captured and objects are stored: numbers, and blocks that carry their length.
/// Writes go to its end; reads start at its beginning. A read that cannot be served leaves its target alone and makes
/// this and every later read fail, so a reader may take a whole record and ask IsGood() once.
class QOR_PLATFORM_API QORMarshal {
public:
    QORMarshal() = default;
    explicit QORMarshal(std::string bytes) : m_bytes(std::move(bytes)) {}

    template <QORMarshalItem T>
    QORMarshal& operator<<(T value) {
        return Append(&value, sizeof value);
    }
    template <QORMarshalItem T>
    QORMarshal& operator>>(T& value) {
        Take(&value, sizeof value);
        return *this;
    }
    template <QORMarshalItem T>
    QORMarshal& operator<<(const T* value) {
        return *this << *value;
    }
    template <QORMarshalItem T>
    QORMarshal& operator>>(T* value) {
        return *this >> *value;
    }

    /// Writes a block. `length` counts bytes, also for floats; a null block is written as an empty one.
    void Write(const char* block, int length) { WriteBlock(block, length); }
    void Write(const float* block, int length) { WriteBlock(block, length); }

    /// The length in bytes of the block that comes next, which stays unread. It is never more than the stream holds:
    /// a block that is cut short gives 0 and makes the stream bad.
    int ReadNextLength();

    /// Reads a block. `*length` gives the room in bytes and receives the block's length. Fails, with `*length` 0, when
    /// the block does not fit.
    bool Read(char* block, int* length) { return ReadBlock(block, length); }
    bool Read(float* block, int* length) { return ReadBlock(block, length); }

    /// Reads a block of any length; empty on failure.
    std::string ReadText();

    bool IsGood() const { return m_good; }
    bool IsAtEnd() const { return m_position == m_bytes.size(); }

    /// Reads from the beginning again, and forgets a failure.
    void Rewind();

    /// Frees what has been read. The stream then begins with the first unread item.
    void DropReadBytes();

    const std::string& Bytes() const { return m_bytes; }

private:
    QORMarshal& Append(const void* source, std::size_t size);
    bool Take(void* target, std::size_t size);
    void WriteBlock(const void* block, int length);
    bool ReadBlock(void* block, int* length);

    std::string m_bytes;
    std::size_t m_position = 0;
    bool m_good = true;
};
