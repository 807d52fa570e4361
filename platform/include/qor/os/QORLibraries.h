#pragma once

#include <string>

#include "qor/QORExport.h"

/// What a search for a library, or for a function in it, found.
struct QORLibraryHandler {
    void* address = nullptr;  ///< The function. Null on failure, and when no function was asked for.
    std::string error;        ///< Why the search failed; empty on success.

    explicit operator bool() const { return error.empty(); }

    template <class Function>
    Function* As() const {
        return reinterpret_cast<Function*>(address);
    }
};

/// The absolute path of the folder that holds the platform library.
QOR_PLATFORM_API const std::string& QORLibraryFolder();

/// Loads `library` and finds the `extern "C"` function `entry` in it; a null `entry` only loads. "X", "X.dll" and
/// "libX.so" all mean libX.so in QORLibraryFolder(); a name with a folder in it is refused. A library stays loaded for
/// good, and a failure is neither reported nor remembered. The last four arguments have no meaning on this system.
QOR_PLATFORM_API QORLibraryHandler QORGetEntryPoint(const char* library, const char* entry = nullptr,
                                                    const char* = nullptr, int = 1, int = 1, int = 0);
