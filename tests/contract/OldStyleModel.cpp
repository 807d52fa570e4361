/*
 * Implements the model objects' metaclasses and binds look interfaces to them through extensions.
 * Most bindings come from EXTEND, which generates an empty subclass of a ready extension or
 * attribute class; the assembly and the part need behaviour of their own and have hand-written
 * extensions. These two keep no state themselves: they reach the extended object through GetImpl
 * and read or change it there. The type named in each registration therefore has to be the type
 * that the extension casts to.
 */
#include "tests/contract/OldStyleModel.h"

#include "qor/contract/QOREdgeGraphicAttribut.h"
#include "qor/contract/QORExtIAsmGraphicProperties.h"
#include "qor/contract/QORExtIEdgeGraphicProperties.h"
#include "qor/contract/QORExtIGraphicMaterial.h"
#include "qor/contract/QORExtIK2VisProperties.h"
#include "qor/contract/QORExtILineicGraphicProperties.h"
#include "qor/contract/QORExtIMeshGraphicProperties.h"
#include "qor/contract/QORExtIPointGraphicProperties.h"
#include "qor/contract/QORIGraphicProperties.h"
#include "qor/contract/QORLineicGraphicAttribut.h"
#include "qor/contract/QORMeshGraphicAttribut.h"
#include "qor/contract/QORPointGraphicAttribut.h"
#include "qor/contract/QORSurfacicGraphicAttribut.h"

/// Has `Node` answer `Interface` through a subclass of `Base` that adds nothing.
#define EXTEND(Node, Interface, Base)                         \
    class Node##Interface : public Base {                     \
        QOR_DECLARE_CLASS(Node##Interface)                    \
    };                                                        \
    QOR_IMPLEMENT_DATA_EXTENSION(Node##Interface, Base, Node) \
    QOR_BIND(Interface, Node##Interface)

namespace qor::test {

// The second argument repeats the base class from the header. OldSheet and OldPart derive from
// ModelNode directly, so the QORIVisProperties extension made for OldNode further down is not made
// for a base of theirs.
QOR_IMPLEMENT_CLASS(OldNode, ModelNode)
QOR_IMPLEMENT_CLASS(OldSolid, OldNode)
QOR_IMPLEMENT_CLASS(OldWire, OldNode)
QOR_IMPLEMENT_CLASS(OldPoint, OldNode)
QOR_IMPLEMENT_CLASS(OldAssembly, OldNode)
QOR_IMPLEMENT_CLASS(OldSheet, ModelNode)
QOR_IMPLEMENT_CLASS(OldPart, ModelNode)

EXTEND(OldSheet, QORIPointGraphicProperties, QORPointGraphicAttribut)
EXTEND(OldSheet, QORILineicGraphicProperties, QORLineicGraphicAttribut)
EXTEND(OldSheet, QORIMeshGraphicProperties, QORMeshGraphicAttribut)
EXTEND(OldSheet, QORIEdgeGraphicProperties, QOREdgeGraphicAttribut)
EXTEND(OldSheet, QORISurfacicGraphicProperties, QORSurfacicGraphicAttribut)
EXTEND(OldNode, QORIVisProperties, QORExtIK2VisProperties)
EXTEND(OldSolid, QORIMeshGraphicProperties, QORExtIMeshGraphicProperties)
EXTEND(OldSolid, QORIEdgeGraphicProperties, QORExtIEdgeGraphicProperties)
EXTEND(OldSolid, QORIGraphicMaterial, QORExtIGraphicMaterial)
EXTEND(OldWire, QORILineicGraphicProperties, QORExtILineicGraphicProperties)
EXTEND(OldPoint, QORIPointGraphicProperties, QORExtIPointGraphicProperties)

class OldAssemblyLook : public QORExtIAsmGraphicProperties {
    QOR_DECLARE_CLASS(OldAssemblyLook)

public:
    // Reads the flag from the assembly at each call, so a test may flip `hasShape` after the
    // extension exists. The cast is unchecked and relies on the registration below naming
    // OldAssembly.
    int IsAssociatedToShape() override { return static_cast<OldAssembly*>(GetImpl())->hasShape; }
};

QOR_IMPLEMENT_DATA_EXTENSION(OldAssemblyLook, QORExtIAsmGraphicProperties, OldAssembly)
QOR_BIND(QORIAsmGraphicProperties, OldAssemblyLook)

class OldPartLook : public QORBaseUnknown {
    QOR_DECLARE_CLASS(OldPartLook)

public:
    // The setters and getters hold nothing back: each goes to the attribute inside the part, so a
    // value set here is also visible through `OldPart::look`, and the reverse.
    void SetColor(int red, int green, int blue) { Look().SetColor(red, green, blue); }
    void ResetColor() { Look().ResetColor(); }
    int GetColor(int& red, int& green, int& blue) { return Look().GetColor(red, green, blue); }
    void SetOpacity(int value) { Look().SetOpacity(value); }
    int GetOpacity() { return Look().GetOpacity(); }
    void SetLineType(int value) { Look().SetLineType(value); }
    int GetLineType() { return Look().GetLineType(); }
    void SetThickness(int value) { Look().SetThickness(value); }
    int GetThickness() { return Look().GetThickness(); }
    void SetPointType(int value) { Look().SetPointType(value); }
    int GetPointType() { return Look().GetPointType(); }
    void SetShowMode(QORShowMode value) { Look().SetShowMode(value); }
    QORShowMode GetShowMode() { return Look().GetShowMode(); }
    void SetPickMode(QORPickMode value) { Look().SetPickMode(value); }
    QORPickMode GetPickMode() { return Look().GetPickMode(); }
    // The part has no visualization modes: the list is null rather than empty, and the three
    // methods below ignore their arguments.
    list<IID>* GetVisuModeList() { return nullptr; }
    void SetVisuMode(const IID*) {}
    void AddVisuMode(const IID&) {}
    void RemoveVisuMode(const IID&) {}

private:
    // A const method can return a mutable reference here because the attribute belongs to the
    // OldPart and not to this extension.
    QORModelGraphicAttribut& Look() const { return static_cast<OldPart*>(GetImpl())->look; }
};

// Registered as a code extension, unlike the others here, which fits a class without fields of its
// own.
QOR_IMPLEMENT_CODE_EXTENSION(OldPartLook, QORBaseUnknown, OldPart)
QOR_BIND(QORIGraphicProperties, OldPartLook)

}  // namespace qor::test
