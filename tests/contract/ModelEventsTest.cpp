/*
 * Checks how a notification climbs from a model object to its fathers, and when a connection
 * between them is made or given up. Touching the leaf starts a notification, and a listener
 * further up records what arrives. A connection also holds a reference to the father, so reference
 * counts and weak pointers show whether it has really been released. The last tests look at
 * manipulator notifications and at the trace of the climb.
 */
#include <gmock/gmock.h>

#include "qor/contract/QORIManipulable.h"
#include "qor/contract/QORIModelFather.h"
#include "qor/contract/QORManipulatorChanges.h"
#include "qor/scene/QORSceneSettings.h"
#include "tests/contract/Listener.h"
#include "tests/support/Capture.h"
#include "tests/support/library/Model.h"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct ModelEvents : testing::Test {
    static QORRef<QORIModelEvents> EventsOf(ModelNode& node) { return Query<QORIModelEvents>(node); }

    Model model;
    // The leaf is declared before its father, whose initialiser takes its address; the model that
    // makes both comes first.
    ModelNode& leaf = model.Group("leaf");
    ModelNode& father = model.Group("father", {&leaf});
};

TEST_F(ModelEvents, ANotificationReachesTheRootOncePerPath) {
    // The leaf reaches the root through father and through uncle, hence two notifications. Without
    // the connection to father, only the one through uncle is left.
    auto& root = model.Group("root", {&father, &model.Group("uncle", {&leaf})});
    Listener listener(root);
    leaf.Touch();
    EXPECT_THAT(listener.Take(), ElementsAre("QORModifyGeometry", "QORModifyGeometry"));

    EventsOf(father)->DeconnectFrom(&leaf);
    leaf.Touch();
    EXPECT_THAT(listener.Take(), SizeIs(1));
}

TEST_F(ModelEvents, ConnectingTwiceOrToWhatHasNoEventsChangesNothing) {
    const unsigned references = father.GetRefCount();
    QORBaseUnknown plain;
    // The leaf is already connected, the plain object has no events and the last child is null. In
    // none of these cases may the father gain a reference or hear a touch twice.
    for (QORBaseUnknown* child : std::initializer_list<QORBaseUnknown*>{&leaf, &plain, nullptr})
        EventsOf(father)->ConnectTo(child);
    EXPECT_EQ(father.GetRefCount(), references);

    Listener listener(father);
    leaf.Touch();
    EXPECT_THAT(listener.Take(), SizeIs(1));
}

// The state kComponentDeleted alone does not cut the connection. Only the change to
// kComponentGoingAway does, and it also gives back the reference held on the father, whose count
// drops to 1.
TEST_F(ModelEvents, ADeletedChildStaysConnectedAndOneThatGoesAwayLetsGo) {
    Listener listener(father);
    leaf.ChangeComponentState(kComponentInUse, kComponentDeleted);
    leaf.Touch();
    EXPECT_THAT(listener.Take(), ElementsAre("QORModifyGeometry"));

    leaf.ChangeComponentState(kComponentDeleted, kComponentGoingAway);
    leaf.Touch();
    EXPECT_THAT(listener.Take(), IsEmpty());
    EXPECT_EQ(father.GetRefCount(), 1u);
}

TEST_F(ModelEvents, AFatherThatOnlyItsChildHoldsDiesWithTheConnection) {
    auto held = QORMake<ModelNode>();
    held->Add(leaf);
    const QORWeak<ModelNode> weak(held.Get());
    held.Reset();
    // The connection holds the last lasting reference, so the father is destroyed by the end of
    // this statement, as a result of a call on itself.
    EventsOf(*weak.Get())->DeconnectFrom(&leaf);
    EXPECT_FALSE(weak);
}

// Adding the leaf twice to a group lists that group once as a father, and disconnecting a second
// time does no harm. The 50 are the fixture's father and 50 groups, less the one disconnected.
TEST_F(ModelEvents, AChildKeepsTrackOfManyFathers) {
    std::vector<ModelNode*> groups;
    for (int i = 0; i < 50; ++i)
        groups.push_back(&model.Group("group", {&leaf, &leaf}));
    EventsOf(*groups[3])->DeconnectFrom(&leaf);
    EventsOf(*groups[3])->DeconnectFrom(&leaf);

    const auto fathers = Query<QORIModelFather>(leaf);
    EXPECT_EQ(fathers->GetFatherList()->Size(), 50);
    EXPECT_FALSE(fathers->IsFather(groups[3]));
    EXPECT_TRUE(fathers->IsFather(groups[49]));
    EXPECT_EQ(groups[3]->GetRefCount(), 1u);
}

TEST_F(ModelEvents, ManipulatorsAreAnnouncedOnTheObjectOrOnAPath) {
    const auto path = PathOf({&father, &leaf});
    Listener listener(father);
    const auto manipulable = Query<QORIManipulable>(leaf);
    manipulable->AddManipulator(nullptr, IID_QORI3DGeoVisu);
    EXPECT_EQ(listener.Last<QORAddManipulator>()->GetObject(), &leaf);
    manipulable->RemoveManipulator(nullptr, IID_QORI3DGeoVisu);
    manipulable->AddManipulatorOnPath(nullptr, *path, IID_QORI3DGeoVisu);
    manipulable->RemoveManipulatorOnPath(nullptr, *path, IID_QORI2DGeoVisu);

    EXPECT_THAT(listener.Take(), ElementsAre("QORAddManipulator", "QORRemoveManipulator", "QORAddManipulatorOnPath",
                                             "QORRemoveManipulatorOnPath"));
    // The clone kept by the listener refers to the very path that was passed in, not to a copy of
    // it.
    EXPECT_EQ(listener.Last<QORRemoveManipulatorOnPath>()->GetPathElement(), path.Get());
    EXPECT_EQ(listener.Last<QORRemoveManipulatorOnPath>()->GetVueIID(), IID_QORI2DGeoVisu);
}

TEST_F(ModelEvents, TheTraceShowsTheClimbInDevelopmentStageOnly) {
    const TraceCapture trace("ModelEvents");
    int stage = 0;
    // The switch is a pointer, here redirected to a local variable. It must be put back before
    // that variable goes out of scope.
    int* const usual = std::exchange(QORVisIAmInDevStage, &stage);
    leaf.Touch();
    stage = 1;
    leaf.Touch();
    QORVisIAmInDevStage = usual;
    // The pattern has to match the whole text, so it also proves that the first touch, at stage 0,
    // wrote nothing.
    EXPECT_THAT(trace.Text(), testing::MatchesRegex("StyledNode\\(\\w+\\)->// StyledNode\\(\\w+\\)->\n\n"));
}

}  // namespace
}  // namespace qor::test
