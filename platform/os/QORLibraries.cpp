/*
 * Loads libraries from the folder that holds this code and looks up functions in them.
 * QORGetEntryPoint turns a portable library name into a shared object name, joins it to the folder
 * and reports failures as text.
 */
#include "qor/os/QORLibraries.h"

#include <dlfcn.h>

#include <filesystem>
#include <string_view>

namespace {

std::string LocateOwnFolder() {
    Dl_info info{};
    // The address of a function in this file leads dladdr to the binary that contains it.
    dladdr(reinterpret_cast<void*>(&LocateOwnFolder), &info);
    std::error_code ignored;
    return std::filesystem::canonical(info.dli_fname, ignored).parent_path();
}

// The loader may know us by a relative path, which only holds until the application changes its working directory.
[[maybe_unused]] const std::string& kFolderAtLoad = QORLibraryFolder();

std::string SharedObjectName(std::string_view library) {
    constexpr std::string_view kPortableSuffix = ".dll";
    if (library.ends_with(".so"))
        return std::string(library);
    // Both "tools" and "tools.dll" become "libtools.so", while a name ending in ".so" stays as it
    // is.
    if (library.ends_with(kPortableSuffix))
        library.remove_suffix(kPortableSuffix.size());
    return "lib" + std::string(library) + ".so";
}

}  // namespace

const std::string& QORLibraryFolder() {
    // Made on first use, whatever the order of static initialisation, and not destroyed, so static
    // destructors can still call this.
    static const auto* folder = new std::string(LocateOwnFolder());
    return *folder;
}

QORLibraryHandler QORGetEntryPoint(const char* library, const char* entry, const char*, int, int, int) {
    const std::string name = library ? library : "";
    // A separator would let the name point outside the library folder.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos)
        return {nullptr, '"' + name + "\" is not the name of a library"};

    const std::string path = QORLibraryFolder() + '/' + SharedObjectName(name);
    void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle)
        return {nullptr, dlerror()};
    // Without an entry the call just loads the library, and an empty result means success.
    if (!entry)
        return {};

    void* address = dlsym(handle, entry);
    if (!address)
        return {nullptr, path + " has no function " + entry};
    return {address, {}};
}
