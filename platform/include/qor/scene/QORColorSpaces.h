#pragma once

#include "qor/QORExport.h"

// Float components run from 0 to 1, integer ones from 0 to 255. A hue is a fraction of a full turn, so 1 is the same
// as 0; a grey has hue 0. Float results are never limited; integer ones are rounded and limited to their range.

QOR_PLATFORM_API void QORConvertFloatRGBToFloatHSL(float r, float g, float b, float* h, float* s, float* l);
QOR_PLATFORM_API void QORConvertIntRGBToFloatHSL(int r, int g, int b, float* h, float* s, float* l);
QOR_PLATFORM_API void QORConvertFloatHSLToFloatRGB(float h, float s, float l, float* r, float* g, float* b);
QOR_PLATFORM_API void QORConvertFloatHSLToIntRGB(float h, float s, float l, int* r, int* g, int* b);

QOR_PLATFORM_API void QORConvertFloatRGBToFloatHSV(float r, float g, float b, float* h, float* s, float* v);
/// Takes red, green and blue in that order, whatever its name says.
QOR_PLATFORM_API void QORConvertIntRBGToFloatHSV(int r, int g, int b, float* h, float* s, float* v);
QOR_PLATFORM_API void QORConvertFloatHSVToFloatRGB(float h, float s, float v, float* r, float* g, float* b);
QOR_PLATFORM_API void QORConvertFloatHSVToIntRGB(float h, float s, float v, int* r, int* g, int* b);
