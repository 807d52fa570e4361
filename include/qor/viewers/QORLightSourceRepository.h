#pragma once

#include "qor/QORExport.h"

// The lighting that new viewers get. A setter changes the repository in memory; only saving makes it last.

/// The values of the light number.
enum QORLightNumber : int { QOROneLight = 1, QORTwoLights = 2, QORNeonLights = 3 };

/// Reads the settings again; mode 2 first goes back to the administrator's values.
QOR_VIS_API void QORInitializeLightSourceRepository(int mode);
QOR_VIS_API void QORSaveLightSourceRepository();
QOR_VIS_API void QORCommitLightSourceRepository();
QOR_VIS_API void QORRollbackLightSourceRepository();

QOR_VIS_API int QORGetLightNumber();
QOR_VIS_API void QORSetLightNumber(int number);

/// Red, green and blue. Here and below, a getter points into the cache, and a setter ignores null.
QOR_VIS_API const float* QORGetGlobalAmbientCoefficient();
QOR_VIS_API void QORSetGlobalAmbientCoefficient(const float* rgb);

/// Red, green, blue and alpha of light 1 or 2. For any other light a getter answers null and a setter does nothing.
QOR_VIS_API const float* QORGetAmbientCoefficient(int light);
QOR_VIS_API const float* QORGetDiffuseCoefficient(int light);
QOR_VIS_API const float* QORGetSpecularCoefficient(int light);
QOR_VIS_API void QORSetAmbientCoefficient(int light, const float* rgba);
QOR_VIS_API void QORSetDiffuseCoefficient(int light, const float* rgba);
QOR_VIS_API void QORSetSpecularCoefficient(int light, const float* rgba);

/// x, y and z, likewise.
QOR_VIS_API const float* QORGetDirection(int light);
QOR_VIS_API void QORSetDirection(int light, const float* xyz);
