// The sample host's window as its user meets it, through its widgets and keys, off screen.

#include <gtest/gtest.h>

#include <QtTest/qtest_widgets.h>
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

#include "MainWindow.h"
#include "qor/desktop/QORDesktopApplication.h"
#include "qor/dialogs/QORDlgMenu.h"
#include "qor/dialogs/QORDlgWindow.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/viewers/QORNavigation3DViewer.h"
#include "tests/support/Capture.h"
#include "tests/support/Environment.h"
#include "tests/support/TestClock.h"

namespace {

// A box with edges of 2 around the origin. It names no material, and the tests recognise it by the
// grey it is drawn in.
constexpr const char* kBox = "#VRML V2.0 utf8\nShape { geometry Box { size 2 2 2 } }\n";

// Runs the main window against a test clock and an off-screen application. Tests act through
// widgets, menus and keys, find widgets by object name, and move a load forward by advancing the
// clock.
class Host : public testing::Test {
protected:
    Host() { window.GetDocument().SetVisibility(QORDlgShown); }

    /// The visible Qt widgets for a widget's name.
    template <class Widget = QWidget>
    std::vector<Widget*> AllShown(const char* name) {
        // Pending events run first, so a widget that was just opened or closed is already counted
        // as such.
        application.ProcessEvents();
        std::vector<Widget*> shown;
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* fitting = dynamic_cast<Widget*>(widget);
                fitting && widget->objectName() == name && widget->isVisible())
                shown.push_back(fitting);
        return shown;
    }
    template <class Widget = QWidget>
    Widget* Shown(const char* name) {
        // Gives null if no visible widget of that type has the name. With several it takes the
        // first found, so tests that care about the number use AllShown.
        const auto shown = AllShown<Widget>(name);
        return shown.empty() ? nullptr : shown.front();
    }

    std::string StatusText() { return Shown("qor-view")->findChild<QStatusBar*>()->currentMessage().toStdString(); }

    /// The next step of a load, which waits for the screen.
    void Step() {
        // Moves the clock by exactly one step delay, then lets the application handle what has
        // become due. No real time has to pass.
        clock.Advance(MainWindow::kStepDelay.count());
        application.ProcessEvents();
    }
    void LoadAll(const std::string& path) {
        window.Load(path);
        // Load merely starts the work. A good file takes two steps, one to reach the building
        // stage and one to finish; a failure ends the loop as well.
        while (!window.HasModel() && !window.HasFailed())
            Step();
    }

    /// What the menu bar's menu shows when it opens.
    QMenu& OpenMenu(const char* title) {
        for (QAction* action : Shown("qor-view")->findChild<QMenuBar*>()->actions())
            if (action->text() == title) {
                // Qt emits this signal when a menu is about to pop up. Nothing pops up here, so it
                // is sent by hand to let the host bring the items up to date.
                Q_EMIT action->menu()->aboutToShow();
                return *action->menu();
            }
        throw std::runtime_error(std::string("no menu ") + title);
    }
    static QAction& ActionOf(QMenu& menu, const char* text) {
        // Matches the beginning of the text, because an item may carry its key after a tab, as
        // "Show Everything" does with "\tHome".
        for (QAction* action : menu.actions())
            if (action->text().startsWith(text))
                return *action;
        throw std::runtime_error(std::string("no item ") + text);
    }

    void Choose(const char* dialogsItem) {
        window.GetDocument().Find<QORDlgPushItem>(std::string("Dialogs/") + dialogsItem)->UserClick();
        application.ProcessEvents();
    }

    QWidget& Canvas() { return *Shown("MotifObject"); }
    QRgb MiddleOfView() {
        // The frame is flushed before the grab, so the image holds what the viewer has drawn last.
        window.GetViewer().GetSupport().FlushFrame();
        const QImage image = Canvas().grab().toImage();
        return image.pixel(image.width() / 2, image.height() / 2);
    }

    // The order of these members matters. The clock is in place before anything can ask the time,
    // and the window is made after the application and destroyed before it, as Qt widgets need.
    const qor::test::TestClock clock;
    QORDesktopApplication application{"Test", QORDesktopApplication::Screen::OffScreen};
    MainWindow window{{400, 300}};
    const qor::test::TempFolder folder;
};

bool IsGrey(QRgb pixel) {
    // Red and blue must differ by less than 12 and red must exceed 60. So 128, 128, 128 passes,
    // 40, 40, 40 is too dark, and red 200 with blue 50 is too colourful.
    return std::abs(qRed(pixel) - qBlue(pixel)) < 12 && qRed(pixel) > 60;
}

TEST_F(Host, TheWindowIsThereWhileAFileIsReadAndSaysHowFarItHasCome) {
    window.Load(folder.Write("box.wrl", kBox));
    // The clock has not moved yet, so this shows the window and the first message without taking
    // the load any further.
    application.ProcessEvents();
    EXPECT_TRUE(Shown("qor-view"));
    EXPECT_EQ(StatusText(), "Reading box.wrl…");
    Step();
    EXPECT_EQ(StatusText(), "Building the view of box.wrl…");
    EXPECT_FALSE(window.HasModel());
    Step();
    EXPECT_TRUE(window.HasModel());
    EXPECT_EQ(StatusText(), "");
    EXPECT_TRUE(IsGrey(MiddleOfView()));
}

TEST_F(Host, AFileThatCannotBeShownIsSaidInTheWindow) {
    const struct {
        const char* name;
        const char* content;
        const char* said;
    } cases[] = {
        {"missing.wrl", nullptr, ": there is no such file."},
        {"cut.wrl", "#VRML V2.0 utf8\nShape { geometry Box {", "Cannot read "},
    };
    for (const auto& [name, content, said] : cases) {
        // A null content means that no file is written, and the path then points to nothing in the
        // folder.
        const std::string path = content ? folder.Write(name, content) : folder / name;
        // Made anew for each case and before the load, so it counts this case's messages alone:
        // one for the cut file, none for the missing one.
        const qor::test::ErrorCapture errors;
        LoadAll(path);
        EXPECT_TRUE(window.HasFailed()) << name;
        EXPECT_NE(StatusText().find(path), std::string::npos) << StatusText();
        EXPECT_NE(StatusText().find(said), std::string::npos) << StatusText();
        // What the library reports still reaches standard error.
        EXPECT_EQ(errors.Messages().size(), content ? 1u : 0u) << name;
    }
}

TEST_F(Host, EscapeLeavesFullScreen) {
    window.Show(MakeCoupling(), false);
    // The menu is opened once beforehand, so the item has to work in a menu that has been opened
    // before.
    OpenMenu("View");
    ActionOf(OpenMenu("View"), "Full Screen").trigger();
    application.ProcessEvents();
    // Without this, the check after Escape would pass even if full screen had never begun.
    ASSERT_TRUE(window.GetViewer().IsFullScreen());
    QTest::keyClick(&Canvas(), Qt::Key_Escape);
    application.ProcessEvents();
    EXPECT_FALSE(window.GetViewer().IsFullScreen());
    // Clearing the flag is not enough; the canvas must also be back inside the main window.
    EXPECT_TRUE(Shown("qor-view")->isAncestorOf(&Canvas()));
}

TEST_F(Host, AViewerHasOnePanelOfAKindAndItsCancelEndsIt) {
    const struct {
        const char* button;
        const char* item;
        const char* panel;
    } cases[] = {{"Light", "lights", "LightSourceSettings"}, {"Visibility", "clipping", "VisibilitySettings"}};
    for (const auto& [button, item, panel] : cases) {
        // The button is pressed first and the menu item chosen twice after it, and these three
        // requests must leave a single panel open.
        Shown<QAbstractButton>(button)->click();
        Choose(item);
        Choose(item);
        ASSERT_EQ(AllShown(panel).size(), 1u) << panel;
        for (QPushButton* push : Shown(panel)->findChildren<QPushButton*>())
            if (push->text() == "Cancel")
                push->click();
        EXPECT_TRUE(AllShown(panel).empty()) << panel;
        EXPECT_FALSE(Shown<QAbstractButton>(button)->isChecked()) << button;
    }
}

TEST_F(Host, AskingAgainForAnOpenPanelBringsItToTheFront) {
    Choose("view-mode");
    Choose("stereo");
    // Another window has to be active first, or the last check would hold without the second
    // request doing anything.
    ASSERT_NE(QApplication::activeWindow(), Shown("ViewModePanel"));
    Choose("view-mode");
    EXPECT_EQ(AllShown("ViewModePanel").size(), 1u);
    EXPECT_EQ(QApplication::activeWindow(), Shown("ViewModePanel"));
}

TEST_F(Host, TheProjectionThatTheViewHasIsChecked) {
    const auto checked = [&] {
        // The menu is opened afresh for each reading, since the check marks are brought up to date
        // on opening.
        QMenu& menu = OpenMenu("View");
        return std::pair(ActionOf(menu, "Parallel").isChecked(), ActionOf(menu, "Perspective").isChecked());
    };
    window.GetViewer().GetMain3DViewpoint().SetProjectionType(QOR3DViewpoint::Perspective);
    EXPECT_EQ(checked(), std::pair(false, true));
    // The second click falls on an item that is already checked. A plain checkable action would
    // switch itself off then, but the projection in use must stay checked.
    for (int click = 0; click < 2; ++click) {
        ActionOf(OpenMenu("View"), "Parallel").trigger();
        EXPECT_EQ(checked(), std::pair(true, false));
    }
    window.GetViewer().GetMain3DViewpoint().SetProjectionType(QOR3DViewpoint::Perspective);
    EXPECT_EQ(checked(), std::pair(false, true));
}

TEST_F(Host, HomeShowsEverythingAsTheMenuSays) {
    LoadAll(folder.Write("box.wrl", kBox));
    QOR3DViewpoint& viewpoint = window.GetViewer().GetMain3DViewpoint();
    // The matrix turns a point in the viewpoint's own axes into one in the world, so this moves
    // the view 100000 sideways and leaves the box far outside it.
    viewpoint.SetOrigin(viewpoint.GetMatrix() * QORMathPointf(100000, 0, 0));
    ASSERT_FALSE(IsGrey(MiddleOfView()));

    EXPECT_TRUE(ActionOf(OpenMenu("View"), "Show Everything").text().endsWith("\tHome"));
    // The key goes to the canvas and not through the menu, so it tests that the key named in the
    // item's text really works.
    QTest::keyClick(&Canvas(), Qt::Key_Home);
    EXPECT_TRUE(IsGrey(MiddleOfView()));
}

TEST_F(Host, AFieldThatCannotBeEditedDoesNotLookEditable) {
    Choose("culling");
    QLineEdit* field = Shown<QLineEdit>("Editor003");
    ASSERT_TRUE(field && field->isReadOnly());
    const QImage panel = Shown("QORMultiThreadCullingBox")->grab().toImage();
    // A point 4 pixels from the field's right edge and halfway down, mapped into the panel. Its
    // colour must equal that of the panel's own corner, so the field has no background of its own.
    const QPoint inside =
        field->mapTo(Shown("QORMultiThreadCullingBox"), QPoint(field->width() - 4, field->height() / 2));
    EXPECT_EQ(panel.pixel(inside), panel.pixel(2, 2));
}

TEST_F(Host, TheLookAtModeSaysThatItTakesAClick) {
    window.Show(MakeCoupling(), false);
    Shown<QAbstractButton>("LookAt")->click();
    EXPECT_EQ(StatusText(), "Click the point to look at, or press Escape.");
    // Escape must end the mode's message too, which leaves the status bar empty.
    QTest::keyClick(&Canvas(), Qt::Key_Escape);
    EXPECT_EQ(StatusText(), "");
}

}  // namespace
