#pragma once

#include "qor/QORExport.h"

// Each switch is turned from its default, when the library is loaded, by defining the environment variable of its name
// (without the underscore), whatever the value.

/// Default 0. With 1, a request for everything under the pointer takes its paths from the picked reps, undecoded.
extern QOR_VIS_API int QORVisTrapSelectionOptim;
/// Default 1. With 0, pick decoding keeps no cache.
extern QOR_VIS_API int QORVisTrapSelectionHLOptim;
/// Default 0. With 1, a highlight set spares its subscribers some notifications.
extern QOR_VIS_API int QORVisTrapSelectionGraphOptim;
/// Default 1. With 0, a model that dies before its rep never ends a test run with exit code 51.
extern QOR_VIS_API int QORVisCode51;
/// Default 0. Chooses the notification that an emptied highlight set sends.
extern QOR_VIS_API int _QORVisShowOptimStep3;

// Default 0; read by other libraries only.
extern QOR_VIS_API int _QORVisShowOptimStep1;
extern QOR_VIS_API int _QORVisShowOptimStep2;
extern QOR_VIS_API int _QORVisShowOptimStep4;
extern QOR_VIS_API int _QORVisUseQuickSort;

/// 1 unless the environment variable of the same name was defined at the first call.
QOR_VIS_API int QORVizLayerAction();
QOR_VIS_API int QORVizFilterAction();
