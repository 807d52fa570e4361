// Everything that the object model and the scene graph must know of this library. It has no entry point: the lines
// below run once each, in this order, when it is loaded.

#include "contract/Interfaces.h"
#include "contract/models/QOR3DRepVisuAdhesion.h"
#include "devices/joystick/QORJoystickDaemon.h"
#include "devices/keypad/QORTabletDaemon.h"
#include "devices/space/QORSpaceDriverVR.h"
#include "devices/space/QORSpaceThread.h"
#include "manager/core/QORVisManagerHolder.h"
#include "manager/paths/ObjectAdapters.h"
#include "panels/colour/editor/QORExtIBasicColorChooser.h"
#include "qor/contract/QORAsmGraphicAttribut.h"
#include "qor/contract/QOREdgeGraphicAttribut.h"
#include "qor/contract/QORExtIGraphicMaterial.h"
#include "qor/contract/QORExtIModelFather.h"
#include "qor/contract/QORExtIVisuModelForRep.h"
#include "qor/contract/QORLineicGraphicAttribut.h"
#include "qor/contract/QORMeshGraphicAttribut.h"
#include "qor/contract/QORPointGraphicAttribut.h"
#include "qor/contract/QORSurfacicGraphicAttribut.h"
#include "qor/reps/QORLineTypeCache.h"
#include "qor/reps/QORRepAccess.h"
#include "qor/reps/QORVisVrmlSettingCtrl.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/system/QORICreateInstance.h"
#include "qor/system/QORISysSettingController.h"
#include "reps/tools/SceneGraphExtensions.h"
#include "viewers/handles/HandleExtensions.h"
#include "viewers/layouts/QORExtI3DMultiViewpointViewer.h"
#include "viewers/mediators/Mediators.h"

/// As QOR_BIND_EXPORTED, for an adapter whose meta class is of the chained kind.
#define QOR_BIND_CHAINED(Interface, Class)                                                                           \
    template <>                                                                                                      \
    QORMetaClass* QORAdapter<Interface, Class>::GetMetaObject() const {                                              \
        static QORMetaClass* const meta = fct_RetrieveMetaObject(#Interface, QORClassKind::ChainedAdapter,           \
                                                                 Interface::MetaObject(), #Class, QOR_FRAMEWORK, 0); \
        return meta;                                                                                                 \
    }                                                                                                                \
    QOR_BIND_EXPORTED(Interface, Class)

// These come first because a binding enters its interface too, which would upset their order.
[[maybe_unused]] static const bool kInterfacesEntered = (qor::EnterInterfaces(), true);

QOR_BIND_EXPORTED(QORIBasicColorChooser, QORExtIBasicColorChooser)

[[maybe_unused]] static const auto& kAxisSystemIterators = QOR3DAxisSystemRepSceneGraphIteratorFactory::Identifier();
[[maybe_unused]] static const int kDialogLookHook = QORSetDialogLookPtrFunc(QORVisGetDialogLook);

QOR_BIND_EXPORTED(QORI3DMultiViewpointViewer, QORExtI3DMultiViewpointViewer)
QOR_BIND_EXPORTED(QORIVRDaemon, QORJoystickDaemon)
QOR_BIND_EXPORTED(QORICreateInstance, QORJoystickDaemon_CreateExt)
QOR_BIND_EXPORTED(QORISpaceDriver, QORSpaceDriverVR)
QOR_BIND_EXPORTED(QORICreateInstance, QORSpaceDriverVR_CreateExt)
QOR_BIND_EXPORTED(QORIVRDaemon, QORSpaceThread)
QOR_BIND_EXPORTED(QORICreateInstance, QORSpaceThread_CreateExt)
QOR_BIND_EXPORTED(QORIVRDaemon, QORTabletDaemon)
QOR_BIND_EXPORTED(QORICreateInstance, QORTabletDaemon_CreateExt)

static QORLineTypeCache lineTypeCache;
static const QORVisManagerHolder kManagerHolder;
static QORManipulatorMediatorFactory mediatorFactory;

QOR_BIND_EXPORTED(QORICreateInstance, QORVisVrmlSettingCtrlExt)
QOR_BIND_CHAINED(QORISysSettingController, QORVisVrmlSettingCtrl)
QOR_BIND_CHAINED(QORIVisVrmlSettingAtt, QORVisVrmlSettingCtrl)

[[maybe_unused]] static const int kViewerAccessHook = QORVizSetViewerAccessFunc(QORVisGetVizViewerOfViewer);

QOR_BIND_EXPORTED(QORI3DGeoVisu, QOR3DRepVisuAdhesion)
QOR_BIND_EXPORTED(QORIAsmGraphicProperties, QORAsmGraphicAttribut)
QOR_BIND_EXPORTED(QORIEdgeGraphicProperties, QOREdgeGraphicAttribut)
QOR_BIND_CHAINED(QORI2DGeoVisu, QORExtI2DGeoHdl)
QOR_BIND_CHAINED(QORI3DGeoVisu, QORExtI3DGeoHdl)
QOR_BIND_CHAINED(QORIGraphicMaterial, QORExtIGraphicMaterial)
QOR_BIND_EXPORTED(QORIModelEvents, QORExtIMEventsForVHandle)
QOR_BIND_EXPORTED(QORIModelFather, QORExtIModelFather)
QOR_BIND_EXPORTED(QORI3DGeoVisu, QORExtIVisuLightModelForRep3D)
QOR_BIND_EXPORTED(QORI2DGeoVisu, QORExtIVisuModelForRep2D)
QOR_BIND_EXPORTED(QORI3DGeoVisu, QORExtIVisuModelForRep3D)
QOR_BIND_EXPORTED(QORI3DGeoVisu, QORExtIVisuModelForTesselatedRep3D)
QOR_BIND_EXPORTED(QORIObjectPath, QORIObjectPathImpl)
QOR_BIND_EXPORTED(QORIObjectSet, QORIObjectSetXSO)
QOR_BIND_EXPORTED(QORILineicGraphicProperties, QORLineicGraphicAttribut)
QOR_BIND_EXPORTED(QORIMeshGraphicProperties, QORMeshGraphicAttribut)
QOR_BIND_EXPORTED(QORIPointGraphicProperties, QORPointGraphicAttribut)
QOR_BIND_EXPORTED(QORISurfacicGraphicProperties, QORSurfacicGraphicAttribut)
QOR_BIND_EXPORTED(QORIConnectionPointContainerInit, QORXSOEvents)
