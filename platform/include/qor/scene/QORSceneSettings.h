#pragma once

#include "qor/QORExport.h"

class QORViewer;
class QORVizViewer;

/// Declares `QORGet<Name>` and `QORSet<Name>`.
#define QOR_SCENE_SETTING(Type, Name)     \
    QOR_PLATFORM_API Type QORGet##Name(); \
    QOR_PLATFORM_API void QORSet##Name(Type value);

// The user's display options. They lie in the setting repository "VisualizationRepository", each under its own name.
// A setter takes effect at once; it outlives the process when that repository is saved.

QOR_SCENE_SETTING(int, PreSelectionMode)               ///< Whether preselection is shown. On at first.
QOR_SCENE_SETTING(int, PreselectedElement)             ///< The line type of preselected elements.
QOR_SCENE_SETTING(int, MaxSelectionMove)               ///< The largest selection that gets a rep path for each path.
QOR_SCENE_SETTING(int, OtherSelectionTimeoutActivity)  ///< Whether a resting pointer opens the drill selector.
QOR_SCENE_SETTING(float, OtherSelectionTimeout)        ///< After how many seconds it does.
QOR_SCENE_SETTING(int, FaceHLDrill)                    ///< Whether the drill highlights faces with their depth.
QOR_SCENE_SETTING(int, AuxiliaryDrillViewer)
QOR_SCENE_SETTING(int, DisplayDrillList)
QOR_SCENE_SETTING(int, DisplayImmersiveDrillViewer)
QOR_SCENE_SETTING(int, Gravity)  ///< The gravity mode of a new navigation viewer.
QOR_SCENE_SETTING(int, OcclusionCullingMode)
QOR_SCENE_SETTING(int, IsoparGeneration)
QOR_SCENE_SETTING(int, LineicMbxMode)
QOR_SCENE_SETTING(int, MBXAdhesionCurrentlyRequested)
QOR_SCENE_SETTING(int, 3DAccuracyMode)  ///< 1: tessellations have the fixed sag below; 0: one that follows their size.
QOR_SCENE_SETTING(float, 3DFixedAccuracy)

#undef QOR_SCENE_SETTING

/// Components from 0 to 255.
QOR_PLATFORM_API void QORGetPreselectedElementRGB(int& red, int& green, int& blue);
QOR_PLATFORM_API void QORSetPreselectedElementRGB(int red, int green, int blue);

/// The generation of the visual look, 2 at first.
QOR_PLATFORM_API int GetVisLook();
QOR_PLATFORM_API void SetVisLook(int look);

class QOR_PLATFORM_API QORVisBaseEnv {
public:
    /// Non-zero: hidden objects get no rep until the spaces are swapped. 0 at first.
    static int HasRZLNoShow();
    static void SetRZLNoShow(int on);
};

/// Non-zero: flying shows no dashboard.
extern QOR_PLATFORM_API int newFly;
/// The development stage is on when this is not null and points to a non-zero value.
extern QOR_PLATFORM_API int* QORVisIAmInDevStage;
/// The name of the crash log, or null. Whoever stores a text here frees it.
extern QOR_PLATFORM_API char* QORVisLogFile;

// Hooks through which the platform reaches the library above it. They may be set before `main`; each setter answers 1.

QOR_PLATFORM_API int QORSetDialogLookPtrFunc(int (*function)(unsigned* lookLevel));
/// The application's user-interface class, with its look level in `lookLevel` (may be null). Both 0 without the hook.
QOR_PLATFORM_API int GetDialogLook(int* lookLevel = nullptr);

QOR_PLATFORM_API int QORVizSetViewerAccessFunc(QORVizViewer* (*function)(QORViewer* viewer));
/// The scene-graph viewer that `viewer` owns; null for null, and without the hook.
QOR_PLATFORM_API QORVizViewer* QORVizGetVizViewer(QORViewer* viewer);

/// Whether the OpenGL driver has that extension; 0 where there is no driver. The environment variable
/// `QOR_CLAIM_GL_EXTENSIONS` stands in for other hardware: the names in it, between blanks, count as present.
QOR_PLATFORM_API int IsOpenGLExtensionPresent(const char* name);
