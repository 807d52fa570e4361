#include "qor/system/QORPaths.h"

#include <filesystem>

#include "platform/system/text/Words.h"
#include "qor/os/QORLibraries.h"
#include "qor/system/QOREnvironment.h"

namespace {

namespace fs = std::filesystem;

std::string FindIn(const fs::path& folder, std::string_view file) {
    const fs::path path = folder / fs::path(file).relative_path();
    std::error_code ignored;
    return fs::is_regular_file(path, ignored) ? path.string() : std::string();
}

}  // namespace

std::string QORFindPath(std::string_view file, std::string_view searchPath) {
    for (const std::string_view folder : qor::Split(searchPath, ":;")) {
        if (folder.empty())
            continue;
        if (std::string path = FindIn(folder, file); !path.empty())
            return path;
    }
    return {};
}

std::string QORGetRealPath(std::string_view path) {
    std::error_code ignored;
    return fs::canonical(path, ignored);
}

QORPathParts QORSplitPath(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    const std::size_t cut = separator == std::string_view::npos ? 0 : separator + 1;
    return {std::string(path.substr(0, cut)), std::string(path.substr(cut))};
}

std::string QORFindResource(std::string_view relativePath) {
    if (const char* folders = QORGetEnv("QOR_RESOURCE_PATH"))
        if (std::string path = QORFindPath(relativePath, folders); !path.empty())
            return path;
    return FindIn(fs::path(QORLibraryFolder()).parent_path() / "share/qor", relativePath);
}
