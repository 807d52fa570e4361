/*
 * Puts a range of viewer panels through the same life: made, used, ended by a button, and left
 * behind by a viewer that dies first. A table pairs a maker for each panel class with the way it
 * ends, and a walk over the widget tree lets the tests treat panels they know nothing else about.
 * The last test opens two panels through the navigation viewer's own buttons instead.
 */
#include <functional>
#include <type_traits>

#include "qor/panels/QORLightSourcePanel.h"
#include "qor/panels/QORMultiThreadCullingBox.h"
#include "qor/panels/QORRotateVisuPanel.h"
#include "qor/panels/QORScalePlaneProperties.h"
#include "qor/panels/QORStereoEditPanel.h"
#include "qor/panels/QORTrianglesCountPanel.h"
#include "qor/panels/QORViewModePanel.h"
#include "qor/panels/QORVisibilityPanel.h"
#include "qor/viewers/QORNavigation3DViewer.h"
#include "tests/panels/viewer/PanelDesk.h"

namespace qor::test {
namespace {

using Maker = QORDlgDialog* (*)(QORDialog*, QOR3DViewer*);

// Makes a panel of any listed class through one signature, so that the makers fit in a table.
// Differences between the classes are settled at compile time.
template <class Panel>
QORDlgDialog* Make(QORDialog* parent, QOR3DViewer* viewer) {
    Panel* panel = nullptr;
    // Classes that can do without a name are made without one; the others get a fixed name.
    if constexpr (std::is_constructible_v<Panel, QORDialog*, QOR3DViewer*>)
        panel = new Panel(parent, viewer);
    else
        panel = new Panel(parent, viewer, "Panel");
    // Some classes create their widgets in a separate Build, which has to come before the panel is
    // shown.
    if constexpr (requires { panel->Build(); })
        panel->Build();
    panel->SetVisibility(QORDlgShown);
    Settle();
    return panel;
}

// One panel class and the effect to expect from its OK and Cancel buttons.
struct PanelRow {
    Maker make;
    /// Whether a button tells the father, who ends it; the others end themselves.
    bool tellsFather;
};

constexpr PanelRow kPanels[] = {
    {Make<QORLightSourcePanel>, true}, {Make<QORVisibilityPanel>, true},
    {Make<QORViewModePanel>, true},    {Make<QORScalePlaneProperties>, true},
    {Make<QORStereoEditPanel>, true},  {Make<QORMultiThreadCullingBox>, true},
    {Make<QORRotateVisuPanel>, false}, {Make<QORTrianglesCountPanel>, false},
};

// Visits a widget before its children. A viewer is visited too, but what lies inside it is left
// out.
void ForEachWidget(QORDialog& widget, const std::function<void(QORDialog&)>& visit) {
    visit(widget);
    if (!QORKindCast<QORViewer>(&widget))
        for (QORDialog* child : widget.GetChildren())
            ForEachWidget(*child, visit);
}

// Gives toggles, editors and sliders one plausible input and leaves other widgets alone. The
// return values are ignored, since a control may rightly refuse input when there is no viewer.
void UseControl(QORDialog& widget) {
    if (auto* toggle = QORKindCast<QORDlgToggle>(&widget))
        toggle->UserClick();
    else if (auto* editor = QORKindCast<QORDlgEditor>(&widget))
        editor->UserEnter("1");
    else if (auto* slider = QORKindCast<QORDlgSlider>(&widget))
        slider->UserSetValue(0.5f);
}

TEST(ViewerPanels, EveryWindowLabelAndButtonHasAText) {
    // Set before any panel is made and kept until the test ends.
    const ScopedEnv isoparametrics("QOR_ISOPARAMETRICS", "1");
    PanelDesk desk;
    for (const auto& [make, tellsFather] : kPanels)
        ForEachWidget(*make(desk.document.Get(), &desk.viewer), [](QORDialog& widget) {
            const bool needsText = QORKindCast<QORDlgWindow>(&widget) || QORKindCast<QORDlgLabel>(&widget) ||
                                   QORKindCast<QORDlgToggle>(&widget);
            EXPECT_TRUE(!needsText || widget.FindTitle()) << widget.GetName().Str();
        });
}

TEST(ViewerPanels, CanBeUsedAndEndedWhenTheViewerIsGoneOrNeverWas) {
    PanelDesk desk;
    for (const auto& [make, tellsFather] : kPanels)
        for (const bool hadViewer : {true, false})
            for (const QORDlgStyle button : {QORDlgWithOK, QORDlgWithCancel}) {
                auto* viewer = hadViewer ? desk.document->Add<QOR3DViewer>("Brief", QORDlgFramePlain, 20, 20) : nullptr;
                // Held weakly because some panels destroy themselves on a button, and the test
                // must notice that.
                const QORWeak panel(make(desk.document.Get(), viewer));
                // Read while the panel lives, as the messages below may be needed after its end.
                const std::string kind = panel->IsA();
                // The viewer goes before the controls are used, so each control acts on a panel
                // whose viewer has died or was never given.
                QORCommandDeletion(viewer);
                Settle();
                ForEachWidget(*panel.Get(), UseControl);

                // A dying viewer can already have made its panel ask to be closed; what counts
                // here is the button alone.
                desk.heard.clear();
                // False if the panel does not accept that button. The comparisons then expect no
                // ending, so panels without an OK or Cancel need no case of their own.
                const bool pressed = panel->UserPress(button);
                Settle();
                if (tellsFather)
                    EXPECT_EQ(!desk.heard.empty(), pressed) << kind;
                else
                    EXPECT_EQ(!panel, pressed) << kind;
                // Panels that tell the father are still alive here, and the test ends them in the
                // father's place.
                QORCommandDeletion(panel.Get());
                Settle();
            }
}

TEST(ViewerPanels, TheClippingPanelAsksToBeClosedWhenItsViewerDies) {
    PanelDesk desk;
    auto* viewer = desk.document->Add<QOR3DViewer>("Brief", QORDlgFramePlain, 20, 20);
    Make<QORVisibilityPanel>(desk.document.Get(), viewer);
    viewer->DestroyNow();
    // Nothing is settled in between, so the request must arrive while the viewer is being
    // destroyed.
    EXPECT_EQ(desk.heard, "Close");
}

TEST(ViewerPanels, TheNavigationViewersButtonsOpenThemAndOnlyCancelUndoes) {
    PanelDesk<QORNavigation3DViewer> desk(QORViewerNavigationFrames);
    const struct {
        const char* button;
        const char* panel;
        const char* control;
    } panels[] = {{"Light", "LightSourceSettings", "noSL"}, {"Visibility", "VisibilitySettings", "Fog"}};

    for (const auto& names : panels) {
        SCOPED_TRACE(names.button);
        auto& button = *desk.viewer.Find<QORDlgCheckButton>(names.button);
        // Clicks the button and looks the window up again by name. If that click closed the panel,
        // nothing is found and desk.panel becomes empty.
        const auto open = [&] {
            button.UserClick();
            desk.panel = QORKindCast<QORDlgDialog>(QORDlgWindow::FindWindow(names.panel));
        };
        const Picture before = desk.Look();
        // Cancel comes first: it must bring the picture back to the one in before, which then
        // still serves for the OK round.
        for (const bool keep : {false, true}) {
            open();
            desk.Click(names.control);
            keep ? desk.PressOK() : desk.PressCancel();
            EXPECT_EQ(desk.Look().CountDifferences(before) > 0, keep);
            EXPECT_FALSE(desk.panel || button.IsChecked());
        }
        // The first click opens the panel and the second closes it.
        open();
        open();
        EXPECT_FALSE(desk.panel) << "the button closes it too";
        // This one is still open when the viewer dies.
        open();
    }
}

}  // namespace
}  // namespace qor::test
