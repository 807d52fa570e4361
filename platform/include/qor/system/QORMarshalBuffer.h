#pragma once

#include <string>

#include "qor/QORExport.h"
#include "qor/system/QORMarshal.h"

/// A marshalling stream that comes from a file or goes to one. The file of a stored object holds its class name as a
/// block, then whatever the class writes.
struct QORMarshalBuffer : QORMarshal {
    using QORMarshal::QORMarshal;

    std::string pendingFile;  ///< Where CloseMarshalling has yet to write the stream; empty for reading.
};

/// `mode` is "rb" or "wb". Null for another mode, and when the file cannot be read.
[[nodiscard]] QOR_PLATFORM_API QORMarshalBuffer* OpenMarshalBuffer(const char* file, const char* mode);

/// With a null `block`, answers the length of the next block and leaves it unread. Otherwise reads it into the `room`
/// bytes at `block` and answers its length. -1 when the file is cut short or the block does not fit.
QOR_PLATFORM_API int ImportMarshalBuffer(QORMarshalBuffer* buffer, char* block = nullptr, int room = 0);

/// Frees the part of the buffer that has been read.
QOR_PLATFORM_API void CleanMarshalling(QORMarshalBuffer* buffer);

/// Ends the transfer: a buffer opened for writing replaces its file. False, with a message, when that fails.
QOR_PLATFORM_API bool CloseMarshalling(QORMarshalBuffer* buffer);

/// Frees the buffer, after CloseMarshalling if that has not been called. Null is ignored.
QOR_PLATFORM_API void CloseMarshalBuffer(QORMarshalBuffer* buffer);
