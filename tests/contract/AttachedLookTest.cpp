// From a property of an attached model object to pixels and picks.

#include <gmock/gmock.h>

#include <set>

#include "contract/Interfaces.h"
#include "qor/contract/QORAsmGraphicAttribut.h"
#include "qor/contract/QOREdgeGraphicAttribut.h"
#include "qor/contract/QOREntityNotifications.h"
#include "qor/contract/QORExtILineicGraphicProperties.h"
#include "qor/contract/QORLineicGraphicAttribut.h"
#include "qor/contract/QORMeshGraphicAttribut.h"
#include "qor/contract/QORModelForTesselatedRep3D.h"
#include "qor/contract/QORModifications.h"
#include "qor/contract/QORModifyAttribut.h"
#include "qor/contract/QORPointGraphicAttribut.h"
#include "qor/contract/QORSurfacicGraphicAttribut.h"
#include "qor/input/QORPickPath.h"
#include "qor/input/QORPickPathList.h"
#include "qor/input/QORPicking.h"
#include "qor/manager/QORSO.h"
#include "qor/manager/QORVisManager.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DCustomRep.h"
#include "qor/scene/QOR3DPointRep.h"
#include "qor/scene/QOR3DPolylineGP.h"
#include "qor/scene/QORGraphicMaterial.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/scene/QORSurfacicRep.h"
#include "tests/contract/Listener.h"
#include "tests/contract/OldStyleModel.h"
#include "tests/support/Stage.h"

namespace qor::test {
namespace {

using Values = QORVisPropertiesValues;

// What a face shows before a colour has been set on its mesh.
constexpr QORRgba kStandardFace{210, 210, 255};
constexpr unsigned kDotted = 2;

QORRep* Cube() {
    return NewBoxWithEdges(kWhite, kBlack, 4);
}

QORRep* Wire() {
    const float ends[] = {-5, 0.05f, 0, 5, 0.05f, 0};
    return new QOR3DCustomRep(new QOR3DPolylineGP(ends, 2), Coloured(kBlack));
}

QORRep* Point() {
    return new QOR3DPointRep;
}

/// A record with one property.
template <class... Parameters, class... Arguments>
Values With(HRESULT (Values::*set)(Parameters...), Arguments... arguments) {
    // Only the property set here is in the record, so sending it leaves the object's other
    // properties alone. Two parameter packs let the arguments convert to the setter's types
    // instead of having to match them.
    Values values;
    (values.*set)(arguments...);
    return values;
}

// A group given this colour does not pass it on to its parts, unlike one coloured with Paint.
Values Colour(QORRgba colour) {
    return With(&Values::SetColor, colour.r, colour.g, colour.b, 0);
}

// Attaches an empty root to the 3D camera, so a test puts its objects under a root that is already
// displayed and sees the effect of messages, not just of a first build. The destructor detaches
// while the stage and the model still exist, since members are destroyed after its body.
class AttachedLook : public testing::Test {
protected:
    // ASSERT_EQ cannot be used in a constructor because it returns from the function on failure.
    AttachedLook() { EXPECT_EQ(manager.AttachTo(PathOf({&root}).Get(), &stage.camera, Visu3D()), S_OK); }
    ~AttachedLook() override { manager.DetachFrom(&stage.camera); }

    // Returns the node it was given, so that creating and showing fit in one expression.
    template <class Node>
    Node& Show(Node& node) {
        root.Add(node);
        return node;
    }

    // The node is not in the scene yet; the caller shows it or adds it to a parent.
    template <class Node>
    Node& Bare(ModelNode::Shape shape) {
        Node& node = model.Make<Node>();
        node.shape3D = std::move(shape);
        node.bare = true;
        return node;
    }

    QORRgba Centre() { return stage.ColourAt(QORMathOf); }
    // Draws afresh and counts shades, so that lighting does not spoil the match.
    int Count(QORRgba colour) { return stage.Draw().CountShadesOf(colour); }
    bool IsEmpty() { return stage.Draw().Count(Stage::kBackground) == Stage::kWidth * Stage::kHeight; }

    // Picks in the middle of the window, where the tests place their objects. The list belongs to
    // the fixture and is used again by the next pick.
    QORPickPathList& Pick() {
        QORPickInWindow(stage.support, QORPickAll, Stage::kWidth / 2.f, Stage::kHeight / 2.f, 2, 2, m_hits);
        return m_hits;
    }
    bool IsPicked() { return !Pick().IsEmpty(); }

    QORVisManager& manager = *QORVisManager::GetVisManager();
    Stage stage;
    Model model;
    // Initialised from `model`, so it must be declared after it.
    StyledNode& root = model.Group("root");

private:
    QORPickPathList m_hits;
};

TEST_F(AttachedLook, FacesAndEdgesStartStandardAndChangeApartWithoutARebuild) {
    auto& cube = Show(model.Body("cube", Cube, {QORVPMesh, QORVPEdge}));
    EXPECT_TRUE(IsShadeOf(Centre(), kStandardFace));
    cube.Set(Colour(kRed), QORVPMesh);
    cube.Set(Colour(kGreen), QORVPEdge);
    EXPECT_TRUE(IsShadeOf(Centre(), kRed));
    EXPECT_GT(Count(kGreen), 100);
    // Still the first build: the colours were changed on the existing rep.
    EXPECT_EQ(cube.builds, 1);

    const Picture before = stage.Draw();
    // Forces a rebuild. The new rep must take both colours from what the object has stored, so not
    // one pixel may differ.
    cube.Touch();
    EXPECT_EQ(cube.builds, 2);
    EXPECT_EQ(stage.Draw().CountDifferences(before), 0);
}

TEST_F(AttachedLook, OpacityLetsWhatIsBehindShowThrough) {
    // Lies behind the cube as seen by the camera, so its green can reach the centre only through
    // the red faces.
    Show(model.Part("behind", kGreen, {0, 0, -4}));
    auto& cube = Show(model.Body("cube", Cube, {QORVPMesh}));
    cube.Set(Colour(kRed), QORVPMesh);
    const QORRgba opaque = Centre();
    // 80 of 255 is an opacity of about 31%, enough for the green behind to rise clearly.
    cube.Set(With(&Values::SetOpacity, 80, 0), QORVPMesh);
    EXPECT_GT(Centre().g, opaque.g + 30);
    cube.Set(With(&Values::SetOpacity, 255, 0), QORVPMesh);
    EXPECT_EQ(Centre(), opaque);
}

TEST_F(AttachedLook, WidthAndLineTypeChangeALine) {
    auto& wire = Show(model.Body("wire", Wire, {QORVPLine}));
    wire.Set(Colour(kRed), QORVPLine);
    const int thin = Count(kRed);
    // 10 units drawn as about 100 pixels: 10 pixels to the unit.
    EXPECT_NEAR(thin, 100, 5);
    wire.Set(With(&Values::SetWidth, 4, 0), QORVPLine);
    const int thick = Count(kRed);
    EXPECT_GT(thick, 2 * thin);
    // The width stays at 4, so the comparison is with the thick line. Gaps must take away more
    // than a tenth of its pixels: of 400, fewer than 360 may remain.
    wire.Set(With(&Values::SetLineType, kDotted, 0), QORVPLine);
    EXPECT_THAT(Count(kRed), testing::AllOf(testing::Gt(0), testing::Lt(thick * 9 / 10)));
}

TEST_F(AttachedLook, TheSymbolChangesAPoint) {
    auto& point = Show(model.Body("point", Point, {QORVPPoint}));
    point.Set(Colour(kRed), QORVPPoint);
    const int cross = Count(kRed);
    EXPECT_GT(cross, 0);
    // A filled square covers more pixels than the symbol a point starts with.
    point.Set(With(&Values::SetSymbol, QORSymbolFullSquare), QORVPPoint);
    EXPECT_GT(Count(kRed), cross);
}

TEST_F(AttachedLook, AnAssemblysColourShowsOnlyWhileItIsInherited) {
    auto& group = Show(model.Group("group", {&model.Part("part", kBlue)}));
    group.Set(Colour(kRed));
    // The group has its red, but nothing says that it is inherited, so the part keeps its blue.
    EXPECT_TRUE(IsShadeOf(Centre(), kBlue));
    group.Paint(kRed);
    EXPECT_TRUE(IsShadeOf(Centre(), kRed));
    // After a rebuild the inherited colour must be handed down again.
    group.Touch();
    EXPECT_TRUE(IsShadeOf(Centre(), kRed));
    // Switches off the inheritance alone; the red is not reset, and yet the part returns to its
    // own colour.
    group.Set(With(&Values::SetInheritance, QORVPColor, 0));
    EXPECT_TRUE(IsShadeOf(Centre(), kBlue));
}

TEST_F(AttachedLook, APropertyReachesThe2DRepToo) {
    auto& part = Show(model.Part("part", kBlue, {50, 50, 0}, 10));
    // A second attachment of the same root. One property message now has to change the reps of
    // both views.
    manager.AttachTo(PathOf({&root}).Get(), &stage.overlay, Visu2D());
    EXPECT_EQ(stage.Draw().At(50, 50), kBlue);
    part.Paint(kRed);
    // Compared exactly and not as a shade, unlike the colours in the 3D view.
    EXPECT_EQ(stage.Draw().At(50, 50), kRed);
    // The fixture detaches only the camera, so the overlay has to be detached here.
    manager.DetachFrom(&stage.overlay);
}

TEST_F(AttachedLook, ShowPickAndLowIntensityConcernTheWholeObject) {
    auto& part = Show(model.Part("part", kRed));
    const QORRgba bright = Centre();
    part.Set(With(&Values::SetLowInt, 1));
    EXPECT_NE(Centre(), bright);
    part.Set(With(&Values::SetLowInt, 0));

    part.Set(With(&Values::SetPick, 0));
    // Being unpickable does not show in the picture.
    EXPECT_EQ(Centre(), bright);
    EXPECT_FALSE(IsPicked());
    part.Set(With(&Values::SetPick, 1));
    EXPECT_TRUE(IsPicked());

    part.Set(With(&Values::SetShow, QORNoShowAttr));
    EXPECT_TRUE(IsEmpty());
    // Picking was switched on again above, so it is the hiding that keeps the object from being
    // picked.
    EXPECT_FALSE(IsPicked());
    part.Set(With(&Values::SetShow, QORShowAttr));
    EXPECT_EQ(Centre(), bright);
}

TEST_F(AttachedLook, AChangeToAnObjectWhoseRepIsGoneIsKeptAndAnnounced) {
    auto& part = Show(model.Part("part", kRed));
    Listener listener(root);
    // From here on there is no rep to change, so both changes must go into the object's own data,
    // and the notification must still be sent.
    part.Rep()->Destroy();
    part.Set(With(&Values::SetPick, 0));
    part.Show(false);
    EXPECT_THAT(listener.Take(), testing::Contains("QORShowNotif"));

    root.Touch();  // the part's new rep needs a place
    // The rebuilt rep starts out hidden, as was asked for while there was none.
    EXPECT_TRUE(IsEmpty());
    part.Show(true);
    EXPECT_FALSE(IsEmpty());
    // The pick change survived as well, and showing the object does not undo it.
    EXPECT_FALSE(IsPicked());
}

TEST_F(AttachedLook, ARenderingStyleCountsInThePerObjectViewMode) {
    auto& cube = Show(model.Body("cube", Cube, {QORVPMesh, QORVPEdge}));
    // In this mode the object's own rendering style decides how it is drawn.
    stage.support.SetViewMode(QORViewMode::PerObject, 1);
    constexpr int kEdgesOnly = 2;
    cube.Set(With(&Values::SetRenderingStyle, kEdgesOnly));
    // The centre lies on a face, which is no longer drawn; the check below finds that something
    // else, the edges, still is.
    EXPECT_EQ(Centre(), Stage::kBackground);
    EXPECT_FALSE(IsEmpty());
}

TEST_F(AttachedLook, AnUnwrittenShowChangeIsTakenBackByAnUndoOrAReload) {
    auto& part = Show(model.Part("part", kRed));
    // Hides the object on screen without writing the change to the object, so its stored show mode
    // remains the one to go back to.
    const auto hideUnwritten = [&] {
        part.Send(QORModifyShowAttribut(&part, QORNoShowAttr, /*writingForced=*/0));
        EXPECT_TRUE(IsEmpty());
    };
    hideUnwritten();
    // The undo names the same mode as the change it takes back, not the mode it returns to.
    part.Send(QORModifyShowAttribut(&part, QORNoShowAttr, 0, /*undo=*/1));
    EXPECT_FALSE(IsEmpty());
    hideUnwritten();
    // Goes back by another way: the stored properties are read again, and they still say shown.
    part.Send(QORModifyReloadVisProperties(&part));
    EXPECT_FALSE(IsEmpty());
}

TEST_F(AttachedLook, APickChangeIsStoredInEveryDescendant) {
    // Two levels below the group that gets the message, so the change has to pass through the
    // inner group.
    auto& part = model.Part("part", kRed);
    auto& group = Show(model.Group("group", {&model.Group("inner", {&part})}));
    group.Send(QORModifyPickAttribut(&group, QORNoPickAttr));
    EXPECT_FALSE(IsPicked());
    // The new rep gets its pick mode from the part itself. Had the message only reached the old
    // rep, this one would be pickable.
    part.Touch();
    EXPECT_EQ(part.Rep()->GetPickMode(), QORRepUnpickable);
    group.Send(QORModifyPickAttribut(&group, QORPickAttr));
    EXPECT_TRUE(IsPicked());
}

TEST_F(AttachedLook, AMaterialIsShownAndFollowed) {
    auto& solid = Show(Bare<OldSolid>(Cube));
    // Without this mode the material would not decide the colour.
    stage.support.SetViewMode(QORViewMode::Material, 1);
    auto* material = new QORGraphicMaterial;
    // With ambient and specular left at zero, the diffuse colour alone makes the shade.
    material->SetParameters({.ambient = {}, .diffuse = {1, 0, 0}, .specular = {}});
    Query<QORIGraphicMaterial>(solid)->SetGraphicMaterial(material);
    EXPECT_TRUE(IsShadeOf(Centre(), kRed));
    // No message is sent: changing the shared material object must be enough to change the
    // picture.
    material->SetParameters({.ambient = {}, .diffuse = {0, 1, 0}, .specular = {}});
    EXPECT_TRUE(IsShadeOf(Centre(), kGreen));
    solid.Touch();
    EXPECT_TRUE(IsShadeOf(Centre(), kGreen));
}

// The per-geometry interfaces

template <class Attribute>
QORRef<Attribute> AttributeIn(QORRgba colour) {
    // Only the colour is set; the rest keeps the attribute's defaults.
    auto attribute = QORMake<Attribute>();
    attribute->SetColor(colour.r, colour.g, colour.b);
    return attribute;
}

TEST_F(AttachedLook, AGroupPassesAnAttributeToThoseBelowThatAnswerItsInterface) {
    auto& solid = Bare<OldSolid>(Cube);
    auto& group = Show(model.Group("group", {&solid}));
    auto mesh = AttributeIn<QORMeshGraphicAttribut>(kRed);
    // The group has no mesh or edges itself. The solid below answers both interfaces, so it is the
    // one that changes.
    group.Send(QORModifyAttribut(&group, mesh, IID_QORIMeshGraphicProperties));
    group.Send(QORModifyAttribut(&group, AttributeIn<QOREdgeGraphicAttribut>(kGreen), IID_QORIEdgeGraphicProperties));
    EXPECT_TRUE(IsShadeOf(Centre(), kRed));
    EXPECT_GT(Count(kGreen), 100);
    EXPECT_EQ(solid.builds, 1);

    // The attribute now holds a new colour and a new pick mode, but the message names only the
    // pick mode, so the blue must be ignored.
    mesh->SetColor(0, 0, 255);
    mesh->SetPickMode(QORNoPick);
    group.Send(QORModifyAttribut(&group, mesh, IID_QORIMeshGraphicProperties, QORPickAttributKind));
    EXPECT_TRUE(IsShadeOf(Centre(), kRed));
    EXPECT_FALSE(IsPicked());
}

TEST_F(AttachedLook, LineAndPointAttributesReachTheirReps) {
    auto& wire = Show(Bare<OldWire>(Wire));
    auto lineic = AttributeIn<QORLineicGraphicAttribut>(kRed);
    lineic->SetThickness(4);
    wire.Send(QORModifyAttribut(&wire, lineic, IID_QORILineicGraphicProperties));
    // The wire covers about 100 pixels at the default width, so more than 200 shows that the
    // thickness arrived along with the colour.
    EXPECT_GT(Count(kRed), 200);
    // Clears the middle of the window for the point.
    root.Remove(wire);

    auto& point = Show(Bare<OldPoint>(Point));
    auto marker = AttributeIn<QORPointGraphicAttribut>(kGreen);
    marker->SetPointType(QORSymbolFullSquare);
    point.Send(QORModifyAttribut(&point, marker, IID_QORIPointGraphicProperties));
    // Two pixels beside the middle is still inside the square.
    EXPECT_TRUE(IsShadeOf(stage.Draw().At(Stage::kWidth / 2 + 2, Stage::kHeight / 2), kGreen));
}

/// Draws a thick solid line, and claims a colour of its own that its getter writes nowhere.
class MuteWire : public ModelNode {
    QOR_DECLARE_CLASS(MuteWire)
};

class MuteLine : public QORExtILineicGraphicProperties {
    QOR_DECLARE_CLASS(MuteLine)

public:
    // The 1 claims that there is a colour, while the three references stay as the caller set them.
    int GetColor(int&, int&, int&) override { return 1; }
    int GetLineType() override { return 1; }
    int GetThickness() override { return 4; }
};

QOR_IMPLEMENT_CLASS(MuteWire, ModelNode)
QOR_IMPLEMENT_DATA_EXTENSION(MuteLine, QORExtILineicGraphicProperties, MuteWire)
QOR_BIND(QORILineicGraphicProperties, MuteLine)

TEST_F(AttachedLook, AColourThatTheGetterLeavesUnwrittenIsWhite) {
    Show(Bare<MuteWire>(Wire));
    // The wire is built black, so the white can only come from the values the caller put in before
    // asking. The count also needs the thickness of 4.
    EXPECT_GT(Count(kWhite), 200);
}

TEST_F(AttachedLook, AShowModeAlsoGoesToTheGeometryThatBoundsIt) {
    // Hides one kind of geometry on a sheet and returns the letters of the kinds that still show:
    // P for points, L for lines, E for edges, M for the mesh.
    const auto shownAfterHiding = [&](auto attribute, const IID& interfaceId) {
        // A new sheet for each run keeps one hiding from adding to the next.
        auto& sheet = Show(Bare<OldSheet>(Cube));
        attribute->SetShowMode(QORNoShow);
        sheet.Send(QORModifyAttribut(&sheet, attribute, interfaceId, QORShowAttributKind));
        return std::string(Query<QORIPointGraphicProperties>(sheet)->GetShowMode() ? "P" : "") +
               (Query<QORILineicGraphicProperties>(sheet)->GetShowMode() ? "L" : "") +
               (Query<QORIEdgeGraphicProperties>(sheet)->GetShowMode() ? "E" : "") +
               (Query<QORIMeshGraphicProperties>(sheet)->GetShowMode() ? "M" : "");
    };
    // Hiding points takes the lines with them, hiding lines takes points and edges, hiding edges
    // takes the mesh, and hiding the mesh takes everything.
    EXPECT_EQ(shownAfterHiding(QORMake<QORPointGraphicAttribut>(), IID_QORIPointGraphicProperties), "EM");
    EXPECT_EQ(shownAfterHiding(QORMake<QORLineicGraphicAttribut>(), IID_QORILineicGraphicProperties), "M");
    EXPECT_EQ(shownAfterHiding(QORMake<QOREdgeGraphicAttribut>(), IID_QORIEdgeGraphicProperties), "PL");
    EXPECT_EQ(shownAfterHiding(QORMake<QORMeshGraphicAttribut>(), IID_QORIMeshGraphicProperties), "");
}

TEST_F(AttachedLook, AnAttributeGoesToTheFirstElementOfItsPath) {
    auto& sheet = Show(Bare<OldSheet>(Cube));
    auto& target = model.Make<OldSheet>();
    const auto surface = QORMake<QORSurfacicGraphicAttribut>(0x00030201);
    // Sent to `sheet`, but the path starts at `target`, which is not even in the scene. The target
    // gets the 3, and the sheet keeps its 1.
    sheet.Send(QORModifyAttribut(&sheet, surface, IID_QORISurfacicGraphicProperties, QORWholeAttributKind,
                                 QORPathElement(&target)));
    EXPECT_EQ(Query<QORISurfacicGraphicProperties>(target)->GetIsoparsNumberInV(), 3);
    EXPECT_EQ(Query<QORISurfacicGraphicProperties>(sheet)->GetIsoparsNumberInV(), 1);
}

TEST_F(AttachedLook, ASolidHandsItsOwnLookToTheSolidsInIt) {
    auto& outer = model.Make<OldSolid>();
    outer.Add(Bare<OldSolid>(Cube));
    // Set before the solid is shown, so the first build must already hand the colour to the inner
    // solid.
    Query<QORIMeshGraphicProperties>(outer)->SetColor(255, 0, 0);
    Show(outer);
    EXPECT_TRUE(IsShadeOf(Centre(), kRed));
}

TEST_F(AttachedLook, AnOldAssemblyImposesOnlyWhatItInherits) {
    auto& assembly = model.Make<OldAssembly>();
    assembly.Add(model.Part("part", kBlue));
    Show(assembly);
    auto look = QORMake<QORAsmGraphicAttribut>();
    // 0 imposes the assembly's colour on the part, -1 leaves the part its own. Red comes first, so
    // the second run also shows that an imposed colour is taken back.
    for (const auto& [inheritance, shown] : {std::pair(0, kRed), std::pair(-1, kBlue)}) {
        look->SetColor(255, 0, 0, inheritance);
        assembly.Send(QORModifyAttribut(&assembly, look, IID_QORIAsmGraphicProperties));
        EXPECT_TRUE(IsShadeOf(Centre(), shown));
    }
}

TEST_F(AttachedLook, AnAssemblyWithoutAShapeHidesByHidingItsChildren) {
    auto& assembly = model.Make<OldAssembly>();
    auto& part = model.Part("part", kBlue);
    // Must be set before the assembly is shown, as it decides how hiding works.
    assembly.hasShape = false;
    assembly.Add(part);
    Listener listener(Show(assembly));
    assembly.Show(false);
    EXPECT_TRUE(part.Rep()->IsHidden());
    // The assembly's own rep stays visible and only the child's is hidden, yet the notification is
    // still sent.
    EXPECT_FALSE(assembly.Rep()->IsHidden());
    EXPECT_THAT(listener.Take(), testing::Contains("QORShowNotif"));
}

TEST_F(AttachedLook, AnAssemblysShowModeIsHandedDown) {
    auto& outer = model.Make<OldAssembly>();
    auto& inner = model.Make<OldAssembly>();
    outer.Add(inner);
    auto hidden = QORMake<QORAsmGraphicAttribut>();
    hidden->SetShowMode(QORNoShow);
    Show(outer).Send(QORModifyAttribut(&outer, hidden, IID_QORIAsmGraphicProperties, QORShowAttributKind));
    // Read from the inner assembly itself: the mode is written there, not merely applied to a rep.
    EXPECT_EQ(Query<QORIAsmGraphicProperties>(inner)->GetShowMode(), QORNoShow);
}

TEST_F(AttachedLook, AWholeObjectLookServesWhenThereIsNoOther) {
    auto& part = model.Make<OldPart>();
    part.shape3D = [] { return NewBox(kBlue); };
    // Written straight into the look before the part is shown, so no message is involved in the
    // first picture.
    part.look.SetColor(255, 0, 0);
    Show(part);
    EXPECT_TRUE(IsShadeOf(Centre(), kRed));
    // With the look's colour gone, the message makes the part fall back to the blue of its shape.
    part.look.ResetColor();
    part.Send(QORModify(&part, IID_QORIGraphicProperties));
    EXPECT_TRUE(IsShadeOf(Centre(), kBlue));
    part.Send(QORModifyPickAttribut(&part, QORNoPickAttr));
    // The pick mode is stored in the same look, as the part has no other place for it.
    EXPECT_EQ(part.look.GetPickMode(), QORNoPick);
    EXPECT_FALSE(IsPicked());
}

// Layers

std::set<unsigned> hiddenLayers;

// Answers the manager's question whether a layer is visible. The remaining methods are there
// because the interface asks for them, and do nothing.
class LayerTable : public QORBaseUnknown {
    QOR_DECLARE_CLASS(LayerTable)

public:
    HRESULT FilterLayer(QORBaseUnknown*, unsigned layer) { return IsLayerVisible(layer) ? S_OK : E_FAIL; }
    int SetCurrentLayer(unsigned) { return 0; }
    int GetCurrentLayer(unsigned&) { return 0; }
    HRESULT SetLayerVisible(unsigned, int) { return E_NOTIMPL; }
    int IsLayerVisible(unsigned layer) { return !hiddenLayers.contains(layer); }
};

QOR_IMPLEMENT_CODE_EXTENSION(LayerTable, QORBaseUnknown, QORVisManager)
QOR_DEFINE_ADAPTER_FACTORY(QORIVisuFilter, LayerTable)

class FilteredLook : public AttachedLook {
protected:
    // Runs before the base fixture detaches the camera. The binding and the set are global and
    // would otherwise filter the tests that follow.
    ~FilteredLook() override {
        QORDictionary::Unbind(m_binding);
        hiddenLayers.clear();
    }

    // Replaces the set rather than adding to it. Changing the set does not touch the picture, so a
    // message has to make the objects ask again.
    void HideLayers(std::set<unsigned> layers) {
        hiddenLayers = std::move(layers);
        root.Send(QORModifyLayerFilter(&root, IID_QORBaseUnknown));
    }

private:
    // Made after the base constructor has attached the root, and removed by the destructor.
    const QORBinding& m_binding =
        QORDictionary::Bind(LayerTable::MetaObject(), QORIVisuFilter::MetaObject(), CreateTIEQORIVisuFilterLayerTable);
};

TEST_F(FilteredLook, AnObjectIsSeenOnlyWhileItsLayerIs) {
    auto& part = model.Part("part", kRed);
    Show(model.Group("group", {&part}));
    // Layer 3 is hidden while the part is not yet in it, so setting the layer must by itself make
    // the part disappear.
    HideLayers({3});
    part.Set(With(&Values::SetLayer, 3));
    EXPECT_TRUE(IsEmpty());
    EXPECT_FALSE(IsPicked());
    HideLayers({});
    EXPECT_FALSE(IsEmpty());
    HideLayers({3});
    // A rebuilt rep must pass the filter again, or the part would reappear.
    part.Touch();
    EXPECT_TRUE(IsEmpty());
    // Layer 4 is visible, and the change of layer is enough; the filter needs no message.
    part.Send(QORModifyLayer(&part, IID_QORBaseUnknown, 4));
    EXPECT_FALSE(IsEmpty());
}

TEST_F(FilteredLook, AnObjectHiddenWhileFilteredOutComesBackHidden) {
    auto& part = Show(model.Part("part", kRed));
    part.Set(With(&Values::SetLayer, 3));
    HideLayers({3});
    // The part is already out of sight, so this changes nothing on screen and must be remembered
    // for when the filter is lifted.
    part.Show(false);
    HideLayers({});
    EXPECT_TRUE(IsEmpty());
    part.Show(true);
    EXPECT_FALSE(IsEmpty());
}

TEST_F(FilteredLook, AnOldPartThatStartsHiddenIsBuiltWhenItIsShown) {
    // The manager takes up the setting that spares hidden objects at a detachment, and drops it at a swap.
    QORVisBaseEnv::SetRZLNoShow(1);
    manager.DetachFrom(&stage.camera);
    // Put back at once, because the detachment above has already passed the setting to the
    // manager.
    QORVisBaseEnv::SetRZLNoShow(0);
    manager.AttachTo(PathOf({&root}).Get(), &stage.camera, Visu3D());

    auto& part = model.Make<OldPart>();
    part.shape3D = Cube;
    part.look.SetShowMode(QORNoShow);
    Listener listener(Show(part));
    // A part that starts hidden is not built at all.
    EXPECT_EQ(part.builds, 0);

    Query<QORI3DGeoVisu>(part)->ModifyRep(QORModifyShowAttribut(&part, QORShowAttr));
    EXPECT_EQ(part.look.GetShowMode(), QORShow);
    // Exactly one notification, although there was no rep to show.
    EXPECT_THAT(listener.Take(), testing::ElementsAre("QORShowNotif"));

    // The part has no rep yet; rebuilding the root builds it and gives it its place.
    root.Touch();
    EXPECT_FALSE(IsEmpty());
    part.Show(false);
    EXPECT_TRUE(IsEmpty());
    // Makes the manager drop the setting, since the same manager serves the other tests.
    manager.SwapToNoshowSpace(&stage.camera);
}

// Decoding

class Twin : public ModelNode {
    QOR_DECLARE_CLASS(Twin)

public:
    QORSO* GetBrothers() {
        auto* brothers = new QORSO;
        brothers->AddElement(brother);
        return brothers;
    }

    // Must be set before the pick is decoded, as GetBrothers puts it in the list without a check.
    ModelNode* brother = nullptr;
};

QOR_IMPLEMENT_CLASS(Twin, ModelNode)
QOR_BIND(QORIBrothers, Twin)

TEST_F(AttachedLook, APickDecodesIntoTheModelPathWithItsBrothers) {
    auto& twin = model.Make<Twin>("twin");
    twin.shape3D = Cube;
    twin.brother = &model.Make("brother");
    Show(twin);
    // The decoding below dereferences the first hit, so an empty list must end the test here.
    ASSERT_TRUE(IsPicked());

    QORPathElement path;
    EXPECT_EQ(manager.DecodeGraphic(**Pick().begin(), path), S_OK);
    EXPECT_EQ(NameOf(&path), "root/twin");
    // Ends the test when there is no list, as the next line dereferences it.
    ASSERT_TRUE(path.BrotherList(&twin));
    EXPECT_TRUE(path.BrotherList(&twin)->Contains(twin.brother));
}

TEST_F(AttachedLook, APathIntoATessellatedModelLeadsBackToThePickedFace) {
    // Kept to check at the end that the path leads to this very rep and not to a copy.
    QORRep* cube = Cube();
    const auto file = QORMake<QORModelForTesselatedRep3D>();
    // Moved puts the cube inside another rep, so it is not itself the top of the file's rep.
    file->SetRep(stage.Keep(Moved(cube, {0, 0, 0})));
    root.Send(QORCreate(file.Get(), &root));
    ASSERT_TRUE(IsPicked());

    QORPathElement path;
    EXPECT_EQ(manager.DecodeGraphic(**Pick().begin(), path), S_OK);
    EXPECT_EQ(NameOf(&path), "root/QORModelForTesselatedRep3D/QORModelForRep3D/QORModelForSubElement");

    QORRepPath reps;
    // Rewinds the path, so that the walk down starts from its top again.
    path.InitToTopElement();
    EXPECT_EQ(Query<QORI3DGeoVisu>(path.NextChildElement())->BuildHighlightLook(path, reps), S_OK);
    // Three reps from the top down, with the cube as the last; the sub-element then says which
    // part of the cube was picked.
    EXPECT_EQ(reps.Size(), 3);
    EXPECT_EQ(reps.GetLeafRep(), cube);
    EXPECT_EQ(reps.GetCurrentSubElement(), 0);
}

}  // namespace
}  // namespace qor::test
