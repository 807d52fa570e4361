/*
 * Loads images from memory or disk, saves them as BMP and finds image files by name. The loaders
 * all end in Decode, which tries the given decoders in turn and returns a new image from the first
 * that succeeds, or null. The caller takes over that image.
 */
#include <initializer_list>
#include <string>

#include "platform/scene/images/ImageFormats.h"
#include "qor/os/QORFiles.h"
#include "qor/scene/QORPixelImage.h"
#include "qor/system/QOREnvironment.h"
#include "qor/system/QORPaths.h"

namespace {

using Decoders = std::initializer_list<bool (*)(qor::Bytes, QORPixelImage&)>;

QORPixelImage* Decode(qor::Bytes file, Decoders decoders) {
    // A decoder may fail after it has filled part of this image. That does no harm, as the next
    // one creates its pixels afresh and the caller gets a copy only after success.
    QORPixelImage image;
    for (auto decode : decoders)
        if (decode(file, image))
            return new QORPixelImage(image);
    return nullptr;
}

QORPixelImage* DecodeFile(const char* path, Decoders decoders) {
    std::string content;
    // QORReadFile answers nonzero on failure.
    if (!path || QORReadFile(path, content))
        return nullptr;
    return Decode({reinterpret_cast<const unsigned char*>(content.data()), content.size()}, decoders);
}

}  // namespace

QORPixelImage* QORPixelImage::CreateFromBytes(std::span<const unsigned char> file) {
    return Decode(file, {qor::DecodeBmp, qor::DecodeRgb});
}

QORPixelImage* QORPixelImage::CreateFromFile(const char* path, int /*readOnly*/) {
    return DecodeFile(path, {qor::DecodeBmp, qor::DecodeRgb});
}

bool QORPixelImage::WriteBMP(const char* path) const {
    // Checking the width is enough, since Create empties both sides or neither.
    return path && m_width > 0 && !QORReplaceFile(path, qor::EncodeBmp(*this));
}

QORPixelImage* ReadBMPPixelImage(const char* path, int /*readOnly*/) {
    return DecodeFile(path, {qor::DecodeBmp});
}

QORPixelImage* ReadRGBPixelImage(const char* path, int /*readOnly*/) {
    return DecodeFile(path, {qor::DecodeRgb});
}

std::string QORGetImagePathName(const char* fileName) {
    if (!fileName)
        return {};
    const char* searchPath = QORGetEnv("QORGraphicPath");
    const std::string path = QORFindPath(fileName, searchPath ? searchPath : "");
    // The search path comes first; the resources are asked only when it yields nothing.
    return path.empty() ? QORFindResource(std::string("images/") + fileName) : path;
}
