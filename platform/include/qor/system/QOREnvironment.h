#pragma once

#include <string>

#include "qor/QORExport.h"

/// The value of an environment variable, or null. Good until the variable changes.
QOR_PLATFORM_API const char* QORGetEnv(const char* name);

/// 0 when the variable is defined, and then copies it to `value` if that is given; else 1.
QOR_PLATFORM_API int QORGetEnvValue(const char* name, std::string* value = nullptr);

/// 1 while `QOR_DEVELOPMENT_STAGE` is set to anything but "" or "0": developers' diagnostics and panels are then on.
QOR_PLATFORM_API int QORDevelopmentStage(int = 0);

/// 1 while `QOR_ISOPARAMETRICS` is set to anything but "" or "0": the application can show isoparametric curves.
QOR_PLATFORM_API int ORVELDR4();
