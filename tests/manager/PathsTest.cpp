/*
 * Covers the path classes themselves: graphic paths that remember where they were picked,
 * sub-paths, paths decoded from stored identifiers, editing through the client interface, and reps
 * that draw a path. Most tests build a path by hand, put it through one of these and compare the
 * resulting names. Many of these paths do not match the model's tree, since a path is just a
 * sequence of objects.
 */
#include "qor/contract/QORIDecodeGeomFromId.h"
#include "qor/manager/QORGraphicPathElement.h"
#include "qor/manager/QORIObjectPath.h"
#include "qor/manager/QORIdentPath.h"
#include "qor/scene/QORGraphicElement.h"
#include "qor/viewers/QOR2DViewer.h"
#include "qor/viewers/QOR3DViewer.h"
#include "tests/manager/SelectionScene.h"
#include "tests/support/library/Desk.h"

namespace qor::test {

/// Its primitive numbers are places in `faces`.
class NumberedNode : public ModelNode {
    QOR_DECLARE_CLASS(NumberedNode)

public:
    // Hands the caller a reference of its own, or null when the number is past the end of the
    // faces.
    QORBaseUnknown* DecodeGeomFromId(unsigned id) { return id < faces.size() ? QORRef(faces[id]).Detach() : nullptr; }

    std::vector<ModelNode*> faces;
};

QOR_IMPLEMENT_CLASS(NumberedNode, ModelNode)
QOR_BIND(QORIDecodeGeomFromId, NumberedNode)

namespace {

using Paths = SelectionScene;

// Takes over the reference that FindElement returns. The result is null when the path has no
// element of that class.
template <class Element>
QORRef<Element> Find(const QORPathElement& path) {
    return QORAdopt(static_cast<Element*>(path.FindElement(Element::ClassId())));
}

TEST_F(Paths, AGraphicPathAndItsCopiesSayWhereTheyWerePicked) {
    QORRef<QORPathElement> copy;
    {
        // The desk dies at the end of this block while the copy lives on, so the copy must then
        // stop finding the viewer but keep its point and normals.
        Desk<QOR2DViewer> desk;
        copy = QORAdopt(QORGraphicPathElement(&root, &desk.viewer, {1, 2, 3}, {0, 0, 0}, {0, 0, 2}).Clone());
        EXPECT_EQ(Find<QORViewer>(*copy), &desk.viewer);
        EXPECT_EQ(Find<QOR2DViewer>(*copy), &desk.viewer);
        EXPECT_EQ(Find<QOR3DViewer>(*copy), nullptr);

        QORGraphicPathElement cleaned(&root, &desk.viewer, {}, {});
        cleaned.CleanReference(nullptr, &desk.viewer, nullptr, nullptr, 0);
        EXPECT_EQ(Find<QORViewer>(cleaned), nullptr);
    }
    EXPECT_EQ(Find<QORViewer>(*copy), nullptr);
    EXPECT_EQ(Find<QORGraphicElementIntersection>(*copy)->GetPoint(), QORMathPoint(1, 2, 3));
    // The null normal comes out as the x axis, and the global one, (0, 0, 2), is brought to length
    // 1.
    EXPECT_EQ(Find<QORGraphicElementNormale>(*copy)->GetDirection(), QORMathVector(1, 0, 0));
    EXPECT_EQ(Find<QORGraphicElementGlobalNormale>(*copy)->GetDirection(), QORMathVector(0, 0, 1));
    EXPECT_EQ(Find<ModelNode>(*copy), &root);
}

TEST_F(Paths, ASubPathOfAGraphicPathIsCutFromTheWholeOneAgain) {
    const QORGraphicPathElement whole(*PathOf({&root, &model.Make<NumberedNode>("plate"), &bolt}));
    int nameIndex = -1;
    const auto head = QORAdopt(whole.GetSubPath({"QORIDecodeGeomFromId"}, nameIndex));
    EXPECT_EQ(NameOf(head.Get()), "root/plate");
    // The head ends at the plate, yet asking it for a StyledNode reaches the bolt: the cut is made
    // from the whole path again.
    EXPECT_EQ(NameOf(QORAdopt(head->GetSubPath({"StyledNode"}, nameIndex)).Get()), "root/plate/bolt");
}

TEST_F(Paths, StoredIdentifiersAreDecodedPastABranchThatFails) {
    auto& plate = model.Make<NumberedNode>("plate");
    plate.faces = {&nut, &bolt};
    ModelNode& twin = model.Group("twin", {&plate});
    right.Add(twin);
    Show(stage.camera);
    // The first rep with identifier 5 has no 9 below it.
    left.Add(model.Group("decoy"));
    left.children.back()->Rep()->SetTKQId(5);
    twin.Rep()->SetTKQId(5);
    plate.Rep()->SetTKQId(9);

    QORIdentPath stored;
    QORPathElement path;
    stored.AddElem(5);
    stored.AddElem(9);
    // Copied before the primitive numbers are added, so it holds the identifiers 5 and 9 alone.
    QORIdentPath withoutPrimitives = stored;
    for (const int number : {1, 7})
        stored.AddGP(number);
    EXPECT_EQ(stored.DecodeNext(path), E_FAIL);
    ASSERT_EQ(stored.InitDecode(PathOf({&root}).Get()), S_OK);
    Names decoded;
    while (SUCCEEDED(stored.DecodeNext(path)))
        decoded.push_back(NameOf(&path));
    // Number 1 is the second face, the bolt. Number 7 is past the two faces, so that path stops at
    // the plate. The node right has no matching identifier and is left out.
    EXPECT_THAT(decoded, testing::ElementsAre("root/twin/plate/bolt", "root/twin/plate"));

    path.Empty();
    withoutPrimitives.InitDecode(PathOf({&root}).Get());
    // Without primitives there is nothing to step through, so the call fails, but it fills the
    // path all the same. The second call must not lengthen it.
    EXPECT_EQ(withoutPrimitives.DecodeNext(path), E_FAIL);
    EXPECT_EQ(withoutPrimitives.DecodeNext(path), E_FAIL);
    EXPECT_EQ(NameOf(&path), "root/twin/plate");

    withoutPrimitives.AddElem(11);
    // No rep has identifier 11, and a failed search must leave the three elements as they were.
    EXPECT_EQ(withoutPrimitives.FillPath(path, root.Rep(), 0), E_FAIL);
    EXPECT_EQ(path.GetSize(), 3);
}

TEST_F(Paths, ClientsOfTheInterfaceEditAndSearchAPathWithBrothers) {
    const auto path = PathOf({&left});
    const auto objectPath = Query<QORIObjectPath>(*path);
    auto& plate = model.Make<NumberedNode>("plate");
    EXPECT_EQ(objectPath->InsertItem(0, &root), S_OK);
    // The path is root/left by now, so index 2 appends and index 3 would leave a gap.
    EXPECT_EQ(objectPath->InsertItem(3, &bolt), E_FAIL);
    EXPECT_EQ(objectPath->InsertItem(2, &bolt), S_OK);
    // Refused because left has no brothers yet; the call succeeds once right has been added as
    // one.
    EXPECT_EQ(objectPath->InsertBrother(1, 0, &plate), E_FAIL);
    path->AddBrotherElement(&right, &left);
    EXPECT_EQ(objectPath->InsertBrother(1, 0, &plate), S_OK);
    EXPECT_EQ(objectPath->InsertBrother(1, 1, &nut), S_OK);
    EXPECT_THAT(path->BrotherList(&left)->Items(), testing::ElementsAre(&plate, &nut, &right));

    unsigned count = 0;
    IUnknown* item = nullptr;
    EXPECT_EQ(objectPath->Count(nullptr), E_POINTER);
    EXPECT_EQ(objectPath->CountBrothers(0, &count), E_FAIL);
    EXPECT_EQ(objectPath->Item(~0u, &item), E_FAIL);
    EXPECT_EQ(objectPath->BrotherItem(1, 3, &item), E_FAIL);
    ASSERT_EQ(objectPath->BrotherItem(1, 2, &item), S_OK);
    EXPECT_EQ(QORAdopt(item), &right);

    QORIObjectPath* found = nullptr;
    EXPECT_EQ(objectPath->SearchPath(IID_QORIObjectPath, &found), E_FAIL);
    ASSERT_EQ(objectPath->SearchPath(IID_QORIDecodeGeomFromId, &found), S_OK);
    // The plate is only a brother of left, so the path found takes it in left's place. The path
    // searched keeps its own elements.
    EXPECT_EQ(NameOf(QORKindCast<QORPathElement>(QORAdopt(found)->GetImpl())), "root/plate");
    EXPECT_EQ(NameOf(path.Get()), "root/left/bolt");
}

TEST_F(Paths, OnlyTheRepOfASetFollowsItsPathAndItsCopyDoesToo) {
    Show(stage.camera);
    const auto path = Nut();
    const auto repPath = QORMake<QORRepPath>();
    manager.GenerateRepPathFromPathElement(*path, &stage.camera, *repPath);
    auto* plain = stage.Add(new QORPathElementRep(*path, *repPath));
    // The flag must be on while the copy is made, since the copy takes it over, and is then turned
    // off in the original alone.
    plain->SetCSOOperationRep(1);
    auto* following = stage.Add(new (nullptr, nullptr, 0) QORPathElementRep(*plain));
    plain->SetCSOOperationRep(0);
    // Held by the local variable and by each of the two reps.
    EXPECT_EQ(path->GetRefCount(), 3u);

    nut.Touch();
    stage.Draw();
    // The plain rep keeps the rep path it was given, while the other has found the nut's new rep.
    EXPECT_EQ(plain->GetRepPath(), repPath.Get());
    EXPECT_EQ(following->GetRepPath()->GetLeafRep(), nut.Rep());
}

}  // namespace
}  // namespace qor::test
