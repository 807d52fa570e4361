/*
 * Holds the VRML import and export settings in one controller shared by the process, with a copy
 * of their values in memory. Values::ForEach pairs the keys with the members, and both reading and
 * the writing of defaults run through it. Rollback and the reset to administrator values change
 * the store through the base class first, then reload the copy and send an update event. The
 * functions that describe a setting share one helper, which ties the description to the setting's
 * lock.
 */
#include "qor/reps/QORVisVrmlSettingCtrl.h"

#include <algorithm>

#include "qor/system/QORISysSettingController.h"
#include "qor/system/QORSettingInfo.h"
#include "qor/system/QORSettingNotif.h"

QOR_IMPLEMENT_CLASS(QORVisVrmlSettingCtrlUpdatedEvt, QORNotification)
QOR_IMPLEMENT_CLASS(QORVisVrmlSettingCtrl, QORSysSettingController)
QOR_IMPLEMENT_CODE_EXTENSION(QORVisVrmlSettingCtrlExt, QORBaseUnknown, QORVisVrmlSettingCtrl)

namespace {

using Self = QORVisVrmlSettingCtrl;

// Upper bound for a colour component: 255 is accepted, 256 is refused.
constexpr unsigned kBrightest = 255;
/// Stored locks may hold this spelling.
constexpr const char* kMisspeltTextureFormat = "ExportTextureformat";

// The array is not read by name; it is there for its constructors, which are handed `head`. Both
// are static, so the entries are built once and outlive the controller that receives the list.
const QORSysParamMap* Parameters() {
    static QORSysParamMap* head = nullptr;
    [[maybe_unused]] static QORSysParamMap parameters[] = {
        {Self::kImportUnit, head},        {Self::kImportCreaseAngle, head},   {Self::kExportVersion, head},
        {Self::kExportNormals, head},     {Self::kExportEdges, head},         {Self::kExportTexture, head},
        {Self::kExportTextureFile, head}, {Self::kExportTextureFormat, head}, {Self::kExportBackgroundColor, head}};
    return head;
}

}  // namespace

// A null `controller` fails before Instance() is reached, so it does not create the controller.
HRESULT QORGetVrmlSettingController(const IID& id, void** controller) {
    return controller ? Self::Instance().QueryInterface(id, controller) : E_FAIL;
}

HRESULT QORVisVrmlSettingCtrlExt::CreateInstance(void** controller) {
    // Narrows the result to two codes: S_OK for success of whatever kind, E_FAIL for the rest.
    return SUCCEEDED(QORGetVrmlSettingController(IID_QORISysSettingController, controller)) ? S_OK : E_FAIL;
}

// The members differ in type, so `visit` must be generic; it gets the key, the address of the
// first value and the number of values. A setting left out here would be neither read nor given
// its default.
template <class Visitor>
void QORVisVrmlSettingCtrl::Values::ForEach(Visitor visit) {
    visit(kImportUnit, &importUnit, 1);
    visit(kImportCreaseAngle, &importCreaseAngle, 1);
    visit(kExportVersion, &exportVersion, 1);
    visit(kExportNormals, &exportNormals, 1);
    visit(kExportEdges, &exportEdges, 1);
    visit(kExportTexture, &exportTexture, 1);
    visit(kExportTextureFile, &exportTextureFile, 1);
    visit(kExportTextureFormat, &exportTextureFormat, 1);
    // The colour is one setting of three values, so it passes its first element and a count of 3.
    visit(kExportBackgroundColor, exportBackgroundColor.data(), 3);
}

QORVisVrmlSettingCtrl::QORVisVrmlSettingCtrl() : QORSysSettingController("VrmlFormat") {
    SetParamMap(Parameters());
    ReadAll();
    Commit();
}

QORVisVrmlSettingCtrl& QORVisVrmlSettingCtrl::Instance() {
    // Allocated once and not deleted, so it can still be used while other static objects are being
    // destroyed.
    static auto* const instance = new QORVisVrmlSettingCtrl;
    return *instance;
}

void QORVisVrmlSettingCtrl::ReadAll() {
    m_values.ForEach([this](const char* key, auto* values, int count) { ReadAttr(key, values, count); });
}

void QORVisVrmlSettingCtrl::WriteDefaults() {
    // A fresh Values supplies the defaults. They go to the store first, and Reload then fills
    // m_values from there, so the copy follows the store and not the defaults directly.
    Values().ForEach([this](const char* key, auto* values, int count) { WriteAttr(key, values, count); });
    Reload();
}

HRESULT QORVisVrmlSettingCtrl::Reload() {
    // Clearing first means that a key whose read writes nothing falls back to its default instead
    // of keeping the previous value.
    m_values = {};
    ReadAll();
    return S_OK;
}

HRESULT QORVisVrmlSettingCtrl::Rollback() {
    // The base class must roll back before the reload, which would otherwise pick up the values
    // being dropped.
    QORSysSettingController::Rollback();
    return ReloadAndAnnounce();
}

HRESULT QORVisVrmlSettingCtrl::ResetToAdminValues(const char* const* keys, int count) {
    QORSysSettingController::ResetToAdminValues(keys, count);
    return ReloadAndAnnounce();
}

HRESULT QORVisVrmlSettingCtrl::ReloadAndAnnounce() {
    const HRESULT result = Reload();
    const char* const event = QORVisVrmlSettingCtrlUpdatedEvt::ClassName();
    // The class name serves both as the event to dispatch and as the content of the notification.
    // The temporary notification lives until the end of this statement, so it outlasts the
    // dispatch.
    GetDefaultCallbackManager()->DispatchCallbacks(event, QORMake<QORSettingNotif>(event).Get());
    return result;
}

HRESULT QORVisVrmlSettingCtrl::GetExportBackgroundColor(unsigned& red, unsigned& green, unsigned& blue) {
    red = m_values.exportBackgroundColor[0];
    green = m_values.exportBackgroundColor[1];
    blue = m_values.exportBackgroundColor[2];
    return S_OK;
}

HRESULT QORVisVrmlSettingCtrl::SetExportBackgroundColor(unsigned red, unsigned green, unsigned blue) {
    const std::array color{red, green, blue};
    // The range check comes first, so a colour such as (256, 0, 0) does not reach the store. The
    // copy below changes only after a successful write, which keeps it in step with the store.
    if (std::ranges::max(color) > kBrightest || WriteAttr(kExportBackgroundColor, color.data(), 3) == 0)
        return E_FAIL;
    m_values.exportBackgroundColor = color;
    return S_OK;
}

HRESULT QORVisVrmlSettingCtrl::SetExportTextureFormatLock(unsigned char locked) {
    // A stored lock may use either spelling, so both are set; the result returned is that of the
    // correctly spelt key.
    SetLock(kMisspeltTextureFormat, locked);
    return SetLock(kExportTextureFormat, locked);
}

HRESULT QORVisVrmlSettingCtrl::Describe(const char* key, QORSettingInfo* info,
                                        HRESULT (Self::*getInfo)(QORSettingInfo*),
                                        HRESULT (Self::*setLock)(unsigned char)) {
    // The functions are attached only to a description that was filled in. They come with `this`,
    // so the controller must outlive the description.
    const HRESULT result = GetInfo(key, info);
    if (SUCCEEDED(result))
        QORSettingInfo::SetFunc(info, getInfo, setLock, this, key);
    return result;
}

// Passes itself as the getter, together with the lock function of the same setting. Key, getter
// and lock must agree here and in the functions below, since the compiler accepts a mixed set.
HRESULT QORVisVrmlSettingCtrl::GetImportUnitInfo(QORSettingInfo* info) {
    return Describe(kImportUnit, info, &Self::GetImportUnitInfo, &Self::SetImportUnitLock);
}

HRESULT QORVisVrmlSettingCtrl::GetImportCreaseAngleInfo(QORSettingInfo* info) {
    return Describe(kImportCreaseAngle, info, &Self::GetImportCreaseAngleInfo, &Self::SetImportCreaseAngleLock);
}

HRESULT QORVisVrmlSettingCtrl::GetExportVersionInfo(QORSettingInfo* info) {
    return Describe(kExportVersion, info, &Self::GetExportVersionInfo, &Self::SetExportVersionLock);
}

HRESULT QORVisVrmlSettingCtrl::GetExportNormalsInfo(QORSettingInfo* info) {
    return Describe(kExportNormals, info, &Self::GetExportNormalsInfo, &Self::SetExportNormalsLock);
}

HRESULT QORVisVrmlSettingCtrl::GetExportEdgesInfo(QORSettingInfo* info) {
    return Describe(kExportEdges, info, &Self::GetExportEdgesInfo, &Self::SetExportEdgesLock);
}

HRESULT QORVisVrmlSettingCtrl::GetExportTextureInfo(QORSettingInfo* info) {
    return Describe(kExportTexture, info, &Self::GetExportTextureInfo, &Self::SetExportTextureLock);
}

HRESULT QORVisVrmlSettingCtrl::GetExportTextureFileInfo(QORSettingInfo* info) {
    return Describe(kExportTextureFile, info, &Self::GetExportTextureFileInfo, &Self::SetExportTextureFileLock);
}

HRESULT QORVisVrmlSettingCtrl::GetExportTextureFormatInfo(QORSettingInfo* info) {
    // The lock function given here is the one that covers both spellings of the key.
    return Describe(kExportTextureFormat, info, &Self::GetExportTextureFormatInfo, &Self::SetExportTextureFormatLock);
}

HRESULT QORVisVrmlSettingCtrl::GetExportBackgroundColorInfo(QORSettingInfo* info) {
    // One key means one description and one lock for the three components together.
    return Describe(kExportBackgroundColor, info, &Self::GetExportBackgroundColorInfo,
                    &Self::SetExportBackgroundColorLock);
}
