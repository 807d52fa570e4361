#pragma once

#include <string>
#include <unordered_map>

namespace qor {

/// The texts of a message catalog file, by key. A file that cannot be read, and each faulty line, which is skipped, are
/// reported.
std::unordered_map<std::string, std::string> ReadCatalog(const std::string& path);

}  // namespace qor
