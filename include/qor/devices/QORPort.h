#pragma once

#include "qor/QORExport.h"

/// A stream of bytes to and from a device. The operators do not tell when a transfer falls short.
class QOR_VIS_API QORPort {
public:
    /// How many bytes reading a `char*` asks for.
    static constexpr int kBlockSize = 32;

    virtual ~QORPort() = default;

    /// Four bytes, least significant first.
    virtual QORPort& operator<<(int value) = 0;
    virtual QORPort& operator<<(char value) = 0;
    /// Without its terminator.
    virtual QORPort& operator<<(const char* text) = 0;
    virtual QORPort& operator>>(int& value) = 0;
    virtual QORPort& operator>>(char& value) = 0;
    /// kBlockSize bytes, with no terminator added.
    virtual QORPort& operator>>(char* block) = 0;

    /// These answer 1 when all `count` bytes have passed, else 0.
    virtual int Read(void* buffer, int count) = 0;
    virtual int Write(const void* buffer, int count) = 0;
};
