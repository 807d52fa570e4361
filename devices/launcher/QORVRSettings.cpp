/*
 * Reads and writes the settings of two repositories: "VirtualReality" for frequency, daemons and
 * configurations, and "VRCommands" for calibration, tracking events and fly speed. Three numbers
 * of the first are cached, and the cache is filled at its first use; the other settings are read
 * afresh at each call, mostly with a default for a missing key. Setters write without saving,
 * which has functions of its own.
 */
#include "qor/devices/QORVRSettings.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "qor/system/QORSettingRepository.h"
#include "qor/vr/QORVRManager.h"

namespace {

constexpr const char* kBrokerMode = "BrokerMode";
constexpr const char* kMaxFrequency = "MaxFrequency";
constexpr const char* kCompassWithVR = "CompassWithVR";
constexpr const char* kActiveConfig = "ActiveVRConfig";
constexpr const char* kCursorLook = "VRCursorLook";
constexpr const char* kConfigCount = "NumberOfVRConfigs";
constexpr const char* kConfigs = "VRConfigs";
constexpr const char* kConfigDirectory = "VRDirectory";

// Get and Set take the same object, so reading and writing cannot drift apart on the key.
template <class T>
struct Setting {
    const char* key;
    T byDefault;
};

using CornerSetting = Setting<float>[3];

constexpr const char* kAutomatic = "Automatic";
constexpr const char* kManual = "Manual";
constexpr const char* kNoEvent = "None";
constexpr Setting<const char*> kCalibrationMode{"CalibrationMode", kAutomatic};
constexpr CornerSetting kUpperLeft = {{"ULx", 1400}, {"ULy", -430}, {"ULz", -500}};
constexpr CornerSetting kUpperRight = {{"URx", 1400}, {"URy", 430}, {"URz", -500}};
constexpr CornerSetting kLowerRight = {{"LRx", 1300}, {"LRy", 430}, {"LRz", -1170}};
// Equals the distance between the default upper corners, whose y runs from -430 to 430. It is a
// setting of its own and does not follow the corners when they change.
constexpr Setting<float> kScreenWidth{"width", 860};
constexpr Setting<float> kScreenHeight{"height", 688};
constexpr Setting<const char*> kHeadEvent{"HeadTrackingEvent", kNoEvent};
constexpr Setting<const char*> kHandEvent{"HandTrackingEvent", kNoEvent};
constexpr Setting<float> kFlySpeed{"ImmersiveFlySpeed", 3000};

// The default doubles as the buffer: this relies on ReadSetting leaving it alone when the key is
// missing.
template <class T>
T Read(const QORSettingRepository& repository, const char* key, T byDefault) {
    repository.ReadSetting(key, &byDefault);
    return byDefault;
}

template <class T>
bool Write(QORSettingRepository& repository, const char* key, const T& value) {
    return repository.WriteSetting(key, &value) != QORSettingRepository::kFailed;
}

// These initial values are the defaults as well: assigning {} to the cached numbers restores them.
struct CachedNumbers {
    unsigned brokerMode = 0;
    unsigned maxFrequency = 0;
    unsigned compassWithVR = 1;
};

/// What was last seen of "VirtualReality".
struct Cache {
    QORSettingRepository* repository = nullptr;  ///< Null until the first use.
    CachedNumbers numbers;
    QORUnicodeString activeConfig;
};

Cache& TheCache() {
    // Built at the first call, so it does not depend on the order in which static objects are set
    // up.
    static Cache cache;
    return cache;
}

QORSettingRepository& Open() {
    // Storing the pointer makes Cached() believe that the values are there, so whoever calls this
    // must fill the cache next.
    return *(TheCache().repository = QORSettingRepository::GetRepository("VirtualReality", 0, 1, nullptr));
}

/// The repository, after the cache has taken the values that it holds.
QORSettingRepository& Fetch() {
    // A missing key leaves the cached value as it was. Where old values must not survive, the
    // numbers are reset to their defaults before this call.
    Cache& cache = TheCache();
    QORSettingRepository& repository = Open();
    repository.ReadSetting(kBrokerMode, &cache.numbers.brokerMode);
    repository.ReadSetting(kMaxFrequency, &cache.numbers.maxFrequency);
    repository.ReadSetting(kCompassWithVR, &cache.numbers.compassWithVR);
    repository.ReadSetting(kActiveConfig, &cache.activeConfig);
    return repository;
}

/// The cache, fetched only if it never was.
Cache& Cached() {
    if (!TheCache().repository)
        Fetch();
    return TheCache();
}

void WriteCached(const char* key, unsigned CachedNumbers::*field, unsigned value) {
    // Cached() loads the other values before the first write. The cache takes the new value only
    // if the repository did, so a refused write leaves both as they were.
    if (Write(*Cached().repository, key, value))
        TheCache().numbers.*field = value;
}

void WriteDefaults(QORSettingRepository& repository, const QORListValQORString* daemonNames) {
    // Resets the cached numbers and writes those same values out. The active configuration is not
    // reset but written as the cache holds it.
    const CachedNumbers& defaults = TheCache().numbers = {};
    Write(repository, kBrokerMode, defaults.brokerMode);
    Write(repository, kMaxFrequency, defaults.maxFrequency);
    Write(repository, kCompassWithVR, defaults.compassWithVR);
    Write(repository, kActiveConfig, TheCache().activeConfig);
    // Each named daemon gets 0, which the launcher does not take as a request to start it. A null
    // list counts as empty.
    for (const QORString& name : daemonNames ? *daemonNames : QORListValQORString())
        Write(repository, name.CStr(), 0);
    repository.SaveRepository(nullptr);
}

/// At most `count` texts. The count comes from a file, so the buffer grows only as far as there are texts to fill it.
std::vector<QORUnicodeString> ReadTexts(const QORSettingRepository& repository, const char* key, int count) {
    std::vector<QORUnicodeString> texts;
    // The capacity grows 1, 3, 7 and so on up to `count`, and each round reads from the beginning
    // again. A round that comes back short has found the end: with a count of 10 but 5 texts, the
    // third round asks for 7, gets 5 and stops. A failed read counts as 0 texts, and a count of 0
    // or less reads nothing.
    for (int capacity = 0; capacity < count && capacity == std::ssize(texts);) {
        capacity = std::min(count, 2 * capacity + 1);
        texts.resize(capacity);
        texts.resize(std::max(repository.ReadSetting(key, texts.data(), capacity), 0));
    }
    return texts;
}

QORSettingRepository& Commands() {
    return *QORSettingRepository::GetRepository("VRCommands", 0, 1, nullptr);
}

float Get(const Setting<float>& setting) {
    return Read(Commands(), setting.key, setting.byDefault);
}

QORUnicodeString Get(const Setting<const char*>& setting) {
    // The explicit type turns the default into a string object that the repository can fill.
    return Read<QORUnicodeString>(Commands(), setting.key, setting.byDefault);
}

QORMathVectorf Get(const CornerSetting& corner) {
    // Each coordinate has its own key and default, so a corner that is stored only in part is
    // completed from the defaults.
    return {Get(corner[0]), Get(corner[1]), Get(corner[2])};
}

void Set(const Setting<float>& setting, float value) {
    Write(Commands(), setting.key, value);
}

void Set(const Setting<const char*>& setting, const QORUnicodeString& value) {
    Write(Commands(), setting.key, value);
}

void Set(const CornerSetting& corner, const QORMathVectorf& value) {
    Set(corner[0], value.x);
    Set(corner[1], value.y);
    Set(corner[2], value.z);
}

/// "None", like any text without an index, leaves the index at 0, which matches no event.
QORVRDeviceEvent QORParseTrackingEvent(const QORUnicodeString& text, unsigned char& found) {
    std::string driver, event;
    int index = 0;
    // The text is a driver, an event and an index parted by spaces: "Tracker Position 2" asks for
    // index 2 of that event. `found` is cleared below so that it is defined even when FindEvent is
    // not called.
    std::istringstream(text.Str()) >> driver >> event >> index;
    found = 0;
    return index > 0 ? QORVRManager::FindEvent(driver, event, index, found) : nullptr;
}

}  // namespace

void QORInitializeVirtualRepository(int mode, QORListValQORString* daemonNames) {
    QORSettingRepository& repository = Open();
    // Without a list of daemons a reset request is not carried out, and the values are just
    // fetched.
    if (mode == kVRResetToAdmin && daemonNames) {
        // If the administrator's values cannot be restored, the built-in defaults are written and
        // saved instead.
        if (FAILED(repository.ResetToAdminValues()))
            return WriteDefaults(repository, daemonNames);
        repository.Commit(0);
        // Clears what the cache held before the reset, so that Fetch below starts from the
        // defaults.
        TheCache().numbers = {};
    }
    if (mode == kVRWriteDefaults)
        WriteDefaults(repository, daemonNames);
    else
        Fetch();
}

void QORSaveVirtualRepository() {
    // If nothing was opened yet, there is nothing to save, and the repository is not opened just
    // for that.
    if (QORSettingRepository* repository = TheCache().repository)
        repository->SaveRepository(nullptr);
}

void QORCommitVirtualRepository() {
    if (QORSettingRepository* repository = TheCache().repository)
        repository->Commit(0);
}

void QORRollbackVirtualRepository() {
    if (!TheCache().repository)
        return;
    TheCache().repository->Rollback();
    // A key that the rollback removes would leave its value in the cache.
    TheCache().numbers = {};
    Fetch();
}

int QORGetMaxFrequency() {
    return static_cast<int>(Cached().numbers.maxFrequency);
}

void QORSetMaxFrequency(int frequency) {
    WriteCached(kMaxFrequency, &CachedNumbers::maxFrequency, frequency);
}

int QORGetMoveCompassWithVR() {
    return static_cast<int>(Cached().numbers.compassWithVR);
}

void QORSetMoveCompassWithVR(int on) {
    WriteCached(kCompassWithVR, &CachedNumbers::compassWithVR, on);
}

int QORGetAutoDaemon(const char* name) {
    // -1 marks a daemon without a setting, as distinct from a stored 0.
    return Read(*Cached().repository, name, -1);
}

void QORSetAutoDaemon(const char* name, int value) {
    Write(*Cached().repository, name, value);
}

void QORGetActiveVRConfig(QORUnicodeString& name) {
    Fetch().ReadSetting(kActiveConfig, &name);
}

void QORSetActiveVRConfig(const QORUnicodeString& name) {
    QORListValQORUnicodeString names;
    QORGetVRConfigs(names);
    // A name that is not in the list is ignored without notice; an empty one clears the choice.
    if (name.IsEmpty() || names.Locate(name))
        Write(Fetch(), kActiveConfig, name);
}

void QORGetVRConfigs(QORListValQORUnicodeString& names) {
    const QORSettingRepository& repository = Fetch();
    // The count has a key of its own, and a missing one gives an empty list.
    names.Items() = ReadTexts(repository, kConfigs, Read(repository, kConfigCount, 0));
}

void QORSetVRConfigs(const QORListValQORUnicodeString& names) {
    QORSettingRepository& repository = Fetch();
    Write(repository, kConfigCount, names.Size());
    // An empty list writes only the count. Old texts may remain under their key, but a count of 0
    // keeps them from being read.
    if (names.Size() > 0)
        repository.WriteSetting(kConfigs, names.Items().data(), names.Size());
}

void QORAddVRConfig(const QORUnicodeString& name) {
    QORListValQORUnicodeString names;
    QORGetVRConfigs(names);
    // Keeps the names unique; adding a known one writes the same list again.
    if (!names.Locate(name))
        names.Append(name);
    QORSetVRConfigs(names);
}

void QORRemoveVRConfig(const QORUnicodeString& name) {
    QORListValQORUnicodeString names;
    QORGetVRConfigs(names);
    // Only the list changes: the active configuration keeps its value even if it is the name
    // removed here.
    names.RemoveValue(name);
    QORSetVRConfigs(names);
}

void QORGetVRConfigDirectory(QORUnicodeString& directory) {
    directory = Read(Fetch(), kConfigDirectory, QORUnicodeString());
}

void QORSetVRConfigDirectory(const QORUnicodeString& directory) {
    Write(Fetch(), kConfigDirectory, directory);
}

int QORGetVRCursorLook() {
    return Read(Fetch(), kCursorLook, 0);
}

void QORSetVRCursorLook(int look) {
    Write(Fetch(), kCursorLook, look);
}

QORSettingRepository* QORGetVRCommandsRepository() {
    return &Commands();
}

void QORSaveVRCommandsRepository() {
    Commands().SaveRepository(nullptr);
}

void QORCommitVRCommandsRepository() {
    Commands().Commit(0);
}

void QORRollbackVRCommandsRepository() {
    // Nothing of this repository is cached, so the next read sees the restored values without a
    // fetch.
    Commands().Rollback();
}

void QORResetToAdminValuesVRCommandsRepository() {
    Commands().ResetToAdminValues();
}

int QORGet3DPickingCalibrationMode() {
    // A missing setting means automatic, and any text other than "Automatic" means manual.
    return Get(kCalibrationMode) == kAutomatic ? kAutomaticCalibration : kManualCalibration;
}

void QORSet3DPickingCalibrationMode(int mode) {
    // Any other mode is ignored, and the stored one stays.
    if (mode == kAutomaticCalibration || mode == kManualCalibration)
        Set(kCalibrationMode, mode == kAutomaticCalibration ? kAutomatic : kManual);
}

void QORGet3DPickingUpperLeftScreenCorner(QORMathVectorf& corner) {
    corner = Get(kUpperLeft);
}

void QORSet3DPickingUpperLeftScreenCorner(const QORMathVectorf& corner) {
    Set(kUpperLeft, corner);
}

void QORGet3DPickingUpperRightScreenCorner(QORMathVectorf& corner) {
    corner = Get(kUpperRight);
}

void QORSet3DPickingUpperRightScreenCorner(const QORMathVectorf& corner) {
    Set(kUpperRight, corner);
}

void QORGet3DPickingLowerRightScreenCorner(QORMathVectorf& corner) {
    corner = Get(kLowerRight);
}

void QORSet3DPickingLowerRightScreenCorner(const QORMathVectorf& corner) {
    Set(kLowerRight, corner);
}

float QORGet3DPickingScreenWidth() {
    return Get(kScreenWidth);
}

void QORSet3DPickingScreenWidth(float width) {
    Set(kScreenWidth, width);
}

float QORGet3DPickingScreenHeight() {
    return Get(kScreenHeight);
}

void QORSet3DPickingScreenHeight(float height) {
    Set(kScreenHeight, height);
}

float QORGetImmersiveFlySpeed() {
    return Get(kFlySpeed);
}

void QORSetImmersiveFlySpeed(float speed) {
    Set(kFlySpeed, speed);
}

void QORGetHeadTrackingEvent(QORUnicodeString& text) {
    text = Get(kHeadEvent);
}

void QORSetHeadTrackingEvent(const QORUnicodeString& text) {
    Set(kHeadEvent, text);
}

QORVRDeviceEvent QORGetHeadTrackingEvent(unsigned char& found) {
    // The stored text is looked up at every call, so a change takes effect at the next one.
    return QORParseTrackingEvent(Get(kHeadEvent), found);
}

void QORGetHandTrackingEvent(QORUnicodeString& text) {
    text = Get(kHandEvent);
}

void QORSetHandTrackingEvent(const QORUnicodeString& text) {
    Set(kHandEvent, text);
}

QORVRDeviceEvent QORGetHandTrackingEvent(unsigned char& found) {
    return QORParseTrackingEvent(Get(kHandEvent), found);
}
