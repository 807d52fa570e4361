#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include "qor/QORExport.h"

/// Reads a whole regular file. `content` is left alone on failure.
[[nodiscard]] QOR_PLATFORM_API std::error_code QORReadFile(const std::string& path, std::string& content);

/// Like the above, but a file of more than `largest` bytes is refused with `std::errc::file_too_large`, unread.
[[nodiscard]] QOR_PLATFORM_API std::error_code QORReadFile(const std::string& path, std::string& content,
                                                           std::size_t largest);

/// Writes a file so that a reader, or a crash, finds either the old content or the new, never a mixture, and the new
/// content stays once this answers success. Missing folders are made; an existing file keeps its permissions, and a
/// link keeps pointing at it. What an interrupted replacement of the same file left behind is removed. A pipe or a
/// device is written to as it is; a folder is refused with `std::errc::is_a_directory`.
[[nodiscard]] QOR_PLATFORM_API std::error_code QORReplaceFile(const std::string& path, std::string_view content);
