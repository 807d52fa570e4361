#pragma once

#include <functional>
#include <string_view>

#include "qor/QORExport.h"

/// Takes a piece of diagnostic text. It is called on the thread that produced the text, by one thread at a time.
using QORTextSink = std::function<void(std::string_view text)>;

/// Tells the user that something went wrong. `message` is a sentence without a line end.
QOR_PLATFORM_API void QORReportError(std::string_view message);

/// Sends error messages to `sink` and answers the one it replaces. With an empty sink they go to standard error.
QOR_PLATFORM_API QORTextSink QORSetErrorSink(QORTextSink sink);
