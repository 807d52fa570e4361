/*
 * Turns a file into a rep, and reps into a file, with the format left to a function that the
 * caller passes in. Load reads and parses the text, has translate build pieces through the
 * Assembler, then finishes the scene. Save captures the scene, prints it and writes the text.
 * Failures travel as exceptions up to these two, which report them and answer null or 0.
 */
#include "plugins/vrml/common/Files.h"

#include <filesystem>
#include <system_error>

#include "plugins/vrml/common/Assembler.h"
#include "plugins/vrml/common/Parser.h"
#include "plugins/vrml/common/Scene.h"
#include "qor/os/QORFiles.h"
#include "qor/reps/QORVrmlSettings.h"
#include "qor/system/QORErrorReport.h"

namespace qor::vrml {

namespace {

// Lexer passes the length of the text on as an int, so this limit must stay below 2 GiB.
constexpr std::uintmax_t kLargestFile = 1 << 30;

void Require(std::error_code error) {
    if (error)
        throw std::runtime_error(error.message());
}

std::string ReadText(const std::string& path) {
    std::error_code error;
    // On failure file_size answers the largest uintmax_t, which would pass for a huge file. Such a
    // path goes on to QORReadFile, whose error then tells the cause.
    if (std::filesystem::file_size(path, error) > kLargestFile && !error)
        Require(std::make_error_code(std::errc::file_too_large));
    std::string text;
    Require(QORReadFile(path, text));
    return text;
}

/// One line for each type, and one more when nothing else is left.
void ReportPassedOver(const std::string& name, const std::map<std::string, Parser::PassedOver>& passedOver,
                      bool showsNothing) {
    for (const auto& [type, passed] : passedOver) {
        const std::string nodes = passed.count == 1 ? " node" : " nodes";
        QORReportError(name + ": passed over " + std::to_string(passed.count) + ' ' + type + nodes + ", since " +
                       passed.reason + ".");
    }
    if (showsNothing && !passedOver.empty())
        QORReportError(name + ": nothing else is left to show.");
}

float MillimetresPerUnit() {
    switch (QORGetVrmlImportUnit()) {
        case QORVrmlMillimetre: return 1;
        case QORVrmlCentimetre: return 10;
        default: return kMillimetresPerMetre;
    }
}

}  // namespace

QOR3DRep* Load(const char* path, Piece (*translate)(const Node&, Assembler&)) {
    const std::string name = path ? path : "";
    try {
        const std::string text = ReadText(name);
        Parser parser(text, BuiltInNodes());
        const Node& file = parser.Parse();
        Assembler assembler(text.size(), MillimetresPerUnit());
        const Piece scene = translate(file, assembler);
        QOR3DRep* const rep = assembler.Finish(scene);
        // Comes after Finish, so that a file that fails there gets the failure alone and no list
        // of nodes.
        ReportPassedOver(name, parser.GetPassedOver(), !scene.rep);
        return rep;
    } catch (const std::exception& failure) {
        QORReportError("Cannot read " + name + ": " + failure.what() + ".");
        return nullptr;
    }
}

int Save(QORRep** reps, int count, QOR3DViewer* viewer, const QORUnicodeString& path,
         std::string (*print)(const Scene&)) {
    const std::string name = path.CStr();
    try {
        // A negative count would turn into a huge size below. A null pointer is accepted when the
        // count is 0.
        if (count < 0 || (count > 0 && !reps))
            Require(std::make_error_code(std::errc::invalid_argument));
        // A mistyped folder is not to be made.
        if (const auto folder = std::filesystem::path(name).parent_path(); !folder.empty() && !is_directory(folder))
            Require(std::make_error_code(std::errc::no_such_file_or_directory));
        // The whole text is made before the file is touched, so a failure in Capture or print
        // leaves an existing one as it was.
        Require(QORReplaceFile(name, print(Capture({reps, static_cast<std::size_t>(count)}, viewer))));
        return 1;
    } catch (const std::exception& failure) {
        QORReportError("Cannot write " + name + ": " + failure.what() + ".");
        return 0;
    }
}

}  // namespace qor::vrml
