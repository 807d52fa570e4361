/*
 * Connects the representations to the rest of the program: it installs hooks for the scene graph
 * and for viewer access, creates the line type cache and binds the VRML settings to their
 * adapters. The functions do not call one another.
 */
#include "reps/Registration.h"

#include "contract/Registration.h"
#include "qor/contract/QORIVisVrmlSettingAtt.h"
#include "qor/reps/QORLineTypeCache.h"
#include "qor/reps/QORRepAccess.h"
#include "qor/reps/QORVisVrmlSettingCtrl.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/system/QORICreateInstance.h"
#include "qor/system/QORISysSettingController.h"
#include "reps/tools/SceneGraphExtensions.h"

void qor::RegisterSceneGraphHooks() {
    QOR3DAxisSystemRepSceneGraphIteratorFactory::Identifier();
    QORSetDialogLookPtrFunc(QORVisGetDialogLook);
}

void qor::MakeLineTypeCache() {
    // Constructed at the first call and kept until exit; further calls do nothing.
    static QORLineTypeCache cache;
}

void qor::RegisterViewerAccess() {
    QORVizSetViewerAccessFunc(QORVisGetVizViewerOfViewer);
}

// clang-format off
#define QOR_VRML_SETTING_BINDINGS(Row) \
    Row(EXPORTED, QORICreateInstance, QORVisVrmlSettingCtrlExt) \
    Row(CHAINED, QORISysSettingController, QORVisVrmlSettingCtrl) \
    Row(CHAINED, QORIVisVrmlSettingAtt, QORVisVrmlSettingCtrl)
// clang-format on

QOR_VRML_SETTING_BINDINGS(QOR_DEFINE_ADAPTER)

void qor::RegisterVrmlSettings() {
    // Expands the same rows that define the adapters above, so a new row reaches both.
    QOR_VRML_SETTING_BINDINGS(QOR_MAKE_BINDING)
}
