/*
 * Reads and writes VRML files through two libraries, one for each version of the format. Reading
 * chooses the library by the first bytes of the file; writing chooses it by the export version
 * setting, or takes version 2 when asked directly. The library functions are looked up by name at
 * first use and then kept.
 */
#include "qor/reps/QORVrml.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "qor/os/QORLibraries.h"
#include "qor/reps/QORVrmlSettings.h"
#include "qor/system/QORErrorReport.h"

namespace {

constexpr std::string_view kHeader1 = "#VRML V1.0 ascii";
constexpr std::string_view kHeader2 = "#VRML V2.0 utf8";
/// The first bytes of a gzip stream, with which compressed VRML files begin.
constexpr std::string_view kGzipMagic = "\x1f\x8b";

/// A function of another library, looked up at each call until it has been found.
template <class Result, class... Parameters>
struct EntryPoint {
    const char* library;
    const char* name;
    Result (*function)(Parameters...) = nullptr;

    // A failed lookup is reported and gives an empty result: a null rep from a Reader, 0 from a
    // Writer.
    Result operator()(Parameters... arguments) {
        if (!function) {
            const QORLibraryHandler found = QORGetEntryPoint(library, name);
            if (!found.address) {
                QORReportError(found.error);
                return {};
            }
            function = found.As<Result(Parameters...)>();
        }
        return function(arguments...);
    }
};

using Reader = EntryPoint<QOR3DRep*, char*>;
using Writer = EntryPoint<int, QORRep**, int, QOR3DViewer*, const QORUnicodeString&, int>;

Reader load1{"QORVisVRML.dll", "QORLoadVrml"};
Reader load2{"QORVisVRML2.dll", "QORLoadVrml2"};
Writer save1{"QORVisVRML.dll", "QORSaveVrml"};
Writer save2{"QORVisVRML2.dll", "QORSaveVrml2"};

// Reads up to 16 bytes, the length of the longer header; the other has 15. A null path, a file
// that cannot be opened and an empty file all give an empty string.
std::string ReadHeader(const char* path) {
    std::FILE* const file = path ? std::fopen(path, "r") : nullptr;
    if (!file)
        return {};
    std::array<char, kHeader1.size()> bytes;
    const std::size_t count = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    // The bytes have no terminator, so the count must set the length.
    return {bytes.data(), count};
}

}  // namespace

QOR3DRep* QORReadVrml(const char* path) {
    const std::string header = ReadHeader(path);
    // The library function takes a writable char*, hence the temporary copy, which lives until the
    // call returns. A null path has an empty header and so does not get this far.
    if (header.starts_with(kHeader1))
        return load1(std::string(path).data());
    if (header.starts_with(kHeader2))
        return load2(std::string(path).data());
    if (header.empty())
        return nullptr;
    std::fputs("Non valid VRML header\n", stderr);
    if (header.starts_with(kGzipMagic))
        QORReportError(std::string(path) + " is compressed, and is read only once unpacked (with gunzip).");
    return nullptr;
}

int QORWriteVrml(QORRep** reps, int count, QOR3DViewer* viewer, const QORUnicodeString& path, int flag) {
    // Version 2 alone selects the second library; other values go to the first.
    return (QORGetVrmlExportVersion() == 2 ? save2 : save1)(reps, count, viewer, path, flag);
}

int QORWriteVrml2(QORRep** reps, int count, QOR3DViewer* viewer, const QORUnicodeString& path, int flag) {
    return save2(reps, count, viewer, path, flag);
}
