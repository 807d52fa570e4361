/*
 * Checks how a graphic window turns requests into frames and raw input into events. Drawing calls
 * leave a request behind, and the frame is made when the program is idle or when pixels are read.
 * The tests tell these moments apart with Settle, the diary of swap and update events, and the
 * native window's own count of frames.
 */
#include <optional>

#include "qor/input/QORMouseDevice.h"
#include "qor/input/QORNativeWindow.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "tests/platform/input/WatchedViewer.h"

namespace qor::test {
namespace {

struct Screen : QORNativeWindow {
    void FrameIsReady() override { ++frames; }
    void OpenContextualMenu(int, int) override {}

    int frames = 0;
};

class Frames : public WatchedViewer {
protected:
    // The frames that opening the window causes are settled before the counter is reset and the
    // events are noted, so each test starts from nothing.
    Frames() {
        viewer->Create(&screen);
        Settle();
        screen.frames = 0;
        Note(Window(), QORGraphicWindow::GRAPHICWINDOW_SWAP(), "swap");
        Note(Window(), QORGraphicWindow::GRAPHICWINDOW_UPDATE(), "update");
    }

    const Lines kOneFrame{"swap", "update"};
    // Belongs to the derived class, so it is destroyed before the viewer that the base holds.
    Screen screen;
};

TEST_F(Frames, ManyRequestsMakeOneAtIdleOrWhenPixelsAreRead) {
    viewer->Draw();
    viewer->ZoomIn();
    viewer->DrawElement(QORRepPath());
    EXPECT_EQ(Heard(), Lines{});
    Settle();
    EXPECT_EQ(Heard(), kOneFrame);

    // Out-of-range components are clamped, which gives pure red. Reading a pixel draws at once and
    // leaves nothing for Settle to add, so the diary shows one frame.
    viewer->SetBackgroundColor(2, 0, -1);
    EXPECT_EQ(ColourAt(At(0, 0)), (QORRgba{255, 0, 0}));
    Settle();
    EXPECT_EQ(Heard(), kOneFrame);
    EXPECT_EQ(screen.frames, 2);
}

TEST_F(Frames, DrawingAnElementFromASwapRefreshesOnceWithoutEvents) {
    // A request made inside the swap event gets one further frame without events. If that frame
    // sent a swap too, this callback would ask again without end.
    father.AddCallback(&Window(), QORGraphicWindow::GRAPHICWINDOW_SWAP(), [&] {
        Place({0, 0, 0});
        viewer->DrawElement(QORRepPath());
    });
    viewer->Draw();
    Settle();
    EXPECT_EQ(Heard(), kOneFrame);
    EXPECT_EQ(screen.frames, 2);
    EXPECT_NE(ColourAt(At(0, 0)), ColourAt(At(50, 50)));
}

TEST_F(Frames, WaitWhileLocked) {
    viewer->LockDrawRequest(1);
    viewer->Draw();
    Settle();
    EXPECT_EQ(Heard(), Lines{});
    // The request made under the lock is kept, so no new Draw is needed.
    viewer->LockDrawRequest(0);
    Settle();
    EXPECT_EQ(Heard(), kOneFrame);
}

TEST_F(Frames, AResizeKeepsTheOverlayInPixels) {
    Note(Window(), QORGraphicWindow::GRAPHICWINDOW_RESIZE(), "resize");
    viewer->Resize(300, 120);
    viewer->Resize(300, 120);
    // An empty size is ignored, like the repeated one, so one resize is heard. Overlay y counts up
    // from the bottom: 120 - 20 = 100. GetFrame then draws the pending frame.
    viewer->Resize(0, 50);
    EXPECT_TRUE(Near(viewer->ComputePixelFromModel(viewer->GetOverlayViewpoint(), {10, 20, 0}), {10, 100}, 1e-3));
    EXPECT_EQ(Window().GetFrame()->GetWidth(), 300);
    EXPECT_EQ(Heard(), (Lines{"resize", "swap", "update"}));
}

TEST_F(Frames, AGrabbedRectangleCountsFromTheTop) {
    // The square covers pixels 0 to 20 both ways, so (5, 5) hits it and (35, 5) misses. A strip
    // counted from the bottom would miss it altogether.
    Place({-90, 90, 0});
    const auto corner = QORAdopt(viewer->GrabPixelImage(0, 0, 40, 10));
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->GetPixel(5, 5), ColourAt(At(-90, 90)));
    EXPECT_NE(corner->GetPixel(35, 5), corner->GetPixel(5, 5));
    EXPECT_EQ(viewer->GrabPixelImage(300, 0, 10, 10), nullptr);
}

TEST_F(Frames, AViewerMayDieInItsOwnUpdateAndItsNativeWindowAtAnyTime) {
    std::optional<Screen> other(std::in_place);
    // Moves the viewer over from screen, which must let go of it. The new window is then destroyed
    // before the program has been idle.
    viewer->Create(&*other);
    EXPECT_EQ(screen.GetGraphicWindow(), nullptr);
    other.reset();
    Settle();

    viewer->Create(&screen);
    father.AddCallback(&Window(), QORGraphicWindow::GRAPHICWINDOW_UPDATE(), [&] {
        viewer->Draw();
        viewer.Reset();
    });
    Settle();
    EXPECT_EQ(screen.GetGraphicWindow(), nullptr);
}

using WindowInput = WatchedViewer;

TEST_F(WindowInput, DelayedCallsRunOnceUnlessCancelledOrTheWindowDies) {
    const auto after = [&](int milliseconds, const char* line) {
        return Window().SetDelayedCall(milliseconds, [this, line] { diary.emplace_back(line); });
    };
    after(100, "due");
    Window().CancelDelayedCall(after(100, "cancelled"));
    after(500, "too late");
    clock.Advance(99);
    EXPECT_EQ(Heard(), Lines{});
    // The clock now stands at 299 ms: past the call due at 100, short of the one at 500, which the
    // end of the viewer must stop.
    clock.Advance(200);
    viewer.Reset();
    clock.Advance(1000);
    EXPECT_EQ(Heard(), Lines{"due"});
}

TEST_F(WindowInput, SteeringKeysAndMissedModifiersAlsoArriveAsPresses) {
    viewer->SetBackgroundIndicator(nullptr);
    father.AddCallback(&Window(), QORGraphicWindow::DEVICE_ACTION(), [&](QORNotification* notification) {
        if (const auto* event = QORKindCast<QORButtonEvent>(notification))
            diary.push_back(event->IsA() + std::to_string(event->GetButton()));
    });
    father.AddCallback(&Window(), QORGraphicWindow::KEYBD_EVENT(), [&] {
        const char* text = viewer->GetKeyboardEvent().GetText();
        diary.emplace_back(text ? text : "key");
    });

    user.KeyDown('a');
    user.Key(QORKeyUp);
    EXPECT_EQ(Heard(), (Lines{"a", "QORPressEvent4", "key", "QORReleaseEvent4", "key"}));

    // No key event announced these modifiers, so the move itself yields the presses. Alt is
    // missing from the next move, which releases button 15, while 13 stays down with Control.
    Window().MovePointer(5, 5, QORControlModifier | QORAltModifier);
    EXPECT_TRUE(viewer->GetAltDrillSelectorFlag());
    EXPECT_EQ(viewer->GetMouseDevice().GetCurrentEvent().GetModifiers(), QORControlModifier | QORAltModifier);
    Window().MovePointer(6, 6, QORControlModifier);
    EXPECT_FALSE(viewer->GetAltDrillSelectorFlag());
    EXPECT_EQ(Heard(), (Lines{"QORPressEvent15", "QORPressEvent13", "QORReleaseEvent15"}));
}

TEST(KeyEvent, ALongTextIsCutBetweenCharacters) {
    QORKeybdEvent event;
    // The accented letter takes two bytes in UTF-8, so 32 are given; the cut must fall before it
    // and not inside it.
    event.SetText(std::string(30, 'x') + "é");
    EXPECT_EQ(event.GetText(), std::string(30, 'x'));
}

}  // namespace
}  // namespace qor::test
