/*
 * Checks what the clone of a notification keeps, what it replaces and what it must own to outlive
 * the sender's data. A shared counter numbers the notifications, so several tests rely on the
 * exact order in which they are constructed. Further tests check how the pointer given to a
 * notification leads to its model object, and where a 2D matrix is found inside a 4x4 one.
 */
#include <gtest/gtest.h>

#include "qor/contract/QOREntityNotifications.h"
#include "qor/contract/QORIModelEvents.h"
#include "qor/contract/QORManipulatorChanges.h"
#include "qor/contract/QORModifyAttribut.h"
#include "qor/contract/QORModifyMatrix.h"
#include "qor/contract/QORModifyVisProperties.h"
#include "qor/contract/QORModifyVisuMode.h"
#include "qor/contract/QORTransactionNotifications.h"
#include "qor/maths/QOR3x3Matrix.h"
#include "tests/support/library/Model.h"

namespace qor::test {
namespace {

template <class Notification>
QORRef<Notification> CloneOf(const Notification& notification) {
    // Clone returns a reference that the caller has to take over. The cast holds only where the
    // clone has the same class as the original, so the test of a transaction without an object
    // calls Clone directly.
    return QORAdopt(static_cast<Notification*>(notification.Clone()));
}

struct Notifications : testing::Test {
    Model model;
    ModelNode* node = &model.Make("node");
    ModelNode* other = &model.Make("other");
    // Built from the node, so it must be declared after it.
    QORPathElement path{node};
};

TEST_F(Notifications, ACloneKeepsItsClassObjectAndInterfaceUnderANewNumber) {
    // The parameter is the common base class, so the comparisons see the dynamic class of both
    // sides. Each original is a temporary that lives until the call ends, which is long enough for
    // the clone to be compared with it.
    const auto check = [](const QORModelEntityNotification& original) {
        SCOPED_TRACE(original.IsA());
        const auto clone = CloneOf(original);
        EXPECT_EQ(typeid(*clone), typeid(original));
        EXPECT_STREQ(clone->IsA(), original.IsA());
        EXPECT_EQ(clone->GetObject(), original.GetObject());
        // The clone takes the very next number, so no other notification may be constructed
        // between the original and its clone.
        EXPECT_EQ(clone->GetId(), original.GetId() + 1);
        // Notifications that are not a QORModify have no interface or rep flag to compare and skip
        // this part.
        if (const auto* modify = dynamic_cast<const QORModify*>(&original)) {
            const auto* cloned = QORKindCast<QORModify>(clone.Get());
            ASSERT_TRUE(cloned);
            EXPECT_EQ(cloned->GetInterfaceIID(), modify->GetInterfaceIID());
            EXPECT_EQ(cloned->IsRepWillDie(), modify->IsRepWillDie());
        }
    };
    const IID& view = IID_QORI3DGeoVisu;
    check(QORCreate(node, other));
    check(QORDelete(node));
    // The cast selects the constructor for an object, as there is also one for an untyped pointer.
    // A null object must stay null in the clone.
    check(QORDelete(static_cast<QORBaseUnknown*>(nullptr)));
    check(QORActivateCellNotif(node));
    check(QORDesactivateCellNotif(node));
    check(QORAddManipulator(node, nullptr, view));
    check(QORAddManipulatorOnPath(path, nullptr, view));
    check(QORRemoveManipulator(node, nullptr, "name"));
    check(QORRemoveManipulatorOnPath(path, nullptr, view));
    check(QORModifyDrawMode(node, QORVisDrawFurtive));
    check(QORModifyFilterShowAttribut(node));
    check(QORModify(node, view, 0));
    check(QORModifyAttribut(node, other, view));
    check(QORModifyColor(node, 3));
    check(QORModifyGeometry(node));
    check(QORModifyMatrix(node, QOR4x4Matrix()));
    check(QORModifyLayer(node, view, 4));
    check(QORModifyLayerFilter(node, view));
    check(QORModifyPickAttribut(node, QORPickAttr));
    check(QORModifyReloadVisProperties(node));
    check(QORModifyRemoveRep(node, other));
    check(QORModifyShowAttribut(node, QORShowAttr));
    check(QORModifyUpdate(node, view));
    check(QORModifyVisProperties(node, path, QORVPMesh, QORVPColor, {}));
    check(QORModifyVisuMode(node, view, QORVisuModeAdd, &path));
    check(QORModifyWithHighlight(node));
}

TEST_F(Notifications, ClonesCarryTheirFieldsButAskForTheFullerRefresh) {
    const auto create = CloneOf(QORCreate(node, other, QORVisCreateFirst));
    EXPECT_EQ(create->GetFather(), other);
    EXPECT_EQ(create->GetCreationMode(), QORVisCreateFirst);

    // The last two arguments, 3 and 2, come back as 1 and 0: only the lowest bit of each is kept.
    const auto show = CloneOf(QORModifyShowAttribut(node, QORNoShowAttr, 3, 2));
    EXPECT_EQ(show->GetShowAttribut(), QORNoShowAttr);
    EXPECT_EQ(show->IsWrittingForced(), 1u);
    EXPECT_EQ(show->IsUndo(), 0u);

    QORModifyVisProperties properties(node, path, QORVPMesh, QORVPColor, {});
    properties.SetUndoRedo(QORVisRedo);
    // Starts with a state other than the expected one, so a getter that writes nothing fails the
    // test.
    QORUndoRedoState state = QORVisNoUndoRedo;
    CloneOf(properties)->GetUndoRedoState(state);
    EXPECT_EQ(state, QORVisRedo);

    // These two fields are not carried over: the type 1 becomes -1 in the clone, and the 0 for the
    // search becomes 1.
    EXPECT_EQ(CloneOf(QORModifyReloadVisProperties(node, 1))->GetType(), -1);
    EXPECT_EQ(CloneOf(QORModifyWithHighlight(node, 0))->IsToBeSearchedInXSO(), 1);
}

TEST_F(Notifications, OnlyATransactionOnAnObjectIsClonedAsSuch) {
    const QORBeginTransaction begin;
    const auto plain = QORAdopt(begin.Clone());
    EXPECT_STREQ(plain->IsA(), "QORModelNotification");
    // This clone shows the number of its original, yet making it uses one up: if the first
    // transaction is number 10, the next one is 12.
    EXPECT_EQ(plain->GetId(), begin.GetId());

    const QOREndTransactionOn end(node);
    EXPECT_EQ(end.GetId(), begin.GetId() + 2);
    EXPECT_EQ(CloneOf(end)->GetObject(), node);
    EXPECT_NE(CloneOf(end)->GetId(), end.GetId());
}

TEST_F(Notifications, AnInterfacePointerStandsForItsObjectUnlessItIsUntyped) {
    const auto events = Query<QORIModelEvents>(node);
    EXPECT_EQ(QORDelete(events.Get()).GetObject(), node);

    // A void pointer is kept as it is and returned as the model id. Only the clone leads to the
    // node, whereas a typed interface pointer does so at once.
    const QORDelete untyped(static_cast<void*>(events.Get()));
    EXPECT_EQ(untyped.GetModelId(), events.Get());
    EXPECT_EQ(CloneOf(untyped)->GetObject(), node);
}

TEST_F(Notifications, ACloneOutlivesWhatItsSenderGaveIt) {
    QORRef<QORModifyVisuMode> mode;
    QORRef<QORModifyRemoveRep> removal;
    {
        // A local copy on purpose: it ends with the block, as the path and the new node end with
        // their statements. The clones are read only afterwards, so they must hold these things
        // themselves.
        const IID id = IID_QORI2DGeoVisu;
        mode = CloneOf(QORModifyVisuMode(node, id, QORVisuModeAdd, PathOf({node, other}).Get()));
        removal = CloneOf(QORModifyRemoveRep(node, QORMake<ModelNode>().Get()));
    }
    EXPECT_EQ(*mode->GetVisuModeIID(), IID_QORI2DGeoVisu);
    EXPECT_EQ(NameOf(mode->GetPath()), "node/other");
    // One reference belongs to the clone, and the other was handed out by this getter and is
    // adopted here.
    EXPECT_EQ(QORAdopt(removal->GetDataToRemove())->GetRefCount(), 2u);

    // With a list of paths there is no single object or path, and a null interface stays null.
    const auto listed = CloneOf(QORModifyVisuMode({&path}, nullptr, QORVisuModeRemove));
    EXPECT_EQ(*listed->GetPathList(), list<QORPathElement>{&path});
    EXPECT_FALSE(listed->GetObject() || listed->GetVisuModeIID() || listed->GetPath());
}

TEST_F(Notifications, A2DOriginIsFoundInTheThirdRowOrPastAZAxis) {
    const QOR3x3Matrix moved({1, 0}, {0, 1}, QORMathPoint2Df(5, 6));
    // The origin 5, 6 stands in the third row here. The translation below has the Z axis 0, 0, 1
    // in that row, so its origin is taken from the fourth, and the 7 is dropped.
    const float flat[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {5, 6, 1, 0}, {0, 0, 0, 1}};
    EXPECT_EQ(QORModifyMatrix(node, flat).Get3x3Matrix(), moved);

    const auto solid = QOR4x4Matrix::Translation({5, 6, 7});
    EXPECT_EQ(QORModifyMatrix(node, solid).Get3x3Matrix(), moved);
    // The clone must keep the full matrix, including the 7 that the 2D form leaves out.
    EXPECT_EQ(CloneOf(QORModifyMatrix(node, solid))->Get4x4Matrix(), solid);
}

}  // namespace
}  // namespace qor::test
