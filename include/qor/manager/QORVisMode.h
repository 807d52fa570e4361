#pragma once

#include "qor/QORExport.h"

// What applications put into the reps that they build, for the whole process. Getters answer 0 or 1.

/// All modes but the UV data, as one byte: from the top bit down in the order below. 0xFA at first.
QOR_VIS_API unsigned QORVisGetSettings();
QOR_VIS_API void QORVisSetSettings(unsigned settings);

QOR_VIS_API unsigned QORVisGetFreePointMode();
QOR_VIS_API void QORVisSetFreePointMode(unsigned on);
QOR_VIS_API unsigned QORVisGetSurfacePointMode();
QOR_VIS_API void QORVisSetSurfacePointMode(unsigned on);
QOR_VIS_API unsigned QORVisGetFreeEdgeMode();
QOR_VIS_API void QORVisSetFreeEdgeMode(unsigned on);
QOR_VIS_API unsigned QORVisGetEdgeMode();
QOR_VIS_API void QORVisSetEdgeMode(unsigned on);
QOR_VIS_API unsigned QORVisGetG2EdgeMode();
QOR_VIS_API void QORVisSetG2EdgeMode(unsigned on);
QOR_VIS_API unsigned QORVisGetTesselationMode();
QOR_VIS_API void QORVisSetTesselationMode(unsigned on);
QOR_VIS_API unsigned QORVisGetAxisMode();
QOR_VIS_API void QORVisSetAxisMode(unsigned on);
QOR_VIS_API unsigned QORVisGetLODMode();
QOR_VIS_API void QORVisSetLODMode(unsigned on);

/// Off at first.
QOR_VIS_API unsigned QORVisGetUVDataMode();
QOR_VIS_API void QORVisSetUVDataMode(unsigned on);
