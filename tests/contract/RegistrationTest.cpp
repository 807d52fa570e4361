/*
 * Compares what the classes have entered in QORDictionary with fixed expectations: which class
 * implements which interface, in what order, and under which identifiers. Each binding becomes one
 * line of text through Describe, which also makes the adapter by way of AdapterOf and checks it;
 * IsOurs limits both lists to one framework. The last three tests query live objects instead and
 * check who answers, what stays stored and what keeps an object alive.
 */
#include <gmock/gmock.h>

#include <string>
#include <type_traits>
#include <vector>

#include "contract/Interfaces.h"
#include "qor/contract/QORAsmGraphicAttribut.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/system/QORICreateInstance.h"

namespace qor::test {
namespace {

using testing::ElementsAreArray;
using testing::StartsWith;

// Only applications bind these interfaces, so nothing else shows that their adapters forward every operation.
#define EXPECT_BINDABLE(Interface) static_assert(!std::is_abstract_v<Interface##Adapter<Interface>>)
// Checked while compiling: an operation that an adapter leaves pure virtual makes it abstract and
// stops the build, before any test can run.
EXPECT_BINDABLE(QORIColorChooser);
EXPECT_BINDABLE(QORIMBXServices);
EXPECT_BINDABLE(QORIGenerateVisu);
EXPECT_BINDABLE(QORILayer);
EXPECT_BINDABLE(QORIMeshAccess);
EXPECT_BINDABLE(QORIModelUnit);
EXPECT_BINDABLE(QORIPathAccess);
EXPECT_BINDABLE(QORIPermanentShow);
EXPECT_BINDABLE(QORISavedMesh);
EXPECT_BINDABLE(QORIVisuAlias);
EXPECT_BINDABLE(QORIVisuFilterOnMBX);
EXPECT_BINDABLE(QORIVisuInterfaces);

// The std::string on the right makes this a comparison of characters; two plain C strings would be
// compared by address.
bool IsOurs(const QORMetaClass* meta) {
    return meta->GetFramework() == std::string("Visualization");
}

/// Empty for an implementation class that cannot be made by name.
QORRef<QORBaseUnknown> AdapterOf(const QORBinding& binding) {
    // An extension's adapter is made with null for both arguments, so no extended object is
    // needed. That is enough for Describe, which looks at the adapter's metaclass and calls no
    // operation of the interface.
    if (binding.implementation->IsExtension())
        return QORAdopt(binding.createAdapter(nullptr, nullptr));
    // Any other class is made by its late type's name and then asked for the interface. The
    // instance itself is a temporary, gone at the end of the statement, while the result of the
    // query is returned.
    return Query<QORBaseUnknown>(QORInstantiate<QORBaseUnknown>(binding.lateType).Get(),
                                 binding.interface->GetClassId());
}

/// "Interface: Class(meta base), kind of late type, kind of adapter", without the parts that are the usual ones.
std::string Describe(const QORBinding& binding) {
    // The text grows in steps. For one of the entries below they are "QORI2DGeoVisu:
    // QORExtI2DGeoHdl", then "(QORExtIVisu)", then ", data of QOR2DVisuHandle" and last ",
    // chained".
    const QORMetaClass& meta = *binding.implementation;
    std::string text = std::string(binding.interface->IsA()) + ": " + meta.IsA();
    // QORBaseUnknown counts as the usual base and is left out, so a class in parentheses always
    // tells of a more specific one.
    if (meta.GetBaseMetaObject() != QORBaseUnknown::MetaObject())
        text += std::string("(") + meta.GetBaseMetaObject()->IsA() + ")";
    // Every extension kind other than DataExtension is written as "code of".
    if (meta.IsExtension())
        text += (meta.GetKind() == QORClassKind::DataExtension ? ", data of " : ", code of ") +
                std::string(meta.GetLateType());
    // Without an adapter the text ends here: neither the check nor the word "chained" applies to a
    // class that cannot be made by name.
    if (const auto adapter = AdapterOf(binding)) {
        // An adapter has to report the identifier of the interface it stands for. The text built
        // so far goes into the failure message, to tell which binding is at fault.
        EXPECT_EQ(adapter->GetMetaObject()->GetClassId(), binding.interface->GetClassId()) << text;
        if (adapter->GetMetaObject()->GetKind() == QORClassKind::ChainedAdapter)
            text += ", chained";
    }
    return text;
}

TEST(Registration, MakesItsBindingsInOrder) {
    // The same interface or class may occur several times; an entry stands for the pair. A binding
    // that is added, removed or moved in this framework needs the same change here.
    const std::vector<std::string> expected = {
        "QORIBasicColorChooser: QORExtIBasicColorChooser, data of QORVisColorEditorPanel",
        "QORI3DMultiViewpointViewer: QORExtI3DMultiViewpointViewer, data of QORNavigation3DViewer",
        "QORIVRDaemon: QORJoystickDaemon",
        "QORICreateInstance: QORJoystickDaemon_CreateExt, code of QORJoystickDaemon",
        "QORISpaceDriver: QORSpaceDriverVR",
        "QORICreateInstance: QORSpaceDriverVR_CreateExt, code of QORSpaceDriverVR",
        "QORIVRDaemon: QORSpaceThread",
        "QORICreateInstance: QORSpaceThread_CreateExt, code of QORSpaceThread",
        "QORIVRDaemon: QORTabletDaemon",
        "QORICreateInstance: QORTabletDaemon_CreateExt, code of QORTabletDaemon",
        "QORICreateInstance: QORVisVrmlSettingCtrlExt, code of QORVisVrmlSettingCtrl",
        "QORISysSettingController: QORVisVrmlSettingCtrl(QORSysSettingController), chained",
        "QORIVisVrmlSettingAtt: QORVisVrmlSettingCtrl(QORSysSettingController), chained",
        "QORI3DGeoVisu: QOR3DRepVisuAdhesion, code of QOR3DRep",
        "QORIAsmGraphicProperties: QORAsmGraphicAttribut",
        "QORIEdgeGraphicProperties: QOREdgeGraphicAttribut(QORLineGraphicAttribut)",
        "QORI2DGeoVisu: QORExtI2DGeoHdl(QORExtIVisu), data of QOR2DVisuHandle, chained",
        "QORI3DGeoVisu: QORExtI3DGeoHdl(QORExtIVisu), data of QOR3DVisuHandle, chained",
        "QORIGraphicMaterial: QORExtIGraphicMaterial, data of QORNull, chained",
        "QORIModelEvents: QORExtIMEventsForVHandle, data of QORVisuHandle",
        "QORIModelFather: QORExtIModelFather, data of QORBaseUnknown",
        "QORI3DGeoVisu: QORExtIVisuLightModelForRep3D(QORExtIVisuModelForRep3D), data of QORLightModelForRep3D",
        "QORI2DGeoVisu: QORExtIVisuModelForRep2D(QORExtIVisuModelForRep), data of QORModelForRep2D",
        "QORI3DGeoVisu: QORExtIVisuModelForRep3D(QORExtIVisuModelForRep), data of QORModelForRep3D",
        "QORI3DGeoVisu: QORExtIVisuModelForTesselatedRep3D, data of QORModelForTesselatedRep3D",
        "QORIObjectPath: QORIObjectPathImpl, code of QORPathElement",
        "QORIObjectSet: QORIObjectSetXSO, code of QORXSO",
        "QORILineicGraphicProperties: QORLineicGraphicAttribut(QORLineGraphicAttribut)",
        "QORIMeshGraphicProperties: QORMeshGraphicAttribut",
        "QORIPointGraphicProperties: QORPointGraphicAttribut",
        "QORISurfacicGraphicProperties: QORSurfacicGraphicAttribut",
        "QORIConnectionPointContainerInit: QORXSOEvents, code of QORXSO",
    };
    std::vector<std::string> made;
    for (const QORBinding* binding : QORDictionary::Bindings())
        if (IsOurs(binding->implementation))
            made.push_back(Describe(*binding));
    // This manipulator is a component like any application's: it binds itself, at no fixed place.
    std::erase(made, "QORICreateInstance: QORVRExamineFactory, code of QORVRExamine");
    // Length and order are both compared, so a missing, an extra and a misplaced binding all fail.
    EXPECT_THAT(made, ElementsAreArray(expected));
}

TEST(Registration, EntersTheInterfacesInOrderEachUnderItsOwnIdentifier) {
    // Each name is followed by a blank, and so is the last one of the expected prefix. Without it,
    // a longer name that merely begins with QORIVisuInterfaces would match too. Interfaces entered
    // after the prefix are accepted.
    std::string names;
    for (const QORMetaClass* meta : QORDictionary::Interfaces()) {
        if (!IsOurs(meta))
            continue;
        names += std::string(meta->IsA()) + ' ';
        // If two interfaces shared an identifier, the lookup would return the same metaclass for
        // both, and the check would fail for at least one of them.
        EXPECT_EQ(QORDictionary::FindClass(meta->GetClassId()), meta);
    }
    // A base is entered before the interface that derives from it.
    EXPECT_THAT(names,
                StartsWith("QORIColorChooser QORIBasicColorChooser QORI3DMultiViewpointViewer "
                           "QORIVisVrmlSettingAtt QORI2DGeoVisu QORI3DGeoVisu QORIAsmGraphicProperties "
                           "QORIBrothers QORIMBXServices QORIDecodeGeomFromId QORIEdgeGraphicProperties "
                           "QORIGenerateVisu QORIGraphicMaterial QORIGraphicProperties QORILayer QORILayerFilter "
                           "QORILineicGraphicProperties QORIManipulable QORIMeshAccess QORIMeshGraphicProperties "
                           "QORIModelEvents QORIModelFather QORIModelUnit QORIPathAccess QORIPermanentShow "
                           "QORIPointGraphicProperties QORISavedMesh QORISelectShow "
                           "QORISurfacicGraphicProperties QORIVisProperties QORIVisu QORIVisuAlias "
                           "QORIVisuFilter QORIVisuFilterOnMBX QORIVisuInterfaces "));
    // The lookup above would still succeed if an identifier changed; comparing with a literal
    // makes such a change visible.
    EXPECT_EQ(QORI3DGeoVisu::ClassId(), QORMakeIID("7DE04591-4428-0000-0280-030B5A000000"));
    EXPECT_TRUE(QORIBasicColorChooser::MetaObject()->IsAKindOf("QORIColorChooser"));
}

TEST(Registration, AnyObjectHasFathersButNoMaterialOrVisualization) {
    QORBaseUnknown first, second;
    // Every line queries anew, so the father has to stay stored after the reference used to add it
    // is gone. The relation runs one way: `second` gets no father from it.
    Query<QORIModelFather>(first)->AddFather(&second);
    EXPECT_TRUE(Query<QORIModelFather>(first)->IsFather(&second));
    EXPECT_TRUE(Query<QORIModelFather>(second)->GetFatherList()->IsEmpty());
    Query<QORIModelFather>(first)->RemoveFather(&second);

    EXPECT_FALSE(QORIGraphicMaterial_var(&first));
    EXPECT_FALSE(QORI3DGeoVisu_var(&first));
    // The count is back at that of a fresh object, so neither the failed queries nor the released
    // ones have left a reference behind.
    EXPECT_EQ(first.GetRefCount(), 1u);
}

TEST(Registration, A3DRepIsItsOwnModelObject) {
    QOR3DBagRep first, second;
    const QORI3DGeoVisu_var visu(&first);
    // For a rep, both GetRep and GiveRep answer the object itself, and nothing is built. Two bags
    // are used so that an answer shared between reps would show.
    EXPECT_EQ(QORI3DGeoVisu_var(&second)->GetRep(), &second);
    EXPECT_EQ(visu->GiveRep(), &first);
    EXPECT_FALSE(QORIVisu_var(&first));
}

TEST(Registration, AnAttributesInterfaceKeepsItAlive) {
    // The reference returned by QORMake is a temporary that ends with this statement, so from here
    // on the interface pointer alone has to hold the attribute.
    QORIAsmGraphicProperties_var properties = QORMake<QORAsmGraphicAttribut>();
    properties->SetOpacity(7);
    // Reads the value from the implementation rather than through the interface, which shows that
    // the adapter has passed it on.
    EXPECT_EQ(QORKindCast<QORAsmGraphicAttribut>(properties->GetImpl())->GetOpacity(), 7);
}

}  // namespace
}  // namespace qor::test
