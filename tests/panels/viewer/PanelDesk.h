/*
 * Provides the desk on which the viewer panel tests run: a viewer with a white ball, a document
 * that owns the panels, and helpers that act on a panel's widgets by name. Open makes a panel and
 * remembers it, and the other helpers search in the one opened last. User actions go through Did,
 * which reports a refusal and then settles pending events, so a test can look at the result at
 * once. Panel endings that reach the document are gathered as text in heard.
 */
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "qor/contract/QORI3DMultiViewpointViewer.h"
#include "qor/dialogs/QORDlgWidgets.h"
#include "qor/scene/QOROwnedRep.h"
#include "qor/scene/QORSurfacicRep.h"
#include "qor/viewers/QORLightSourceRepository.h"
#include "qor/viewers/QORViewConfig.h"
#include "tests/support/Environment.h"
#include "tests/support/Shapes.h"
#include "tests/support/library/Desk.h"

namespace qor::test {

/// The light settings are cached, so they are read again once a test's own repositories have gone.
struct FreshLights {
    // PanelDesk names this as its first base, so it is destroyed last, after the desk and the
    // test's settings. In another order the lights would be reread from settings about to go.
    ~FreshLights() { QORInitializeLightSourceRepository(0); }
};

/// Gives the viewer two cells, side by side, with those cameras.
inline void SplitInTwo(QORViewer& viewer, QOR3DViewpoint* left, QOR3DViewpoint* right) {
    const auto layout = Query<QORI3DMultiViewpointViewer>(viewer);
    QORViewConfig* config = layout->GetViewConfig();
    config->SetRowAndCol(1, 2);
    // The configuration is set before any camera is added, as each camera is then placed in one of
    // its cells.
    layout->SetViewConfig(config);
    int cell = 0;
    // The list of cells is read from index 1: the left camera gets entry 1 and the right one entry
    // 2.
    for (QOR3DViewpoint* camera : {left, right})
        layout->AddViewpointToConfig(camera, static_cast<QORViewConfig*>(config->GetConfigList()[++cell]),
                                     QORViewerForeground, "");
}

/// A desk whose viewer shows a white ball of radius 4 at the origin, with one panel open at a time.
template <class Viewer = QOR3DViewer>
class PanelDesk : FreshLights, FreshSettings, public Desk<Viewer> {
public:
    explicit PanelDesk(unsigned long viewerStyle = 0) : Desk<Viewer>(viewerStyle) {
        this->viewer.AddRep(ball.get());
        this->viewer.Draw();
        const std::pair<QORNotification*, const char*> endings[] = {
            {QORDlgDialog::GetDiaOKNotification(), "OK"},
            {QORDlgDialog::GetDiaCANCELNotification(), "Cancel"},
            {QORDlgWindow::GetWindCloseNotification(), "Close"}};
        // No sender is given, so an ending counts whichever window it comes from. The callback
        // copies the pointer to the text because the table is gone once the constructor returns.
        for (const auto& [kind, name] : endings)
            this->document->AddAnalyseNotificationCB(nullptr, kind, [this, name = name] { heard += name; });
    }

    /// Makes a panel for the viewer, under the document, and shows it.
    template <class Panel, class... Arguments>
    Panel& Open(Arguments&&... arguments) {
        auto* opened = this->document->template Add<Panel>(&this->viewer, std::forward<Arguments>(arguments)...);
        opened->SetVisibility(QORDlgShown);
        // An earlier panel is not destroyed here; it merely stops being the one that is searched.
        panel = opened;
        Settle();
        return *opened;
    }

    template <class Widget = QORDialog>
    Widget& Get(const char* name) const {
        // An ended panel leaves the weak reference empty and is treated like a missing widget: the
        // exception fails the test and names what was sought.
        Widget* widget = panel ? panel->template Find<Widget>(name) : nullptr;
        return widget ? *widget : throw std::runtime_error(std::string("The panel has no ") + name);
    }

    void Click(const char* button) { Did(Get<QORDlgToggle>(button).UserClick(), button); }
    void Enter(const char* editor, const char* text) { Did(Get<QORDlgEditor>(editor).UserEnter(text), editor); }
    void TypeAndLeave(const char* editor, const char* text) {
        // Leaves the text without pressing Enter, so the loss of focus has to commit it. Focus is
        // not touched if typing was refused.
        Did(Get<QORDlgEditor>(editor).UserType(text) && Get<QORDlgEditor>(editor).UserFocus(false), editor);
    }
    void PressOK() { Did(panel->UserOK(), "OK"); }
    void PressApply() { Did(panel->UserApply(), "Apply"); }
    void PressCancel() { Did(panel->UserCancel(), "Cancel"); }
    void CloseWindow() { Did(panel->UserClose(), "Close"); }

    bool IsChecked(const char* button) const { return Get<QORDlgToggle>(button).IsChecked(); }
    bool IsUsable(const char* widget) const { return Get(widget).AcceptsInput(); }
    std::string TextOf(const char* editor) const { return Get<QORDlgEditor>(editor).GetText().Str(); }

    const QOROwnedRep<QORSurfacicRep> ball{NewBall(kWhite, 4)};
    QORWeak<QORDlgDialog> panel;
    /// The endings that have reached the document.
    std::string heard;

private:
    static void Did(bool accepted, const char* name) {
        EXPECT_TRUE(accepted) << name << " refuses input";
        // Runs even after a refusal, which is a non-fatal failure.
        Settle();
    }
};

}  // namespace qor::test
