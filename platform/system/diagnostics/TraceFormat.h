#pragma once

#include <span>
#include <string>
#include <string_view>

#include "qor/system/QORTrace.h"

namespace qor {

/// Formats like `printf`, but by the arguments' real types. A conversion without an argument is copied as it stands.
std::string FormatTrace(std::string_view format, std::span<const QORTraceArgument> arguments);

}  // namespace qor
