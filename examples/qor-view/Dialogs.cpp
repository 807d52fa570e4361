/*
 * Keeps the table of library dialogs that the example offers, and opens them. Each table entry
 * points to a function that makes its window, either in the document or by way of the viewer's
 * toolbar. ViewerDialogs::Open calls that function when no usable window is at hand, remembers the
 * result in a weak pointer and shows it. The menu built by AddMenu leads to the same method.
 */
#include "Dialogs.h"

#include <algorithm>
#include <vector>

#include "qor/dialogs/QORDlgDialog.h"
#include "qor/dialogs/QORDlgMenu.h"
#include "qor/dialogs/QORDlgTabContainer.h"
#include "qor/input/QORPickPathList.h"
#include "qor/input/QORVizViewer.h"
#include "qor/panels/QORClusterWarningDlg.h"
#include "qor/panels/QORColorChooserPanel.h"
#include "qor/panels/QORColorEditorPanel.h"
#include "qor/panels/QORDrillPanel.h"
#include "qor/panels/QORMagnifierPanel.h"
#include "qor/panels/QORMultiThreadCullingBox.h"
#include "qor/panels/QORRotateVisuPanel.h"
#include "qor/panels/QORScalePlaneProperties.h"
#include "qor/panels/QORStereoEditPanel.h"
#include "qor/panels/QORTrianglesCountPanel.h"
#include "qor/panels/QORViewModePanel.h"
#include "qor/panels/QORVisColorEditorPanel.h"
#include "qor/viewers/QOR3DViewer.h"

namespace {

QORDlgWindow* MakeColorEditor(QORDlgDocument& document, QOR3DViewer&) {
    return document.Add<QORVisColorEditorPanel>("ColorEditor");
}

/// Only the colour editor opens this one.
QORDlgWindow* MakeFavoriteNameEditor(QORDlgDocument& document, QOR3DViewer& viewer) {
    // Takes the steps a user would: show the editor, choose its first tab, press the button. The
    // name editor is looked up last because the click is what opens it.
    QORDlgWindow* editor = MakeColorEditor(document, viewer);
    editor->SetVisibility(QORDlgShown);
    editor->Find<QORDlgTabContainer>("ColorEditorTabContainer")->UserSelect(0);
    editor->Find<QORDlgPushButton>("AddToFavorites")->UserClick();
    return editor->Find<QORDlgWindow>("ColorNameEditor");
}

/// The viewer keeps one such panel, which its toolbar button opens; going through the button keeps the two in step.
QORDlgWindow* OpenThroughButton(QOR3DViewer& viewer, const char* button, const char* panel) {
    // A button that is already checked is left alone. The panel is looked up after this in either
    // case, since checking the button is what brings it up.
    if (auto* toggle = viewer.Find<QORDlgCheckButton>(button); toggle && !toggle->IsChecked())
        toggle->SetChecked(true, true);
    return viewer.Find<QORDlgWindow>(panel);
}

QORDlgWindow* MakeLightPanel(QORDlgDocument&, QOR3DViewer& viewer) {
    return OpenThroughButton(viewer, "Light", "LightSourceSettings");
}

QORDlgWindow* MakeVisibilityPanel(QORDlgDocument&, QOR3DViewer& viewer) {
    return OpenThroughButton(viewer, "Visibility", "VisibilitySettings");
}

QORDlgWindow* MakeScalePlanePanel(QORDlgDocument& document, QOR3DViewer& viewer) {
    auto* panel = document.Add<QORScalePlaneProperties>(&viewer);
    // These callbacks come on top of those that Open adds to the same window. There the
    // destruction is only requested for later, so `panel` is still valid here when OK is pressed,
    // whichever callback runs first.
    document.OnEach(panel, {panel->GetDiaOKNotification(), panel->GetDiaAPPLYNotification()},
                    [panel] { panel->ActivateScalePlane(1); });
    document.AddAnalyseNotificationCB(panel, panel->GetDiaCANCELNotification(),
                                      [panel] { panel->ActivateScalePlane(0); });
    return panel;
}

QORDlgWindow* MakeViewModePanel(QORDlgDocument& document, QOR3DViewer& viewer) {
    return document.Add<QORViewModePanel>(&viewer);
}

QORDlgWindow* MakeStereoPanel(QORDlgDocument& document, QOR3DViewer& viewer) {
    return document.Add<QORStereoEditPanel>(&viewer, "Stereo");
}

QORDlgWindow* MakeCullingBox(QORDlgDocument& document, QOR3DViewer& viewer) {
    auto* box = document.Add<QORMultiThreadCullingBox>(&viewer);
    box->Build();
    return box;
}

QORDlgWindow* MakeClusterWarning(QORDlgDocument& document, QOR3DViewer&) {
    return document.Add<QORClusterWarningDlg>(QORClusterWarningDlg::ClusterRequired);
}

// The mode is a template argument because `make` is a plain function pointer and cannot carry a
// value; each mode gives a function of its own with the right signature.
template <QORColorChooserPanel::EditorMode Mode>
QORDlgWindow* MakeColorChooser(QORDlgDocument& document, QOR3DViewer&) {
    auto* panel = document.Add<QORColorChooserPanel>("ColorChooser", 0, Mode);
    panel->SetSelectedColor(255, 0, 0);
    return panel;
}

QORDlgWindow* MakeHSLEditor(QORDlgDocument& document, QOR3DViewer&) {
    auto* panel = document.Add<QORColorEditorPanel>("HSLEditor");
    panel->SetSelectedColor(60, 140, 200);
    return panel;
}

QORDlgWindow* MakeMagnifier(QORDlgDocument& document, QOR3DViewer& viewer) {
    auto* panel = document.Add<QORMagnifierPanel>(&viewer, "Magnifier");
    // The magnifier draws in a viewer of its own, which takes over the main viewer's setting once,
    // at this moment.
    panel->GetViewer()->SetAntiAliasingMode(viewer.GetAntiAliasingMode());
    return panel;
}

QORDlgWindow* MakeRotationBenchmark(QORDlgDocument& document, QOR3DViewer& viewer) {
    return document.Add<QORRotateVisuPanel>(&viewer, "RotationBenchmark");
}

/// The drill opens this one by itself; here it shows what lies in the middle of the viewer.
QORDlgWindow* MakeDrillPanel(QORDlgDocument& document, QOR3DViewer& viewer) {
    auto* panel = document.Add<QORDrillPanel>(&viewer, "Drill");
    float width = 0, height = 0;
    viewer.GetGraphicSize(&width, &height);
    constexpr float kPickSide = 1;  // pixels
    QORPickPathList picked;
    // Half the size in each direction is the middle: a viewer of 800 by 600 is picked at 400, 300.
    viewer.GetVizViewer()->Pick(QORPickAll, width / 2, height / 2, kPickSide, kPickSide, picked);
    // Nothing may lie in the middle, and then the panel opens without a view to show. Of several
    // hits only the first is used.
    if (!picked.IsEmpty())
        panel->UpdateDrillView(*picked.begin());
    return panel;
}

QORDlgWindow* MakeTriangleStatistics(QORDlgDocument& document, QOR3DViewer& viewer) {
    auto* panel = document.Add<QORTrianglesCountPanel>(&viewer, "TriangleStatistics");
    // Counted when the dialog is made; showing an open one again through Open does not repeat it.
    panel->ComputeTrianglesCount();
    return panel;
}

}  // namespace

std::span<const Dialog> Dialog::All() {
    // Built at the first call and not changed afterwards. The entries must keep their addresses,
    // because m_open uses them as keys and the menu's actions hold references to them.
    static const std::vector<Dialog> dialogs = {
        {"view-mode", "View Mode", MakeViewModePanel},
        {"lights", "Light Sources", MakeLightPanel, true},
        {"clipping", "Clipping and Fog", MakeVisibilityPanel, true},
        {"scale-plane", "Scale Plane", MakeScalePlanePanel},
        {"stereo", "Stereo", MakeStereoPanel},
        {"culling", "Multi-Thread Culling", MakeCullingBox},
        {"magnifier", "Magnifier", MakeMagnifier},
        {"rotation-benchmark", "Rotation Benchmark", MakeRotationBenchmark},
        {"triangles", "Triangle Statistics", MakeTriangleStatistics},
        {"drill", "Drill", MakeDrillPanel},
        {"cluster-warning", "Cluster Warning", MakeClusterWarning},
        {"color-editor", "Color Editor", MakeColorEditor},
        {"favorite-name", "Favorite Color Name", MakeFavoriteNameEditor},
        {"color-chooser", "Color Palette", MakeColorChooser<QORColorChooserPanel::WithoutEditor>},
        {"color-chooser-editor", "Color Palette with Editor", MakeColorChooser<QORColorChooserPanel::EditorShown>},
        {"color-chooser-on-demand", "Color Palette, Editor on Demand",
         MakeColorChooser<QORColorChooserPanel::EditorOnDemand>},
        {"hsl-editor", "HSL Color Editor", MakeHSLEditor},
    };
    return dialogs;
}

const Dialog* Dialog::Find(std::string_view name) {
    // The projected name is compared with a string_view, so the text counts and not the pointer.
    // Each call of All gives a span over the same vector, which is why the iterator can be
    // compared with the end of another span, and why the pointer returned stays valid.
    const auto found = std::ranges::find(All(), name, &Dialog::name);
    return found == All().end() ? nullptr : &*found;
}

QORDlgWindow& ViewerDialogs::Open(const Dialog& dialog) {
    // The first request for a dialog creates an empty entry here. The reference stays valid even
    // if the map grows meanwhile, as an unordered_map does not move its elements.
    QORWeak<QORDlgWindow>& open = m_open[&dialog];
    // A window whose destruction has been requested may still exist, so the weak pointer alone is
    // not enough: such a window is passed over and a new one takes its place in the map.
    if (open && !open->IsDoomed()) {
        open->SetVisibility(QORDlgShown);
        return *open.Get();
    }
    QORDlgWindow* window = dialog.make(m_document, m_viewer);
    open = window;
    // The destruction is delayed because the request is made while the window's own notification
    // is being handled; deleting it on the spot would take it away from under its caller. The
    // light and visibility panels are left out, since the viewer owns them.
    if (!dialog.ownedByViewer)
        m_document.OnEach(window,
                          {QORDlgDialog::GetDiaOKNotification(), QORDlgDialog::GetDiaCANCELNotification(),
                           QORDlgWindow::GetWindCloseNotification()},
                          [window] { window->RequestDelayedDestruction(); });
    window->SetVisibility(QORDlgShown);
    return *window;
}

void ViewerDialogs::AddMenu() {
    auto* menu = m_document.Add<QORDlgMenu>("Dialogs");
    for (const Dialog& dialog : Dialog::All()) {
        auto* item = menu->Add<QORDlgPushItem>(dialog.name);
        item->SetTitle(dialog.title);
        // `dialog` refers to the entry in the static table, not to a copy that ends with the loop.
        // `this` is kept as well, so this object must live as long as the menu can be used.
        m_document.OnAction(item, [this, &dialog] { Open(dialog); });
    }
}
