/*
 * Checks the rules of the dialog tree that need no screen: who owns whom, when children die, which
 * notifications come and when, and where input and titles are looked up. User actions are
 * simulated by the User methods, whose result tells whether the input was accepted. Requested
 * destruction and late creation take effect in Settle, so tests look at the state before or after
 * that call on purpose.
 */
#include "tests/platform/dialogs/DialogFixture.h"
#include "tests/support/Environment.h"

namespace {

using qor::test::Settle;
using Tree = qor::test::DialogFixture;

// Counts the deaths of its labels through callbacks on itself. These write through a member of
// this class, so they must not run once its destructor has finished and the base class goes on to
// remove the remaining children.
class ChildWatcher : public QORDlgFrame {
public:
    ChildWatcher(QORDialog* parent, int& deaths) : QORDlgFrame(parent, "watcher"), m_deaths(deaths) {
        for (const char* name : {"early", "late"})
            AddCallback(Add<QORDlgLabel>(name), Delete(), [this] { ++m_deaths; });
    }

private:
    int& m_deaths;
};

TEST_F(Tree, ChildrenDieWithTheirParentAndDoNotCallItsDeadParts) {
    int deaths = 0;
    const QORWeak<QORDialog> watcher = dialog->Add<ChildWatcher>(deaths);
    // The watcher is alive when this child dies, so its callback runs and counts one.
    watcher->Find("early")->RequestDelayedDestruction();
    Settle();
    EXPECT_EQ(deaths, 1);

    // Holds the label beyond its parent's death, so that its state can be examined afterwards.
    const QORRef<QORDialog> kept(watcher->Find("late"));
    dialog->RequestDelayedDestruction();
    // The label is now doomed twice, by its ancestor and by itself, and must still be taken down
    // once.
    kept->RequestDelayedDestruction();
    Settle();
    EXPECT_FALSE(watcher);
    // Still one: the second label went down with the watcher, whose callback was no longer called.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->GetParent(), nullptr);
    // The one reference left is the test's own, so the tree has released its share.
    EXPECT_EQ(kept->GetRefCount(), 1u);
}

TEST_F(Tree, CreateComesOnceAfterConstructionAndResizeOnlyThen) {
    auto* area = dialog->Add<QORDlgWindows>("area");
    Watch(area, area->GetCreateNotification(), "create");
    Watch(area, area->GetResizeNotification(), "resize");
    area->SetRectDimensions(1, 1, 16, 50);
    // Neither creation nor a size is announced while the dialog has not been shown.
    EXPECT_EQ(TakeLog(), "");
    dialog->SetVisibility(QORDlgShown);
    EXPECT_EQ(TakeLog(), "create ");

    // The watch is set after the label was added to a dialog that already exists, and still
    // catches its creation, because that is announced later.
    Watch(dialog->Add<QORDlgLabel>("late"), QORDialog::GetCreateNotification(), "late");
    Settle();
    // This is the size set above, 50 wide and 16 high, so nothing is announced. The next call
    // changes the width and gives the single "resize".
    area->UserResize({5, 5, 50, 16});
    area->UserResize({5, 5, 60, 16});
    EXPECT_EQ(TakeLog(), "late resize ");
}

TEST_F(Tree, AMovedFrameChangesOwnerAndFatherButADrawingWindowKeepsItsFather) {
    auto* hidden = new QORDlgDocument(nullptr, "hidden");
    auto* frame = hidden->Add<QORDlgFrame>("frame");
    auto* area = frame->Add<QORDlgWindows>("area");
    frame->Reparent(dialog.Get());
    // The area lies inside the frame, so this move would close a circle. It has no effect, and the
    // frame stays with the dialog.
    frame->Reparent(area);
    // The frame has left this document, so destroying it must not take the frame along.
    hidden->DestroyNow();
    EXPECT_EQ(dialog->Find("frame/area"), area);
    EXPECT_EQ(frame->GetFather(), dialog.Get());

    area->Reparent(dialog.Get());
    // The father of a drawing window is not changed by Reparent, unlike that of the frame above.
    EXPECT_EQ(area->GetFather(), frame);
}

TEST_F(Tree, InputStopsAtAHiddenDisabledOrDoomedAncestor) {
    auto* frame = dialog->Add<QORDlgFrame>("frame");
    auto* button = frame->Add<QORDlgPushButton>("button");
    auto* inner = frame->Add<QORDlgDialog>("inner");
    frame->SetSensitivity(QORDlgDisabled);
    EXPECT_FALSE(button->UserClick());
    // Disabling a frame stops its button but not a dialog below it, which is a window of its own.
    EXPECT_TRUE(inner->UserOK());
    frame->SetSensitivity(QORDlgEnabled);
    frame->SetVisibility(QORDlgHidden);
    EXPECT_FALSE(button->UserClick());
    frame->SetVisibility(QORDlgShown);
    EXPECT_TRUE(button->UserClick());
    dialog->RequestDelayedDestruction();
    // No Settle has run, so the widgets still exist: the request alone is enough to refuse input,
    // and here it also reaches the inner dialog.
    EXPECT_FALSE(button->UserClick());
    EXPECT_FALSE(inner->UserOK());
}

TEST_F(Tree, AnInnerDialogsButtonIsNotTheOuterOnes) {
    dialog->AddAnalyseNotificationCB(dialog.Get(), QORDlgDialog::GetDiaOKNotification(), [] { FAIL(); });
    auto* inner = dialog->Add<QORDlgDialog>("inner", QORDlgWithOK | QORDlgWithApply);
    Watch(inner, inner->GetDiaOKNotification(), "ok");
    inner->SetVisibility(QORDlgShown);
    // The dialog was made with OK and Apply, and a button that it lacks cannot be pressed.
    EXPECT_FALSE(inner->UserCancel());
    inner->UserOK();
    EXPECT_EQ(TakeLog(), "ok ");
    // OK only notifies; hiding the dialog is left to the callback.
    EXPECT_TRUE(inner->IsShown());
}

TEST_F(Tree, AWindowClosesItselfOnlyWhenNobodyListens) {
    dialog->SetVisibility(QORDlgShown);
    dialog->UserClose();
    EXPECT_FALSE(dialog->IsShown());
    // From here a listener exists, so closing becomes its decision and the window stays.
    Watch(dialog.Get(), dialog->GetWindCloseNotification(), "close");
    dialog->SetVisibility(QORDlgShown);
    dialog->UserClose();
    EXPECT_TRUE(dialog->IsShown());
}

// Together with the class below, forms a chain of two resource classes, each with a catalog of its
// own name.
class TitledBase : public QORDlgFrame {
public:
    using QORDlgFrame::QORDlgFrame;
    QOR_DECLARE_RESOURCE(TitledBase, QORDlgFrame)
};

class TitledFrame : public TitledBase {
public:
    using TitledBase::TitledBase;
    QOR_DECLARE_RESOURCE(TitledFrame, TitledBase)
};

TEST_F(Tree, TitlesComeFromTheNearestCatalogAndTheLongestPath) {
    const qor::test::TempFolder resources;
    resources.Write("catalogs/TitledFrame.msg", "Title = \"Own\"\na.Title = \"Derived\"\nleft.a.Title = \"Left\"\n");
    resources.Write("catalogs/TitledBase.msg", "a.Title = \"Base\"\nb.Title = \"Inherited\"\n");
    // Set before the frame is created, so that its catalogs are found in the temporary folder.
    const qor::test::ScopedEnv path("QOR_RESOURCE_PATH", resources.Path().c_str());

    auto* frame = dialog->Add<TitledFrame>("frame");
    const auto titleOf = [&](const char* group, const char* name) {
        auto* label = frame->Add<QORDlgFrame>(group)->Add<QORDlgLabel>(name);
        // The title from the code is a fallback: it shows for "c", which no catalog names, and
        // loses to a catalog entry otherwise.
        label->SetTitle("Code");
        return label->GetTitle().Str();
    };
    EXPECT_EQ(frame->GetTitle(), "Own");
    EXPECT_EQ(titleOf("left", "a"), "Left");
    // Only "left.a" has the longer path, so the shorter "a" applies here. The entry of the derived
    // class hides "Base" from the base class.
    EXPECT_EQ(titleOf("right", "a"), "Derived");
    EXPECT_EQ(titleOf("left", "b"), "Inherited");
    EXPECT_EQ(titleOf("left", "c"), "Code");
    // With neither an entry nor a title from the code, the name serves as the title.
    EXPECT_EQ(frame->Add<QORDlgLabel>("untitled")->GetTitle(), "untitled");
}

TEST_F(Tree, ATemporaryTextCoversTheOutermostStatusLine) {
    auto* label = dialog->Add<QORDlgDialog>("inner")->Add<QORDlgLabel>("label");
    dialog->SetStatusText("Ready");
    label->SetStatusBarTemporaryText("Busy");
    EXPECT_EQ(dialog->GetStatusText(), "Busy");
    // An empty text lifts the cover, and the lasting text, which was kept beneath it, shows again.
    label->SetStatusBarTemporaryText("");
    EXPECT_EQ(dialog->GetStatusText(), "Ready");
}

}  // namespace
