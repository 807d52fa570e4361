/*
 * Shows the bits of a viewer's view mode as check and radio buttons and applies each click to the
 * viewer straight away. A click runs from CheckButtonCB through React, which changes the bits, and
 * then back through UpdatePanel, which sets the buttons from what the viewer now holds. The
 * widgets are built at the first show. Each show with a viewer also saves the current bits, so
 * that Cancel can restore them, while OK merely closes.
 */
#include "qor/panels/QORViewModePanel.h"

#include <algorithm>

#include "panels/viewer/WidgetState.h"
#include "qor/dialogs/QORDlgWidgets.h"
#include "qor/panels/QORVisuOptionsFrame.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/scene/QORSceneTypes.h"
#include "qor/system/QOREnvironment.h"
#include "qor/viewers/QORViewer.h"

QOR_IMPLEMENT_CLASS(QORViewModePanel, QORDlgDialog)

namespace {

constexpr QORDlgStyle kStyle = 0x40200 | QORDlgWithOK | QORDlgWithCancel;
constexpr QORDlgStyle kRadioGroupStyle = QORDlgFrameUntitled | QORDlgGridLayout;

constexpr int kEveryBit = QORViewMode::All | QORViewMode::EdgesFromFaces;
/// The bits that have a button.
constexpr int kPanelBits = kEveryBit & ~QORViewMode::HiddenLines;
// Variants of edge display, cleared when edges are switched on so that they start with none in
// force.
constexpr int kEdgeVariants = QORViewMode::HalfSmoothEdges | QORViewMode::NoSmoothEdges | QORViewMode::NoVertices;
// At most one of these should be set; plain shading is the state with none of them.
constexpr int kShadingVariants = QORViewMode::Material | QORViewMode::Polygons | QORViewMode::Transparent;

struct ButtonRow {
    const char* name;
    /// Of the small frame that holds it alone; null for none.
    const char* frame;
    // Zero for the plain button of a radio group. UpdatePanel skips such buttons in its loop and
    // derives their state from the rest of the group.
    int bit;
};

/// In the order of `Button`.
constexpr ButtonRow kButtons[] = {
    {"edgeBtn", "edgeFrame", QORViewMode::Edges},
    {"allEdgeBtn", nullptr, 0},
    {"halfLightedSmoothEdgeBtn", nullptr, QORViewMode::HalfSmoothEdges},
    {"withoutSmoothEdgeBtn", nullptr, QORViewMode::NoSmoothEdges},
    {"simpleShadingBtn", "simpleShadingFrame", QORViewMode::Shading},
    {"shadingBtn", "shadingFrame", 0},
    {"materialBtn", "materialFrame", QORViewMode::Material},
    {"polygonBtn", "polygonFrame", QORViewMode::Polygons},
    {"transparentBtn", "transparentFrame", QORViewMode::Transparent},
    {"hedgeBtn", "hedgeFrame", QORViewMode::HiddenEdges},
    {"outlineBtn", "outlineFrame", QORViewMode::Outline},
    {"isoparBtn", "isoparFrame", QORViewMode::Isoparametrics},
    {"hrdBtn", "hrdFrame", QORViewMode::HiddenRemoval},
    {"toonBtn", "toonFrame", QORViewMode::Toon},
    {"objectViewModeBtn", "objectViewModeFrame", QORViewMode::PerObject},
    {"lineOnLineBtn", "lineOnLineFrame", QORViewMode::LineOnLine},
    {"allPointBtn", nullptr, 0},
    {"withoutVertexBtn", nullptr, QORViewMode::NoVertices},
    {"ColoredEdgesFromFacesBtn", "ColoredEdgesFromFacesFrame", QORViewMode::EdgesFromFaces},
};

// Needs the environment variable, whatever its value, and every one of the listed extensions. With
// the variable unset the extensions are not even queried.
bool IsToonShadingOffered() {
    static constexpr const char* kExtensions[] = {"GL_NV_register_combiners", "GL_NV_vertex_program",
                                                  "GL_NV_texture_shader",     "GL_NV_register_combiners2",
                                                  "GL_NV_texture_rectangle",  "GL_EXT_texture_filter_anisotropic"};
    return QORGetEnv("QOR_NVidiaToonShading") && std::ranges::all_of(kExtensions, IsOpenGLExtensionPresent);
}

// Clearing comes first because the two sets may overlap. Clearing the three shading variants and
// then setting Polygons leaves Polygons alone, while the reverse order would wipe it out.
void ReplaceBits(QORViewer& viewer, int cleared, int set) {
    viewer.SetViewMode(cleared, 0);
    viewer.SetViewMode(set, 1);
}

}  // namespace

QORViewModePanel::QORViewModePanel(QORDialog* parent, QORViewer* viewer)
    : QORDlgDialog(parent, "ViewModePanel", kStyle), m_viewer(viewer) {}

QORViewer* QORViewModePanel::GetViewer() {
    return m_viewer.Get();
}

int QORViewModePanel::GetViewMode() {
    // Zero means that no word is imposed, so SetVisibility shows the viewer's own mode and leaves
    // it unchanged.
    return 0;
}

void QORViewModePanel::SetVisibility(unsigned long visibility) {
    if (visibility != QORDlgShown)
        return QORDlgDialog::SetVisibility(visibility);
    m_viewer = GetViewer();
    // With no viewer there is nothing to show or change, so a request to show the panel hides it
    // instead.
    if (!m_viewer)
        return QORDlgDialog::SetVisibility(QORDlgHidden);
    // The option frame doubles as the mark that the widgets exist, so a later show does not build
    // them again.
    if (!m_optionFrame)
        CreatePanel();

    // An imposed word also overwrites the one bit that has no button, so Cancel must then put that back too.
    const int imposedWord = GetViewMode();
    m_savedBits = imposedWord ? kEveryBit : kPanelBits;
    // Must be read before an imposed word is written, or Cancel would restore the imposed word
    // instead of the earlier state.
    m_savedWord = m_viewer->ViewMode(m_savedBits);
    if (imposedWord) {
        ReplaceBits(*m_viewer.Get(), kEveryBit, imposedWord);
        m_viewer->Draw();
    }
    UpdatePanel(imposedWord);
    QORDlgDialog::SetVisibility(QORDlgShown);
}

void QORViewModePanel::CreatePanel() {
    SetDefaultButton(0);
    AddAnalyseNotificationCB(this, GetDiaOKNotification(), &QORViewModePanel::OkCB);
    OnEach(this, {GetDiaCANCELNotification(), GetWindCloseNotification()}, &QORViewModePanel::CloseCB);
    BuildInterface();
}

void QORViewModePanel::BuildInterface() {
    auto* mainFrame = Add<QORDlgFrame>("mainFrame", QORDlgFramePlain);
    m_optionFrame = mainFrame->Add<QORDlgFrame>("optionFrame", QORDlgFramePlain | QORDlgGridLayout);
    m_optionFrame->SetDefaultOrientation(QORDlgTopToBottom);
    for (QORDlgFrame* frame : {mainFrame, m_optionFrame}) {
        frame->AttachToFourSides();
        frame->SetGridColumnResizable(0, true);
    }
    BuildEdgeBlock(AddBlock(0, "edgeOptionFrame"));
    BuildMeshBlock(AddBlock(1, "meshOptionFrame"));
    AddButton<QORDlgCheckButton>(AddBlock(2, "optionsOptionFrame"), 0, PerObject);
}

// Answers the inner frame of the block, since that is where the buttons are placed.
QORDlgFrame& QORViewModePanel::AddBlock(int row, const char* name) {
    auto* block = m_optionFrame->AddAt<QORVisuOptionsFrame>({row, 0}, name, "", QORVisuOptionsFrame::kNoIconColumn);
    block->GetOptionsFrame()->SetGridColumnResizable(0, true);
    return *block->GetOptionsFrame();
}

void QORViewModePanel::BuildEdgeBlock(QORDlgFrame& block) {
    int row = 0;
    AddButton<QORDlgCheckButton>(block, row++, Edges);
    AddRadioGroup(block, row++, "edgeRadioFrame", {AllEdges, HalfSmoothEdges, NoSmoothEdges});
    AddRadioGroup(block, row++, "pointRadioFrame", {AllPoints, NoVertices});
    for (const Button button : {EdgesFromFaces, Outline, LineOnLine})
        AddButton<QORDlgCheckButton>(block, row++, button);
    // This button may be left out. Its entry in m_buttons is then not filled in, which is why
    // UpdatePanel tests the pointer before using it.
    if (ORVELDR4())
        AddButton<QORDlgCheckButton>(block, row, Isoparametrics);
}

void QORViewModePanel::BuildMeshBlock(QORDlgFrame& block) {
    int row = 0;
    AddButton<QORDlgCheckButton>(block, row++, Shading);
    AddRadioGroup(block, row++, "shadingRadioFrame", {PlainShading, Material, Polygons, Transparent});
    for (const Button button : {HiddenEdges, HiddenRemoval})
        AddButton<QORDlgCheckButton>(block, row++, button);
    if (IsToonShadingOffered())
        AddButton<QORDlgCheckButton>(block, row, Toon);
}

template <class Widget>
void QORViewModePanel::AddButton(QORDialog& parent, int row, Button button) {
    const ButtonRow& description = kButtons[button];
    if (description.frame) {
        auto* frame = parent.AddAt<QORDlgFrame>({row, 0}, description.frame, QORDlgFramePlain);
        frame->SetFather(m_optionFrame);
        m_buttons[button] = frame->Add<Widget>(description.name);
    } else {
        m_buttons[button] = parent.AddAt<Widget>({row, 0}, description.name);
    }
    // The button's index travels as the callback data, so one callback serves them all and can
    // find the bit again in kButtons.
    OnAction(m_buttons[button], &QORViewModePanel::CheckButtonCB, button);
}

void QORViewModePanel::AddRadioGroup(QORDlgFrame& block, int row, const char* name,
                                     std::initializer_list<Button> buttons) {
    auto* group = block.AddAt<QORDlgFrame>({row, 0}, name, kRadioGroupStyle);
    int groupRow = 0;
    for (const Button button : buttons)
        AddButton<QORDlgRadioButton>(*group, groupRow++, button);
}

void QORViewModePanel::UpdatePanel(int word) {
    if (!m_viewer || !m_optionFrame)
        return;
    // Zero asks for the viewer's current bits; any other word is shown as given.
    if (!word)
        word = m_viewer->ViewMode(kPanelBits);

    if (QORDlgToggle* isoparametrics = m_buttons[Isoparametrics]) {
        qor::SetUsable(isoparametrics, QORGetIsoparGeneration());
        // Only the local word loses the bit, so the disabled button appears unchecked while the
        // viewer's mode stays as it is.
        if (!QORGetIsoparGeneration())
            word &= ~QORViewMode::Isoparametrics;
    }
    for (int button = 0; button < ButtonCount; ++button)
        if (m_buttons[button] && kButtons[button].bit)
            m_buttons[button]->SetChecked(word & kButtons[button].bit);

    // A group can be used only while its main bit is on. With Edges and NoSmoothEdges set, the
    // loop above checks NoSmoothEdges, AllEdges ends up unchecked, AllPoints is checked because
    // NoVertices is absent, and the shading group is disabled.
    UpdateRadioGroup(AllEdges, {HalfSmoothEdges, NoSmoothEdges}, word, word & QORViewMode::Edges);
    UpdateRadioGroup(AllPoints, {NoVertices}, word, word & QORViewMode::Edges);
    UpdateRadioGroup(PlainShading, {Material, Polygons, Transparent}, word, word & QORViewMode::Shading);
}

/// The plain radio button owns no bit: it stands for none of the others.
void QORViewModePanel::UpdateRadioGroup(Button plain, std::initializer_list<Button> others, int word, bool usable) {
    // The buttons of a group are used without a null test, so AddRadioGroup must have created
    // every one of them.
    m_buttons[plain]->SetChecked(
        std::ranges::none_of(others, [=](Button other) { return word & kButtons[other].bit; }));
    qor::SetUsable(m_buttons[plain], usable);
    for (const Button other : others)
        qor::SetUsable(m_buttons[other], usable);
}

void QORViewModePanel::CheckButtonCB(QORCommand*, QORNotification*, void* data) {
    if (!m_viewer)
        return;
    const int button = QORCommandData::ToInt(data);
    // An index outside the table skips React but still leads to a redraw and a refresh.
    if (button >= 0 && button < ButtonCount && !React(Button(button)))
        return;
    // With nothing to draw the model would vanish.
    if (!m_viewer->ViewMode(kPanelBits))
        m_viewer->SetViewMode(QORViewMode::Edges, 1);
    m_viewer->Draw();
    // Reads the viewer back, so the buttons also show side effects of the click, such as edges
    // coming back on or variants being cleared.
    UpdatePanel(0);
}

/// False for the first half of a switch between edge radio buttons: a refresh now would undo the second half.
bool QORViewModePanel::React(Button button) {
    QORViewer& viewer = *m_viewer.Get();
    const bool on = m_buttons[button] && m_buttons[button]->IsChecked();
    const int bit = kButtons[button].bit;
    switch (button) {
        // Switching edges on drops the variants, so plain edges with their points come first.
        // Switching them off clears just the one bit.
        case Edges: on ? ReplaceBits(viewer, kEdgeVariants, bit) : viewer.SetViewMode(bit, 0); return true;
        case AllEdges:
        case HalfSmoothEdges:
        // In a change from HalfSmoothEdges to NoSmoothEdges, the released button clears its bit
        // and answers false. The pressed one sets its bit and answers true, which triggers the
        // redraw and refresh.
        case NoSmoothEdges: viewer.SetViewMode(bit, on); return on;
        case PlainShading:
        case Material:
        case Polygons:
        case Transparent:
            // The pressed button does the whole change by clearing all variants and setting its
            // own bit, so the released one has nothing to write.
            if (on)
                ReplaceBits(viewer, kShadingVariants, bit);
            return true;
        // This button means the opposite of the bit: checked clears NoVertices, unchecked sets it.
        // Both halves of a switch with the other point button thus write the same result.
        case AllPoints: viewer.SetViewMode(QORViewMode::NoVertices, !on); return true;
        default: viewer.SetViewMode(bit, on); return true;
    }
}

// Puts back the mode saved by SetVisibility. Only bits within m_savedBits are touched, so changes
// made elsewhere to other bits survive.
void QORViewModePanel::UpdateViewer() {
    if (QORViewer* viewer = GetViewer()) {
        ReplaceBits(*viewer, m_savedBits, m_savedWord);
        viewer->Draw();
    }
}

void QORViewModePanel::Close() {
    QORDlgDialog::SetVisibility(QORDlgHidden);
    RequestDelayedDestruction();
}

void QORViewModePanel::OkCB(QORCommand*, QORNotification* notification, void*) {
    OkCBAction(notification);
}

void QORViewModePanel::CloseCB(QORCommand*, QORNotification* notification, void*) {
    CloseCBAction(notification);
}

// The clicks have already changed the viewer, so nothing is applied here. The father gets the
// notification after the panel is hidden, which works because the destruction is delayed.
void QORViewModePanel::OkCBAction(QORNotification* notification) {
    Close();
    SendNotification(GetFather(), notification);
}

// Restores the viewer first and then ends as OK does, with the father receiving the cancel or
// close notification. The qualified call stays with this class's own OkCBAction even if a derived
// class replaces it.
void QORViewModePanel::CloseCBAction(QORNotification* notification) {
    UpdateViewer();
    QORViewModePanel::OkCBAction(notification);
}
