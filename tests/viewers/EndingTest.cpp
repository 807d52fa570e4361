// Every way of ending a viewer that the headers offer, alone and together, in the orders that a host may use. The
// address sanitizer judges what the expectations cannot see.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "qor/dialogs/QORDlgWindow.h"
#include "qor/manager/QORVisManager.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/viewers/QOR3DViewer.h"
#include "tests/support/TestClock.h"
#include "tests/support/library/Model.h"

namespace qor::test {
namespace {

/// Where the viewer lives.
enum class Home { Stack, StackInWindow, Heap, HeapInWindow };

enum class Step {
    DestroyNow,
    RequestDelayed,
    Idle,
    CloseWindow,    ///< `DestroyNow` on the window that holds the viewer
    HoldReference,  ///< somebody else takes a reference...
    LetGo,          ///< ...and gives it back
    Delete,
};

struct Way {
    const char* name;
    Home home;
    std::vector<Step> steps;
};

// Lets GoogleTest print the parameter as its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Way& way) {
    return out << way.name;
}

using enum Step;
// After DestroyNow a heap viewer may be gone, so no later step of its way uses the reference
// again. On the stack the object lasts until its scope ends, which is why DestroyNow can be
// repeated there. A way on the heap without a window must end its viewer itself, as nothing else
// does.
const Way kWays[] = {
    {"OnTheStackByItsScope", Home::Stack, {}},
    {"OnTheStackByDestroyNow", Home::Stack, {DestroyNow}},
    {"OnTheStackByDestroyNowTwice", Home::Stack, {DestroyNow, DestroyNow}},
    {"OnTheStackByADelayedDestruction", Home::Stack, {RequestDelayed, Idle}},
    {"OnTheStackByADelayedDestructionThatComesTooLate", Home::Stack, {RequestDelayed}},
    {"OnTheStackByDestroyNowThenADelayedDestruction", Home::Stack, {DestroyNow, RequestDelayed, Idle}},
    {"OnTheStackByAReferenceThatOutlivesDestroyNow", Home::Stack, {HoldReference, DestroyNow, LetGo}},
    {"OnTheStackInAWindowThatCloses", Home::StackInWindow, {CloseWindow}},
    {"OnTheStackInAWindowThatClosesAfterDestroyNow", Home::StackInWindow, {DestroyNow, CloseWindow}},
    {"OnTheStackInAWindowThatOutlivesIt", Home::StackInWindow, {Idle}},
    {"OnTheHeapByDestroyNow", Home::Heap, {DestroyNow}},
    {"OnTheHeapByADelayedDestruction", Home::Heap, {RequestDelayed, Idle}},
    {"OnTheHeapByADelayedDestructionThenDestroyNow", Home::Heap, {RequestDelayed, DestroyNow, Idle}},
    {"OnTheHeapByAReferenceThatOutlivesDestroyNow", Home::Heap, {HoldReference, DestroyNow, Idle, LetGo}},
    {"OnTheHeapByDelete", Home::Heap, {Delete}},
    {"InAWindowThatCloses", Home::HeapInWindow, {CloseWindow}},
    {"InAWindowThatClosesAfterDestroyNow", Home::HeapInWindow, {DestroyNow, CloseWindow}},
    {"InAWindowThatClosesBeforeADelayedDestructionIsDone", Home::HeapInWindow, {RequestDelayed, CloseWindow, Idle}},
    {"InAWindowThatClosesAfterADelayedDestruction", Home::HeapInWindow, {RequestDelayed, Idle, CloseWindow}},
};

class Ending : public testing::TestWithParam<Way> {
protected:
    /// Attaches the model, asks for a frame, and then takes the steps.
    void Use(QOR3DViewer& viewer) {
        // Puts a cell into the manager's table, which must be empty again at the end.
        QORVisManager::GetVisManager()->AttachTo(PathOf({&part}).Get(), &viewer.GetMain3DViewpoint(), Visu3D());
        // Counts the announcements of the viewer's destruction; each way must give exactly one,
        // however often it asks for it.
        listener.AddCallback(&viewer, QORViewer::VIEWER_DESTROYED(), [this] { ++destroyed; });
        viewer.Reframe();
        viewer.Draw();
        for (Step step : GetParam().steps)
            Take(step, viewer);
    }

    void Take(Step step, QOR3DViewer& viewer) {
        switch (step) {
            case DestroyNow: return viewer.DestroyNow();
            case RequestDelayed: return viewer.RequestDelayedDestruction();
            case Idle: return Settle();
            // Empties the member first, so that the test does not destroy the same window again at
            // its end.
            case CloseWindow: return std::exchange(window, nullptr)->DestroyNow();
            // This reference may outlive DestroyNow, and only LetGo gives it back before the
            // fixture goes.
            case HoldReference: held = QORRef<QOR3DViewer>(&viewer); return;
            case LetGo: held.Reset(); return;
            case Delete: delete &viewer; return;
        }
    }

    static int LiveViewers() {
        int count = 0;
        // Starts the walk through the class's list of viewers afresh; the calls after it return
        // one viewer each until null.
        QORViewer::InitViewerClassList();
        while (QORViewer::GetNextClassElement())
            ++count;
        return count;
    }

    TestClock clock;
    Model model;
    ModelNode& part = model.Part("part", kRed);
    QORCommand listener;
    QORDlgDocument* window = nullptr;
    QORRef<QOR3DViewer> held;
    int destroyed = 0;
};

TEST_P(Ending, IsSafeAndLeavesNothingBehind) {
    // Only the difference counts, so viewers that live elsewhere do not disturb the result.
    const int viewersBefore = LiveViewers();
    const Home home = GetParam().home;
    if (home == Home::StackInWindow || home == Home::HeapInWindow)
        window = new QORDlgDocument(nullptr, "Window");

    if (home == Home::Stack || home == Home::StackInWindow) {
        // The window is null for Home::Stack. If the steps have not ended the viewer, leaving this
        // block does, before the window is destroyed below.
        QOR3DViewer viewer(window, "Viewer");
        Use(viewer);
    } else {
        Use(window ? *window->Add<QOR3DViewer>("Viewer") : *new QOR3DViewer(nullptr, "Viewer"));
    }
    // Still set only in the way where the window outlives the viewer.
    if (window)
        window->DestroyNow();
    // Runs what is still delayed, such as a destruction requested for a stack viewer that its
    // scope has already ended; it must find nothing to destroy.
    Settle();

    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(LiveViewers(), viewersBefore);
    EXPECT_EQ(l_QORVisManager::GetLetterVisManager()->GetTable().GetCells().Size(), 0) << "its viewpoint detached";
}

// GoogleTest allows only letters, digits and underscores here and wants each name once, so the
// names in the table must keep to that.
INSTANTIATE_TEST_SUITE_P(Ways, Ending, testing::ValuesIn(kWays),
                         [](const testing::TestParamInfo<Way>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qor::test
