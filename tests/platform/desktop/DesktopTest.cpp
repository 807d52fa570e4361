/*
 * Drives real Qt widgets on an off-screen application and checks that they and the dialog model
 * stay in step. A test builds the model under one dialog, finds the matching Qt widget by name,
 * and sends it clicks and keys through QTest. Callbacks append marks to a shared log, whose order
 * is then compared. Lookups process pending events first, so they also serve as the point where
 * requested changes reach the screen.
 */
#include <gtest/gtest.h>

#include <QtTest/qtest_widgets.h>
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <thread>

#include "qor/desktop/QORDesktopApplication.h"
#include "qor/dialogs/QORDlgWidgets.h"
#include "qor/input/QORGraphicWindow.h"
#include "qor/input/QORMouseDevice.h"
#include "qor/input/QORViz3DViewer.h"
#include "qor/scene/QORPixelImage.h"
#include "tests/support/Capture.h"
#include "tests/support/Environment.h"

namespace {

class Desktop : public testing::Test {
protected:
    Desktop() { dialog->SetVisibility(QORDlgShown); }
    ~Desktop() override {
        // The pointer is weak because a test may already have ended the dialog, in which case
        // nothing is left to destroy.
        if (dialog)
            dialog->DestroyNow();
    }

    /// The Qt widget that is on the screen for a widget's name.
    template <class Widget = QWidget>
    Widget* Shown(const char* name) {
        // Without this, a widget that the model has just created, moved or doomed would still be
        // seen in its former state.
        application.ProcessEvents();
        for (QWidget* widget : QApplication::allWidgets())
            if (widget->objectName() == name && widget->isVisible())
                return dynamic_cast<Widget*>(widget);
        // Null stands for a name that is absent or hidden. A visible widget of another class also
        // gives null, through the cast above.
        return nullptr;
    }

    // Global coordinates make widgets with different parents comparable. A widget that is not
    // shown gives an empty rectangle.
    QRect RectOf(const char* name) {
        const QWidget* widget = Shown(name);
        return widget ? QRect(widget->mapToGlobal(QPoint()), widget->size()) : QRect();
    }

    // The lambda keeps the bare pointer, so the mark must outlive the callback, as a string
    // literal does. No separator is added here, so a mark brings its own trailing space where
    // several may follow each other.
    void Watch(QORDialog* widget, QORNotification* kind, const char* mark) {
        application.AddAnalyseNotificationCB(widget, kind, [this, mark] { log += mark; });
    }

    // Declared before the dialog, which takes its address on construction, and therefore destroyed
    // after it.
    QORDesktopApplication application{"Test", QORDesktopApplication::Screen::OffScreen};
    QORWeak<QORDlgDialog> dialog = new QORDlgDialog(&application, "panel");
    const qor::test::TempFolder folder;
    std::string log;
};

TEST_F(Desktop, TheModelDecidesWhatAClickOrAKeyDoes) {
    auto* radio = dialog->Add<QORDlgRadioButton>("radio");
    auto* editor = dialog->Add<QORDlgEditor>("editor", QORDlgEditorInteger);
    Watch(radio, radio->GetModifyNotification(), "radio ");
    Watch(editor, editor->GetEditModifyNotification(), "editor ");
    Watch(dialog.Get(), dialog->GetDiaOKNotification(), "ok ");

    // The second click hits a radio that is already checked, so the log gets one "radio " and not
    // two.
    for (int click = 0; click < 2; ++click)
        Shown<QAbstractButton>("radio")->click();
    EXPECT_TRUE(Shown<QAbstractButton>("radio")->isChecked());
    // The integer editor drops the x, which leaves 12. Return inside the editor is an edit and
    // must not reach the dialog's OK, while Return on the radio below does.
    QTest::keyClicks(Shown("editor"), "1x2");
    QTest::keyClick(Shown("editor"), Qt::Key_Return);
    EXPECT_EQ(editor->GetIntegerValue(), 12);
    QTest::keyClick(Shown("radio"), Qt::Key_Return);
    EXPECT_EQ(log, "radio editor ok ");

    // The other direction: a value set on the model has to appear in the Qt line edit.
    editor->SetIntegerValue(7);
    EXPECT_EQ(Shown<QLineEdit>("editor")->text().toStdString(), "7");
}

TEST_F(Desktop, ADialogMayEndItselfFromItsOwnCallback) {
    dialog->AddAnalyseNotificationCB(dialog.Get(), dialog->GetWindCloseNotification(), [&] {
        dialog->RequestDelayedDestruction();
        // Runs while the close event is still on the stack, so the dialog must survive until its
        // own callback has returned.
        application.UpdateDisplay();
    });
    Shown("panel")->close();
    EXPECT_EQ(Shown("panel"), nullptr);
    EXPECT_FALSE(dialog);
}

TEST_F(Desktop, AFrameSurvivesAMoveOutOfAPageThatDies) {
    auto* tabs = dialog->Add<QORDlgTabContainer>("tabs");
    auto* first = tabs->Add<QORDlgTabPage>("first");
    auto* second = tabs->Add<QORDlgTabPage>("second");
    auto* frame = first->Add<QORDlgFrame>("frame");
    frame->Add<QORDlgLabel>("label");
    dialog->OnAction(tabs, [&] {
        // The frame has to leave before its page is doomed, since a page takes its children with
        // it.
        frame->Reparent(second);
        first->RequestDelayedDestruction();
    });

    auto* bar = Shown("tabs")->findChild<QTabBar*>();
    // Tab 1 is the second page. The click fires the action of the container, which changes the
    // tabs from inside their own notification.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_TRUE(RectOf("second").contains(RectOf("label")));
    EXPECT_EQ(bar->count(), 1);
}

TEST_F(Desktop, ADrawingWindowGetsTheSizeItAsksForAndThenTheSpareRoom) {
    auto* area = dialog->Add<QORDlgWindows>("area");
    // Height comes before width here: 200, 300 gives the 300 by 200 widget expected below.
    area->SetRectDimensions(1, 1, 200, 300);
    dialog->Add<QORDlgLabel>("label");
    Watch(area, area->GetResizeNotification(), "resize");
    EXPECT_EQ(RectOf("area").size(), QSize(300, 200));

    // Drops what the first layout may have logged, so that the final check sees the effect of the
    // window's growth alone.
    log.clear();
    Shown("panel")->resize(Shown("panel")->size() + QSize(40, 50));
    EXPECT_FALSE(RectOf("area").intersects(RectOf("label")));
    // The area takes the whole growth, 300 + 40 by 200 + 50, and the label gets none of it.
    EXPECT_EQ(area->GetRect().Size(), (QORDlgSize{340, 250}));
    EXPECT_EQ(log, "resize");
}

TEST_F(Desktop, AViewerShowsItsFramesAndGetsInputWhereverItIsMoved) {
    auto* area = dialog->Add<QORDlgWindows>("area");
    area->SetRectDimensions(1, 1, 60, 80);
    QORViz3DViewer viewer("viewer", 80, 60, 0);
    viewer.Create(area);
    viewer.SetGraduatedBackground(0);
    QORGraphicWindow& window = viewer.GetSupport();
    application.AddCallback(&window, window.DEVICE_ACTION(), [&](QORNotification* event) {
        // The device is compared so that a press from another device is not logged as one of this
        // viewer's.
        if (auto* press = QORKindCast<QORPressEvent>(event); press && press->GetDevice() == &viewer.GetMouseDevice())
            log += QORFormat("button %d at %g,%g ", press->GetButton(), window.GetPointerX(), window.GetPointerY());
    });
    application.AddCallback(&window, window.KEYBD_EVENT(), [&](QORNotification* event) {
        log += QORKindCast<QORKeybdEvent>(event)->GetKeyCode() == QORKeyLeft ? "left " : "other ";
    });

    auto* other = dialog->Add<QORDlgDialog>("other", QORDlgWithoutButtons);
    other->SetVisibility(QORDlgShown);
    // The first pass shows the area in the panel and the second in the other dialog, with a new
    // background each time, so an old frame cannot pass for a new one: blue first, then magenta.
    for (const int red : {0, 1}) {
        area->Reparent(red ? other : dialog.Get());
        viewer.SetBackgroundColor(static_cast<float>(red), 0, 1);
        window.RequestFrame();
        // The lookup processes events before the grab. Point 40,30 is the middle of the 80 by 60
        // area.
        EXPECT_EQ(Shown("area")->grab().toImage().pixel(40, 30), qRgb(255 * red, 0, 255));

        log.clear();
        QTest::mouseClick(Shown("area"), Qt::MiddleButton, {}, {12, 34});
        QTest::keyClick(Shown("area"), Qt::Key_Left);
        // A key click is a press and a release, hence two "left" marks for one key.
        EXPECT_EQ(log, "button 2 at 12,34 left left ");
    }
}

TEST_F(Desktop, AMenuItemActsBeforeItsMenuCloses) {
    auto* menu = dialog->Add<QORDlgWindows>("area")->Add<QORDlgContextualMenu>("context");
    Watch(menu->Add<QORDlgPushItem>("item"), QORDlgPushItem::GetMenuIActivateNotification(), "item ");
    Watch(menu, menu->GetVisibilityNotification(), "menu ");

    application.ProcessEvents();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        menu->UserOpen();
        auto* shown = Shown<QMenu>("context");
        // Return acts on the active entry, so the item is made active first. Escape must close the
        // menu without running it.
        shown->setActiveAction(shown->actions().at(0));
        QTest::keyClick(shown, key);
        EXPECT_EQ(Shown("context"), nullptr);
    }
    // Return gives open, item, close, and Escape gives open, close, which makes "menu item menu"
    // and then "menu menu".
    EXPECT_EQ(log, "menu item menu menu menu ");
}

TEST_F(Desktop, TheLoopWakesForAnotherThreadAndEndsWithTheLastWindow) {
    QORIdleTask close([&] { dialog->UserClose(); });
    // Declared after the idle task, so its destructor joins the thread before the task that the
    // thread uses goes away.
    std::jthread worker;
    QORTimer start;
    start.Start({}, [&] { worker = std::jthread([&] { close.Request(); }); });
    // Nothing calls Quit in this round: the worker's request closes the dialog in the loop, and
    // the loss of the last window ends it with 0.
    EXPECT_EQ(application.Run(), 0);
    EXPECT_FALSE(dialog->IsShown());

    dialog->SetVisibility(QORDlgShown);
    // The same loop can run again, and now returns the code given to Quit.
    start.Start({}, [&] { application.Quit(3); });
    EXPECT_EQ(application.Run(), 3);
}

TEST_F(Desktop, PicturesAreSavedUprightOrFailWithAMessage) {
    QORPixelImage image(1, 2, QORPixelFormat::Rgb);
    // Just the top pixel is red, so a picture written upside down would show another colour at
    // 0,0.
    image.SetPixel(0, 0, {255, 0, 0, 255});
    ASSERT_TRUE(QORSavePNG(image, folder / "image.png"));
    EXPECT_EQ(QImage((folder / "image.png").c_str()).pixel(0, 0), qRgb(255, 0, 0));
    ASSERT_TRUE(application.SavePicture(*dialog.Get(), folder / "dialog.png"));
    EXPECT_EQ(QImage((folder / "dialog.png").c_str()).size(), RectOf("panel").size());

    const qor::test::ErrorCapture errors;
    // The folder "missing" does not exist, so writing fails. The caller gets false and one message
    // is reported.
    EXPECT_FALSE(application.SavePicture(*dialog.Get(), folder / "missing/dialog.png"));
    EXPECT_EQ(errors.Messages().size(), 1u);
}

}  // namespace
