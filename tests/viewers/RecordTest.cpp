/*
 * Feeds recorded input back into a viewer and expects the same clicks, camera and window size,
 * while a record that cannot be read must change nothing. Sitting builds the same scene of two
 * boxes each time and notes what is clicked. Some tests capture a live sitting to a folder, stop,
 * and replay it into a fresh one. The others call SaveState and RestoreState directly and cut or
 * forge the bytes. Resizing the viewer before a restore makes its effect visible, because records
 * of device events carry the window size.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <tuple>
#include <vector>

#include "devices/picking/QORPositionDevice.h"
#include "qor/commands/QORRecord.h"
#include "qor/devices/QORPositionEvent.h"
#include "qor/input/QORKeybdEvent.h"
#include "qor/input/QORManipulator.h"
#include "qor/input/QORMouseDevice.h"
#include "qor/input/QORUpdateEvent.h"
#include "qor/system/QORMarshal.h"
#include "qor/viewers/QORRepShortHelp.h"
#include "qor/viewers/QORViewerSwitches.h"
#include "tests/support/Environment.h"
#include "tests/support/library/Desk.h"

namespace qor::test {
namespace {

struct Sitting : Desk<> {
    Sitting() {
        viewer.GetVizViewer()->SetLocalTransformation(1);
        Attach(
            model.Group("root", {&model.Part("left", kRed, {-4, 0, 0}, 3), &model.Part("right", kBlue, {4, 0, 0}, 3)}));
        // Notes the activations in order, so a test can compare the whole sequence. The lambda
        // holds this, so a Sitting must stay where it was built.
        command.AddAnalyseNotificationCB(nullptr, QORManipulator::GetQORActivate(),
                                         [this](QORCommand* sender, QORNotification* sent) {
                                             clicked.push_back(NameOf(Ask<QORPathElement>(sender, sent).Get()));
                                         });
    }

    std::vector<std::string> clicked;
};

TEST(Record, AReplayInAFreshViewerGivesTheSameSelectionAndCamera) {
    const TempFolder folder;
    QORRecord record;
    QOR4x4Matrix camera;
    {
        // The live sitting is gone before the fresh one is built, so the replay has to reach
        // devices of a viewer that did not exist during the capture.
        Sitting live;
        ASSERT_TRUE(record.StartCapture(folder / "input"));
        live.user.Click(live.PixelOf({-4, 0, 0}));
        live.user.Drag({100, 20}, {130, 35}, QORRightButton);
        live.user.Key(QORKeyLeft, QORControlModifier);
        live.viewer.GetSupport().HandleSpaceEvent(QOR4x4Matrix::Translation({3, 0, 0}), 0, 0, 1);
        // This pixel is worked out with the camera as the drag, the key and the space event left
        // it. In the replay it hits the right box only if the camera has made the same moves by
        // then.
        live.user.Click(live.PixelOf({4, 0, 0}));
        record.Stop();
        camera = live.viewer.GetMain3DViewpoint().GetMatrix();
    }
    Sitting fresh;
    // Makes sure that the input moved the camera at all; otherwise the equality at the end would
    // prove nothing.
    EXPECT_NE(fresh.viewer.GetMain3DViewpoint().GetMatrix(), camera);
    ASSERT_TRUE(record.StartReplay(folder / "input"));
    fresh.user.Click(fresh.PixelOf({4, 0, 0}));
    EXPECT_TRUE(fresh.clicked.empty()) << "live input reaches no device during a replay";
    EXPECT_TRUE(record.ReplayAll()) << record.GetError();
    EXPECT_THAT(fresh.clicked, testing::ElementsAre("root/left", "root/right"));
    EXPECT_EQ(fresh.viewer.GetMain3DViewpoint().GetMatrix(), camera);
}

/// An event of each class that the viewer records, as its window sends it. A replay at level 0 reads none of the last
/// `unread` bytes of its record, and takes the last `optional` bytes only when they are there, all of them.
struct Recordable {
    const char* name;
    // Takes the viewer because an event from a device must refer to that viewer's own device.
    QORRef<QORNotification> (*make)(QORViewer&);
    std::size_t unread = 0;
    std::size_t optional = 0;
};

template <class Event>
QORRef<QORNotification> ButtonOf(QORViewer& viewer) {
    auto event = QORMake<Event>();
    event->SetDevice(&viewer.GetMouseDevice());
    event->SetButton(QORLeftButton);
    return event;
}

/// An event that carries a placement, from the viewer's device that `device` gives; `place` is its setter.
template <class Event, auto device, auto place>
QORRef<QORNotification> PlacedBy(QORViewer& viewer) {
    auto event = QORMake<Event>();
    event->SetDevice(&(viewer.*device)());
    ((*event).*place)(QOR4x4Matrix::Translation({1, 0, 0}));
    return event;
}

const Recordable kRecordables[] = {
    {"key",
     [](QORViewer&) -> QORRef<QORNotification> {
         auto* key = new QORKeybdEvent;
         key->SetText("a");
         key->SetKeyCode(QORKeyLeft);
         key->SetModifiers(QORControlModifier);
         return QORAdopt(static_cast<QORNotification*>(key));
     }},
    {"motion",
     [](QORViewer& viewer) -> QORRef<QORNotification> {
         auto motion = QORMake<QORMotionEvent>();
         motion->SetDevice(&viewer.GetMouseDevice());
         motion->SetPosition(60, 50);
         return motion;
     },
     sizeof(int)},
    {"press", ButtonOf<QORPressEvent>},
    {"release", ButtonOf<QORReleaseEvent>},
    {"double click", ButtonOf<QORDoubleClick>},
    {"update", [](QORViewer&) -> QORRef<QORNotification> { return QORMake<QORUpdateEvent>(); }, 2 * sizeof(int)},
    {"position", PlacedBy<QORPositionEvent, &QORViewer::GetPositionDevice, &QORPositionEvent::SetModelMatrix>},
    {"increment", PlacedBy<QORIncrementEvent, &QORViewer::GetSpaceDevice, &QORIncrementEvent::SetMatrix>, 0,
     2 * sizeof(float)},
};

TEST(Record, ARecordThatIsCutShortChangesNothing) {
    for (const auto& [name, make, unread, optional] : kRecordables) {
        Sitting sitting;
        QORViewer& viewer = sitting.viewer;
        const QORRef<QORNotification> event = make(viewer);
        QORMarshal whole;
        EXPECT_EQ(viewer.SaveState(event.Get(), whole), QORCommand::RecordDone) << name;
        // The record was saved at the former size. A restore that goes through even in part could
        // show as a width other than 300.
        viewer.Resize(300, 200);
        sitting.user.Hover(sitting.PixelOf({-4, 0, 0}));
        // Lets the resize and the hover take effect before the callbacks are added, so that heard
        // counts what the restores cause.
        Settle();
        const QOR4x4Matrix camera = viewer.GetMain3DViewpoint().GetMatrix();
        int heard = 0;
        for (const char* published : {QORViewer::VIEWER_UPDATE(), QORViewer::VIEWER_SELECTED()})
            sitting.command.AddCallback(&viewer, published, [&] { ++heard; });

        const std::size_t size = whole.Bytes().size();
        // The difference is the number of bytes missing. With 4-byte numbers, a motion may lack 1
        // to 4 bytes, and an increment exactly 8 but not 4 or 12. Where optional is 0 the second
        // test cannot hold, since cut stays below size.
        const auto isWholeEnough = [&](std::size_t cut) { return size - cut <= unread || size - cut == optional; };
        // Starts at 1 because an empty record is a valid one: it is what an event without a device
        // leaves.
        for (std::size_t cut = 1; cut < size; ++cut) {
            QORMarshal shorter(whole.Bytes().substr(0, cut));
            if (!isWholeEnough(cut)) {
                EXPECT_EQ(viewer.RestoreState(event.Get(), shorter), QORCommand::RecordNotRestored) << name << cut;
            }
        }
        EXPECT_EQ(heard, 0) << name;
        EXPECT_TRUE(sitting.clicked.empty()) << name;
        EXPECT_EQ(viewer.GetSupport().GetWidth(), 300) << name;
        EXPECT_EQ(viewer.GetMain3DViewpoint().GetMatrix(), camera) << name;

        // These restores succeed and may change the viewer, so they come after the checks that
        // nothing has changed. A tail of 0 gives the whole record.
        for (const std::size_t tail : {unread, optional}) {
            QORMarshal shorter(whole.Bytes().substr(0, size - tail));
            EXPECT_EQ(viewer.RestoreState(event.Get(), shorter), QORCommand::RecordDone) << name << tail;
        }
        EXPECT_EQ(viewer.RestoreState(event.Get(), whole), QORCommand::RecordDone) << name;
    }
}

TEST(Record, ARecordOfAnotherClassOrOfNoDeviceIsEmpty) {
    Sitting sitting;
    QORViewer& viewer = sitting.viewer;
    QORPressEvent press;
    press.SetDevice(&viewer.GetMouseDevice());
    press.SetButton(QORLeftButton);
    QORMarshal whole;
    viewer.SaveState(&press, whole);
    viewer.Resize(300, 200);
    // The size comes back with the press: the width goes from 300 to what it was at the save.
    EXPECT_EQ(viewer.RestoreState(&press, whole), QORCommand::RecordDone);
    EXPECT_EQ(viewer.GetSupport().GetWidth(), Sitting::kWidth);

    QORWheelEvent wheel;
    EXPECT_EQ(viewer.SaveState(&wheel, whole), QORCommand::RecordNotSaved);
    QORMarshal empty;
    EXPECT_EQ(viewer.RestoreState(&wheel, empty), QORCommand::RecordNotRestored);
    QORPressEvent unplugged;
    // An event without a device writes nothing, yet its save and its restore both count as done.
    // The wheel event above is refused in both directions, so an empty record alone does not
    // decide the result.
    EXPECT_EQ(viewer.SaveState(&unplugged, empty), QORCommand::RecordDone);
    EXPECT_TRUE(empty.Bytes().empty());
    viewer.Resize(300, 200);
    EXPECT_EQ(viewer.RestoreState(&press, empty), QORCommand::RecordDone) << "a press that had no device";
    EXPECT_EQ(viewer.GetSupport().GetWidth(), 300);
}

TEST(Record, AReplayedIncrementLeavesTheScenesCurrentViewerAlone) {
    Sitting replayed, other;
    other.user.Click({5, 5});
    ASSERT_EQ(QORViewer::GetCurrentViewer(), &other.viewer);
    QORIncrementEvent increment;
    increment.SetDevice(&replayed.viewer.GetSpaceDevice());
    QORMarshal record;
    replayed.viewer.SaveState(&increment, record);
    EXPECT_EQ(replayed.viewer.RestoreState(&increment, record), QORCommand::RecordDone);
    // The two differ after a replay: the static member names the viewer that replayed the event,
    // while GetCurrentViewer still gives the one that was clicked in.
    EXPECT_EQ(QORViewer::_currentViewer, &replayed.viewer);
    EXPECT_EQ(QORViewer::GetCurrentViewer(), &other.viewer);
}

TEST(Record, ADamagedRecordChangesNothing) {
    Sitting sitting;
    QORViewer& viewer = sitting.viewer;
    // The events below are given no device, so the viewer must find it from this head: the class
    // name with its closing zero, then an unsigned number.
    const auto deviceHead = [](QORMarshal& stream, const QORDevice& device) {
        stream.Write(device.IsA(), static_cast<int>(std::strlen(device.IsA())) + 1);
        stream << 0u;
    };
    // One term more than a matrix has, for a block that is too long.
    const float terms[17] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3, 0, 0, 1, 0};
    // The terms are a placement moved by 3 along x, column by column. With 4-byte floats the right
    // length is 64 bytes, and the cases use 60 and 68 as wrong ones. Width and height come last.
    const auto increment = [&](int matrixBytes, float width) {
        QORMarshal stream;
        deviceHead(stream, viewer.GetSpaceDevice());
        stream.Write(terms, matrixBytes);
        stream << static_cast<unsigned char>(1) << width << 100.f;
        return stream;
    };
    const auto press = [&](float width, float height) {
        QORMarshal stream;
        deviceHead(stream, viewer.GetMouseDevice());
        stream << static_cast<int>(QORLeftButton) << width << height;
        return stream;
    };
    // Here x alone varies. The last int is the tail that a replay at level 0 does not read.
    const auto motion = [&](float x) {
        QORMarshal stream;
        deviceHead(stream, viewer.GetMouseDevice());
        stream << x << 50.f << 200.f << 100.f << 0;
        return stream;
    };
    // Ordered comparisons with NaN are false, so a range check that only looks for values too
    // small or too large would let it pass.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    QORIncrementEvent anIncrement;
    QORPressEvent aPress;
    QORMotionEvent aMotion;
    // Bad parts stand beside good ones, such as 15 terms with a width of 200: applying the size
    // before the matrix is checked would show in the width. In the sixth row the product counts,
    // 16384 x 4096 = 67,108,864 pixels, with sides far below the 1e9 of the row before.
    const std::tuple<const char*, QORNotification&, QORMarshal> cases[] = {
        {"a matrix of 15 terms", anIncrement, increment(15 * sizeof(float), 200)},
        {"a matrix of 17 terms", anIncrement, increment(17 * sizeof(float), 200)},
        {"a width that is no number", anIncrement, increment(16 * sizeof(float), kNaN)},
        {"no size", aPress, press(0, 0)},
        {"a size too large to draw", aPress, press(1e9f, 100)},
        {"more pixels than the largest screens have", aPress, press(16384, 4096)},
        {"a pointer far off", aMotion, motion(1e30f)},
        {"a pointer that is no number", aMotion, motion(kNaN)},
    };
    viewer.Resize(300, 200);
    const QOR4x4Matrix camera = viewer.GetMain3DViewpoint().GetMatrix();
    for (const auto& [name, kind, record] : cases) {
        // Reading uses up a stream, so the restore works on a copy of the bytes and the table
        // stays const.
        QORMarshal stream(record.Bytes());
        EXPECT_EQ(viewer.RestoreState(&kind, stream), QORCommand::RecordNotRestored) << name;
    }
    EXPECT_EQ(viewer.GetSupport().GetWidth(), 300);
    EXPECT_EQ(viewer.GetMain3DViewpoint().GetMatrix(), camera);
}

TEST(Record, TheLevelSaysWhetherAReplayMovesThePointer) {
    const TempFolder folder;
    for (const int level : {4, 5}) {
        QORRecord record;
        record.SetSoftwareRecordLevel("ZRFRecordLevel", level);
        {
            Sitting live;
            ASSERT_TRUE(record.StartCapture(folder / "input"));
            live.user.Click({60, 50});
            record.Stop();
        }
        Sitting fresh;
        // The recorded size has to come back before the click: at 300 x 200 the middle row is 100,
        // and (60, 50) is no longer the centre of the left box.
        fresh.viewer.Resize(300, 200);
        ASSERT_TRUE(record.StartReplay(folder / "input"));
        EXPECT_TRUE(record.ReplayAll()) << record.GetError();
        EXPECT_THAT(fresh.clicked, testing::ElementsAre("root/left"));
        // The box is clicked at both levels, but only at 5 does the support report the pointer at
        // the recorded x.
        EXPECT_EQ(fresh.viewer.GetSupport().GetPointerX() == 60, level == 5);
    }
}

TEST(Record, TheSwitchesSayWhetherAReplayMarksThePointerAndOffersShortHelp) {
    const TempFolder folder;
    QORRecord record;
    {
        Sitting live;
        ASSERT_TRUE(record.StartCapture(folder / "input"));
        live.user.Hover(live.PixelOf({-4, 0, 0}));
        record.Stop();
    }
    const QORViewerSwitches former = QORViewerSwitches::Current();
    // One capture serves both passes, so a different outcome can be put down to the switches.
    for (const bool on : {false, true}) {
        QORViewerSwitches switches = former;
        switches.replayedPointerShown = switches.shortHelpInReplay = on;
        QORViewerSwitches::SetCurrent(switches);
        Sitting fresh;
        // Short help is on in the viewer in both passes, which leaves the switch to decide whether
        // the replay offers it.
        fresh.viewer.SetShortHelpState(QORRepShortHelp::On);
        int offered = 0;
        fresh.command.AddCallback(&fresh.viewer, QORRepShortHelp::SHORTHELP_PREACTIVATED(), [&] { ++offered; });
        ASSERT_TRUE(record.StartReplay(folder / "input"));
        EXPECT_TRUE(record.ReplayAll()) << record.GetError();
        EXPECT_EQ(fresh.viewer.GetMain2DViewpoint().GetRepList().Size(), on ? 1 : 0) << "the marker";
        EXPECT_EQ(offered > 0, on) << "short help";
    }
    QORViewerSwitches::SetCurrent(former);
}

}  // namespace
}  // namespace qor::test
