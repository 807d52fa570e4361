#pragma once

#include <string>
#include <string_view>

#include "qor/QORExport.h"

/// The path of the regular file `file` in the first folder of `searchPath` that has it, else "". Folders are separated
/// by ':' or ';'. An empty entry is skipped: it does not mean the working directory.
QOR_PLATFORM_API std::string QORFindPath(std::string_view file, std::string_view searchPath);

/// The absolute path of an existing file or folder, with links and ".." resolved; "" when there is none.
QOR_PLATFORM_API std::string QORGetRealPath(std::string_view path);

struct QORPathParts {
    std::string folder;  ///< Up to and including the last separator; empty when there is none.
    std::string file;
};

/// Cuts `path` after its last '/' or '\'.
QOR_PLATFORM_API QORPathParts QORSplitPath(std::string_view path);

/// The path of a resource such as "catalogs/QORViewer.msg", else "". An application's own resources, in the folders
/// of `QOR_RESOURCE_PATH`, come before those installed with the library in `<library folder>/../share/qor`.
QOR_PLATFORM_API std::string QORFindResource(std::string_view relativePath);
