#pragma once

#include "qor/QORExport.h"

// Conversions of one colour. Floats run from 0 to 1, with the hue as a fraction of a full turn. Integer red, green and
// blue run from 0 to 255, an integer hue from 0 to 239, integer saturation and luminance from 0 to 240.
// No argument is checked.

extern "C" {

QOR_VIS_API void ConvertFloatRGBToFloatHSL(float r, float g, float b, float* h, float* s, float* l);
QOR_VIS_API void ConvertIntRGBToFloatHSL(int r, int g, int b, float* h, float* s, float* l);
QOR_VIS_API void ConvertFloatHSLToFloatRGB(float h, float s, float l, float* r, float* g, float* b);
QOR_VIS_API void ConvertFloatHSLToIntRGB(float h, float s, float l, int* r, int* g, int* b);
/// Takes red, green and blue in that order, whatever its name says.
QOR_VIS_API void ConvertIntRBGToFloatHSV(int r, int g, int b, float* h, float* s, float* v);
QOR_VIS_API void ConvertIntRGBToIntHSL(int r, int g, int b, int* h, int* s, int* l);
QOR_VIS_API void ConvertFloatRGBToIntHSL(float r, float g, float b, int* h, int* s, int* l);
QOR_VIS_API void ConvertIntHSLToIntRGB(int h, int s, int l, int* r, int* g, int* b);
QOR_VIS_API void ConvertIntHSLToFloatRGB(int h, int s, int l, float* r, float* g, float* b);

}  // extern "C"
