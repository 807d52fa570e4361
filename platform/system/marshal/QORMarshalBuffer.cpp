#include "qor/system/QORMarshalBuffer.h"

#include <string_view>
#include <utility>

#include "qor/os/QORFiles.h"
#include "qor/system/QORErrorReport.h"

QORMarshalBuffer* OpenMarshalBuffer(const char* file, const char* mode) {
    if (!file || !*file || !mode)
        return nullptr;
    if (std::string_view(mode) == "wb") {
        auto* buffer = new QORMarshalBuffer;
        buffer->pendingFile = file;
        return buffer;
    }
    std::string bytes;
    if (std::string_view(mode) != "rb" || QORReadFile(file, bytes))
        return nullptr;
    return new QORMarshalBuffer(std::move(bytes));
}

int ImportMarshalBuffer(QORMarshalBuffer* buffer, char* block, int room) {
    if (!buffer)
        return -1;
    const int length = buffer->ReadNextLength();
    if (block)
        buffer->Read(block, &room);
    return buffer->IsGood() ? length : -1;
}

void CleanMarshalling(QORMarshalBuffer* buffer) {
    if (buffer && buffer->pendingFile.empty())
        buffer->DropReadBytes();
}

bool CloseMarshalling(QORMarshalBuffer* buffer) {
    if (!buffer)
        return false;
    const std::string file = std::exchange(buffer->pendingFile, {});
    if (file.empty())
        return true;
    const std::error_code error = QORReplaceFile(file, buffer->Bytes());
    if (error)
        QORReportError("Cannot write " + file + ": " + error.message() + '.');
    return !error;
}

void CloseMarshalBuffer(QORMarshalBuffer* buffer) {
    CloseMarshalling(buffer);
    delete buffer;
}
