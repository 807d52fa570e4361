#pragma once

// The options of virtual reality, in the repositories "VirtualReality" and "VRCommands". A getter answers the default
// for a key that is absent. A setter only writes to the repository: saving or committing is the caller's.
// User-interface thread only.

#include "qor/QORExport.h"
#include "qor/maths/QORMathVectorf.h"
#include "qor/system/QORString.h"
#include "qor/vr/QORVRDeviceEvent.h"

class QORSettingRepository;

// ---- "VirtualReality" ----

/// The modes of QORInitializeVirtualRepository.
enum QORVirtualRepositoryMode : int {
    kVRReadSettings = 0,
    kVRWriteDefaults = 1,  ///< Also switches the listed daemons off, and saves.
    kVRResetToAdmin = 2,   ///< Only with a list; falls back on kVRWriteDefaults.
};

QOR_VIS_API void QORInitializeVirtualRepository(int mode, QORListValQORString* daemonNames);
QOR_VIS_API void QORSaveVirtualRepository();
QOR_VIS_API void QORCommitVirtualRepository();
QOR_VIS_API void QORRollbackVirtualRepository();

/// The polls a second of every daemon; 0 leaves each its own rate. This and the compass option are cached: a change
/// made directly in the repository shows only after one of the configuration or cursor functions has been called.
QOR_VIS_API int QORGetMaxFrequency();
QOR_VIS_API void QORSetMaxFrequency(int frequency);
/// Only kept for the application.
QOR_VIS_API int QORGetMoveCompassWithVR();
QOR_VIS_API void QORSetMoveCompassWithVR(int on);

/// 1 when the launcher is to start the daemon of that name; -1 when nothing is stored.
QOR_VIS_API int QORGetAutoDaemon(const char* name);
QOR_VIS_API void QORSetAutoDaemon(const char* name, int value);

/// The configuration file that the launcher loads. `name` is left alone when none is stored.
QOR_VIS_API void QORGetActiveVRConfig(QORUnicodeString& name);
/// Ignores a name that is neither empty nor one of QORGetVRConfigs.
QOR_VIS_API void QORSetActiveVRConfig(const QORUnicodeString& name);
QOR_VIS_API void QORGetVRConfigs(QORListValQORUnicodeString& names);
QOR_VIS_API void QORSetVRConfigs(const QORListValQORUnicodeString& names);
QOR_VIS_API void QORAddVRConfig(const QORUnicodeString& name);
QOR_VIS_API void QORRemoveVRConfig(const QORUnicodeString& name);
/// Only kept for the application.
QOR_VIS_API void QORGetVRConfigDirectory(QORUnicodeString& directory);
QOR_VIS_API void QORSetVRConfigDirectory(const QORUnicodeString& directory);

QOR_VIS_API int QORGetVRCursorLook();
QOR_VIS_API void QORSetVRCursorLook(int look);

// ---- "VRCommands" ----

QOR_VIS_API QORSettingRepository* QORGetVRCommandsRepository();
QOR_VIS_API void QORSaveVRCommandsRepository();
QOR_VIS_API void QORCommitVRCommandsRepository();
QOR_VIS_API void QORRollbackVRCommandsRepository();
QOR_VIS_API void QORResetToAdminValuesVRCommandsRepository();

/// How 3D picking learns where the screen is.
enum QOR3DPickingCalibrationMode : int {
    kAutomaticCalibration = 1,  ///< From the tracker, held against the screen, and the screen's height.
    kManualCalibration = 2,     ///< From the three corners.
};

QOR_VIS_API int QORGet3DPickingCalibrationMode();
/// Ignores any other value.
QOR_VIS_API void QORSet3DPickingCalibrationMode(int mode);

QOR_VIS_API void QORGet3DPickingUpperLeftScreenCorner(QORMathVectorf& corner);
QOR_VIS_API void QORGet3DPickingUpperRightScreenCorner(QORMathVectorf& corner);
QOR_VIS_API void QORGet3DPickingLowerRightScreenCorner(QORMathVectorf& corner);
QOR_VIS_API void QORSet3DPickingUpperLeftScreenCorner(const QORMathVectorf& corner);
QOR_VIS_API void QORSet3DPickingUpperRightScreenCorner(const QORMathVectorf& corner);
QOR_VIS_API void QORSet3DPickingLowerRightScreenCorner(const QORMathVectorf& corner);
QOR_VIS_API float QORGet3DPickingScreenWidth();
QOR_VIS_API float QORGet3DPickingScreenHeight();
QOR_VIS_API void QORSet3DPickingScreenWidth(float width);
QOR_VIS_API void QORSet3DPickingScreenHeight(float height);

/// "None", or "<driver> <event> <index>", where index 1 is the driver's last event of that name.
QOR_VIS_API void QORGetHeadTrackingEvent(QORUnicodeString& text);
QOR_VIS_API void QORGetHandTrackingEvent(QORUnicodeString& text);
QOR_VIS_API void QORSetHeadTrackingEvent(const QORUnicodeString& text);
QOR_VIS_API void QORSetHandTrackingEvent(const QORUnicodeString& text);
/// The event that the text names; empty, with `found` 0, when no running driver has it.
QOR_VIS_API QORVRDeviceEvent QORGetHeadTrackingEvent(unsigned char& found);
QOR_VIS_API QORVRDeviceEvent QORGetHandTrackingEvent(unsigned char& found);

/// Only kept for the application.
QOR_VIS_API float QORGetImmersiveFlySpeed();
QOR_VIS_API void QORSetImmersiveFlySpeed(float speed);
