#include "tests/fuzz/Target.h"

#include <fstream>
#include <stdexcept>

namespace qor::fuzz {

std::string Target::Store(std::string_view name, std::string_view bytes) const {
    const std::string path = folder / name;
    // A file that is cut short and written again would be flushed.
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::map<std::string, std::unique_ptr<Target> (*)()>& Targets() {
    static std::map<std::string, std::unique_ptr<Target> (*)()> targets;
    return targets;
}

void Require(bool condition, const char* promise) {
    if (!condition)
        throw std::logic_error(std::string("Broken promise: ") + promise);
}

}  // namespace qor::fuzz
