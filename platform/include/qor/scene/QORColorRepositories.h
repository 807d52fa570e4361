#pragma once

#include "qor/QORExport.h"

// The user's two palettes, in the setting repositories "BasicColors" and "CustomColors". Components run from 0 to 255.
// A setter takes effect at once. Saving writes the file and commits; a rollback returns to the last commit.

inline constexpr int kQORBasicColorCount = 48;
inline constexpr int kQORCustomColorCount = 16;

/// Red, green and blue, row by row of a grid 8 colours wide.
QOR_PLATFORM_API void QORGetBasicColors(int colors[kQORBasicColorCount][3]);
QOR_PLATFORM_API void QORSetBasicColors(const int colors[kQORBasicColorCount][3]);
QOR_PLATFORM_API void QORSaveBasicColorsRepository();
QOR_PLATFORM_API void QORCommitBasicColorsRepository();
QOR_PLATFORM_API void QORRollbackBasicColorsRepository();

/// Red, green, blue, and whether the user has defined the colour. At first all are light grey and undefined.
QOR_PLATFORM_API void QORGetCustomColors(int colors[kQORCustomColorCount][4]);
QOR_PLATFORM_API void QORSetCustomColors(const int colors[kQORCustomColorCount][4]);
QOR_PLATFORM_API void QORSaveCustomColorsRepository();
QOR_PLATFORM_API void QORCommitCustomColorsRepository();
QOR_PLATFORM_API void QORRollbackCustomColorsRepository();
