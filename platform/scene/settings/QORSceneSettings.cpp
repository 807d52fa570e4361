/*
 * Keeps the scene's user settings in a repository and a few application-wide switches in plain
 * variables. The settings take one path: a getter hands its default to Read, which lets the
 * repository overwrite it, and a setter passes the new value to Write under the same key. The
 * look, the no-show flag and the two hooks live in memory alone and do not go through the
 * repository.
 */
#include "qor/scene/QORSceneSettings.h"

#include <algorithm>

#include "qor/system/QORSettingRepository.h"

namespace {

QORSettingRepository& Repository() {
    // Looked up on the first call and then kept, so nothing is asked for until a setting is first
    // read or written.
    static QORSettingRepository& repository = *QORSettingRepository::GetRepository("VisualizationRepository");
    return repository;
}

template <class T>
T Read(const char* key, T value) {
    // `value` comes in holding the default, which the caller gets back if the repository leaves it
    // untouched.
    Repository().ReadSetting(key, &value);
    return value;
}

template <class T>
void Write(const char* key, T value) {
    Repository().WriteSetting(key, &value);
}

constexpr const char* kPreselectionColourKey = "PreselectedElementRGB";

int (*dialogLookHook)(unsigned*) = nullptr;
QORVizViewer* (*viewerAccessHook)(QORViewer*) = nullptr;
// These two belong to the application, not to the user, and the manager asks for one of them before `main`.
int visLook = 2;
int noShowWithoutReps = 0;

}  // namespace

int newFly = 0;
int* QORVisIAmInDevStage = nullptr;
char* QORVisLogFile = nullptr;

// The name serves as the suffix of both functions and, through `#Name`, as the stored key, so
// renaming an entry also loses sight of values stored under the old key. `Gravity` gives
// QORGetGravity, QORSetGravity and the key "Gravity".
#define QOR_SCENE_SETTING(Type, Name, initial) \
    Type QORGet##Name() {                      \
        return Read<Type>(#Name, initial);     \
    }                                          \
    void QORSet##Name(Type value) {            \
        Write(#Name, value);                   \
    }

QOR_SCENE_SETTING(int, PreSelectionMode, 1)
QOR_SCENE_SETTING(int, PreselectedElement, 1)
QOR_SCENE_SETTING(int, MaxSelectionMove, 100)
QOR_SCENE_SETTING(int, OtherSelectionTimeoutActivity, 0)
QOR_SCENE_SETTING(float, OtherSelectionTimeout, 2.f)
QOR_SCENE_SETTING(int, FaceHLDrill, 0)
QOR_SCENE_SETTING(int, AuxiliaryDrillViewer, 0)
QOR_SCENE_SETTING(int, DisplayDrillList, 1)
QOR_SCENE_SETTING(int, DisplayImmersiveDrillViewer, 1)
QOR_SCENE_SETTING(int, Gravity, 0)
QOR_SCENE_SETTING(int, OcclusionCullingMode, 0)
QOR_SCENE_SETTING(int, IsoparGeneration, 0)
QOR_SCENE_SETTING(int, LineicMbxMode, 0)
QOR_SCENE_SETTING(int, MBXAdhesionCurrentlyRequested, 0)
QOR_SCENE_SETTING(int, 3DAccuracyMode, 1)
QOR_SCENE_SETTING(float, 3DFixedAccuracy, 0.2f)

void QORGetPreselectedElementRGB(int& red, int& green, int& blue) {
    int colour[] = {255, 200, 60};
    Repository().ReadSetting(kPreselectionColourKey, colour, 3);
    // The setter stores its numbers as they come, so the limits are applied on reading: a stored
    // 300 comes back as 255.
    red = std::clamp(colour[0], 0, 255);
    green = std::clamp(colour[1], 0, 255);
    blue = std::clamp(colour[2], 0, 255);
}

void QORSetPreselectedElementRGB(int red, int green, int blue) {
    const int colour[] = {red, green, blue};
    Repository().WriteSetting(kPreselectionColourKey, colour, 3);
}

int GetVisLook() {
    return visLook;
}

void SetVisLook(int look) {
    visLook = look;
}

int QORVisBaseEnv::HasRZLNoShow() {
    return noShowWithoutReps;
}

void QORVisBaseEnv::SetRZLNoShow(int on) {
    noShowWithoutReps = on;
}

int QORSetDialogLookPtrFunc(int (*function)(unsigned*)) {
    dialogLookHook = function;
    return 1;
}

int GetDialogLook(int* lookLevel) {
    unsigned level = 0;
    const int uiClass = dialogLookHook ? dialogLookHook(&level) : 0;
    if (lookLevel)
        *lookLevel = static_cast<int>(level);
    return uiClass;
}

int QORVizSetViewerAccessFunc(QORVizViewer* (*function)(QORViewer*)) {
    viewerAccessHook = function;
    return 1;
}

QORVizViewer* QORVizGetVizViewer(QORViewer* viewer) {
    // The hook is not called for a null viewer, and before a hook is set the answer is null.
    return viewer && viewerAccessHook ? viewerAccessHook(viewer) : nullptr;
}
