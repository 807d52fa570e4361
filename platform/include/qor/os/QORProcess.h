#pragma once

#include <ctime>
#include <string>

#include "qor/QORExport.h"

/// Suspends the calling thread, by the real clock.
QOR_PLATFORM_API void QORSleep(int milliseconds);

/// `time` in the local time zone, laid out by a `strftime` format.
QOR_PLATFORM_API std::string QORFormatLocalTime(const char* format, std::time_t time = std::time(nullptr));

/// The calling thread's stack, innermost call first, one call on each line.
QOR_PLATFORM_API std::string QORStackTrace();

/// The code by which QORAmIOnOS knows the only system that this platform runs on.
inline constexpr int QOROSLinux = 1;

/// 1 when the process runs on `system` with a kernel of at least `major`.`minor` (-1: any), else 0.
QOR_PLATFORM_API int QORAmIOnOS(int system, int major = -1, int minor = -1);
