/*
 * Offers the VRML settings as plain functions over the setting controller. Getters and setters use
 * the controller directly and initialise it at first use. Saving, committing, rolling back and the
 * reset to administrator values go to the application's automation controller when there is one,
 * and otherwise to the same controller as the rest.
 */
#include "qor/reps/QORVrmlSettings.h"

#include "qor/reps/QORVisVrmlSettingCtrl.h"
#include "qor/system/ORVELSettingController.h"
#include "qor/system/QORICreateInstance.h"

namespace {

// Set by QORInitializeVrmlRepository and not cleared again.
bool isInitialised = false;

QORVisVrmlSettingCtrl& Controller() {
    // First use keeps the stored values, so a getter called before an explicit initialisation
    // changes no setting.
    if (!isInitialised)
        QORInitializeVrmlRepository(QORVrmlKeepValues);
    return QORVisVrmlSettingCtrl::Instance();
}

/// An application that lets scripts at the settings wants to see what is done to them.
QORRef<ORVELSettingController> Automation() {
    return QORInstantiate<ORVELSettingController>(QORVisVrmlSettingCtrl::ClassName());
}

/// `operation` takes either kind of controller.
template <class Operation>
void Apply(Operation operation) {
    // Without automation the operation is skipped until something has been initialised, as there
    // is nothing yet to save, commit or roll back. The two controllers are handled as separate
    // types, so `operation` must be a generic callable.
    if (const auto automation = Automation())
        operation(*automation);
    else if (isInitialised)
        operation(Controller());
}

void ResetToAdminValues() {
    const auto& keys = QORVisVrmlSettingCtrl::kKeys;
    // Automation wants the keys as a list of strings, the controller as an array with its length.
    if (const auto automation = Automation()) {
        QORListValQORString names;
        for (const char* key : keys)
            names.Append(key);
        automation->ResetToAdminValuesByName(names);
    } else {
        Controller().ResetToAdminValues(keys.data(), static_cast<int>(keys.size()));
    }
}

template <class T>
T Get(HRESULT (QORVisVrmlSettingCtrl::*getter)(T&)) {
    // Starts at zero, which is what the caller gets if the getter writes nothing.
    T value{};
    (Controller().*getter)(value);
    return value;
}

}  // namespace

void QORInitializeVrmlRepository(int mode) {
    // Must come before the first call of Controller(), which would otherwise call back here
    // without end.
    isInitialised = true;
    // QORVrmlKeepValues matches neither branch, so the values stay as they are and are just
    // committed.
    if (mode == QORVrmlDefaultValues)
        Controller().WriteDefaults();
    else if (mode == QORVrmlAdminValues)
        ResetToAdminValues();
    Controller().Commit();
}

void QORSaveVrmlRepository() {
    Apply([](auto& controller) { controller.SaveRepository(); });
}

void QORCommitVrmlRepository() {
    Apply([](auto& controller) { controller.Commit(); });
}

void QORRollbackVrmlRepository() {
    Apply([](auto& controller) { controller.Rollback(); });
    // Commits the values rolled back to, and initialises the settings if nothing had done so
    // before.
    QORInitializeVrmlRepository(QORVrmlKeepValues);
}

int QORGetVrmlImportUnit() {
    return Get(&QORVisVrmlSettingCtrl::GetImportUnit);
}

void QORSetVrmlImportUnit(int unit) {
    Controller().SetImportUnit(unit);
}

float QORGetVrmlImportCreaseAngle() {
    return Get(&QORVisVrmlSettingCtrl::GetImportCreaseAngle);
}

void QORSetVrmlImportCreaseAngle(float angle) {
    Controller().SetImportCreaseAngle(angle);
}

int QORGetVrmlExportVersion() {
    return Get(&QORVisVrmlSettingCtrl::GetExportVersion);
}

void QORSetVrmlExportVersion(int version) {
    Controller().SetExportVersion(version);
}

int QORGetVrmlSaveNormals() {
    return Get(&QORVisVrmlSettingCtrl::GetExportNormals);
}

void QORSetVrmlSaveNormals(int on) {
    // Any non-zero number counts as on: 5 and -1 both arrive as true. The edge and texture
    // switches do the same.
    Controller().SetExportNormals(on != 0);
}

int QORGetVrmlSaveEdges() {
    return Get(&QORVisVrmlSettingCtrl::GetExportEdges);
}

void QORSetVrmlSaveEdges(int on) {
    Controller().SetExportEdges(on != 0);
}

int QORGetVrmlSaveTexture() {
    return Get(&QORVisVrmlSettingCtrl::GetExportTexture);
}

void QORSetVrmlSaveTexture(int on) {
    Controller().SetExportTexture(on != 0);
}

int QORGetVrmlSaveTextureFile() {
    return Get(&QORVisVrmlSettingCtrl::GetExportTextureFile);
}

void QORSetVrmlSaveTextureFile(int choice) {
    Controller().SetExportTextureFile(choice);
}

int QORGetVrmlSaveTextureFormat() {
    return Get(&QORVisVrmlSettingCtrl::GetExportTextureFormat);
}

void QORSetVrmlSaveTextureFormat(int format) {
    Controller().SetExportTextureFormat(format);
}

void QORGetVrmlBackgroundColor(unsigned int* red, unsigned int* green, unsigned int* blue) {
    // Stands in for a component whose pointer is null. Up to three components may share it,
    // because its value is thrown away.
    unsigned unwanted = 0;
    Controller().GetExportBackgroundColor(red ? *red : unwanted, green ? *green : unwanted, blue ? *blue : unwanted);
}

void QORSetVrmlBackgroundColor(unsigned int red, unsigned int green, unsigned int blue) {
    Controller().SetExportBackgroundColor(red, green, blue);
}
