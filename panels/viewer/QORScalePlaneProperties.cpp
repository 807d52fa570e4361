/*
 * Lets the user edit the scale, size and line spacing of a viewer's scale plane. The values live
 * in static members, so they outlast a dialog and are shared between instances. A table ties each
 * editor to its static: showing the dialog copies statics to editors, and activating the plane
 * copies editors back and passes the values to the viewer.
 */
#include "qor/panels/QORScalePlaneProperties.h"

#include <cstdlib>

#include "qor/dialogs/QORDlgWidgets.h"
#include "qor/system/QOREnvironment.h"
#include "qor/viewers/QORViewer.h"

QOR_IMPLEMENT_CLASS(QORScalePlaneProperties, QORDlgDialog)

namespace {

constexpr float kDefaultScale = 1;
constexpr float kDefaultWidth = 200;
constexpr float kDefaultHeight = 100;
constexpr float kDefaultLineSpacing = 10;
constexpr float kLinesPerScreen = 10;

struct Row {
    const char* label;
    const char* editor;
    int characters;
    float* value;
};

constexpr Row kRows[] = {
    {"ScaleLabel", "ScaleEdit", 4, &QORScalePlaneProperties::_Scale},
    {"WidthLabel", "WidthEdit", 8, &QORScalePlaneProperties::_WidthMM},
    {"LineWidthLabel", "LineWidthEdit", 8, &QORScalePlaneProperties::_LineWidthMM},
    {"HeightLabel", "HeightEdit", 8, &QORScalePlaneProperties::_HeightMM},
    {"LineHeightLabel", "LineHeightEdit", 8, &QORScalePlaneProperties::_LineHeightMM},
};

// Leaves both values alone when the variable is not set. Otherwise the spacing follows the size:
// "400" gives a size of 400 and a spacing of 40. Text that is not a number reads as 0.
void ReadScreenSize(const char* variable, float& size, float& lineSpacing) {
    if (const char* text = QORGetEnv(variable)) {
        size = float(std::atof(text));
        lineSpacing = size / kLinesPerScreen;
    }
}

}  // namespace

int QORScalePlaneProperties::_ShowPlane = 1;
float QORScalePlaneProperties::_Scale = kDefaultScale;
float QORScalePlaneProperties::_WidthMM = kDefaultWidth;
float QORScalePlaneProperties::_LineWidthMM = kDefaultLineSpacing;
float QORScalePlaneProperties::_HeightMM = kDefaultHeight;
float QORScalePlaneProperties::_LineHeightMM = kDefaultLineSpacing;
// Set once the environment has been read, so that a later Update cannot overwrite what the user
// typed.
int QORScalePlaneProperties::_Initialized = 0;

QORScalePlaneProperties::QORScalePlaneProperties(QORDialog* parent, QORViewer* viewer)
    : QORDlgDialog(parent, "ScalePlaneProperties", QORDlgWithOK | QORDlgWithApply | QORDlgWithCancel),
      m_viewer(viewer) {
    SetDefaultButton(QORDlgWithOK);
    auto* frame = Add<QORDlgFrame>("mainFrame", QORDlgFramePlain | QORDlgGridLayout);
    frame->AttachToFourSides();
    frame->SetGridColumnResizable(1, true);

    // Label and editor share a row, because line moves on only in the editor's call. After the
    // five rows it is 5, which puts the check button below them.
    int line = 0;
    for (const Row& row : kRows) {
        frame->AddAt<QORDlgLabel>({line, 0}, row.label);
        auto* editor = frame->AddAt<QORDlgEditor>({line++, 1, 3}, row.editor, QORDlgEditorQuantity);
        editor->SetVisibleTextWidth(row.characters);
        m_fields.push_back({editor, row.value});
    }
    m_showButton = frame->AddAt<QORDlgCheckButton>({line, 0}, "ShowPlane");
    m_showButton->SetChecked(_ShowPlane);
    OnAction(m_showButton, &QORScalePlaneProperties::ShowPlaneCB);
}

void QORScalePlaneProperties::SetVisibility(unsigned long visibility) {
    if (visibility == QORDlgShown)
        Update();
    QORDlgDialog::SetVisibility(visibility);
}

void QORScalePlaneProperties::Update() {
    if (!_Initialized) {
        ReadScreenSize("QORWidthMMOfScreen", _WidthMM, _LineWidthMM);
        ReadScreenSize("QORHeightMMOfScreen", _HeightMM, _LineHeightMM);
        _Initialized = 1;
    }
    for (const Field& field : m_fields)
        field.editor->SetValue(*field.value, true);
    // From here on the editors can be read back; before this they hold nothing that belongs in the
    // statics.
    m_filled = true;
}

void QORScalePlaneProperties::ActivateScalePlane(unsigned int on) {
    if (!m_viewer)
        return;
    // Any value but 1 switches the plane off. The statics and editors keep their values for the
    // next activation.
    if (on != 1)
        return m_viewer->ActivateScalePlane(0, kDefaultScale, kDefaultWidth, kDefaultHeight, 1, kDefaultLineSpacing,
                                            kDefaultLineSpacing);
    if (!m_filled)
        Update();
    // The statics take the typed values before the scale is tested, so a scale of 0 or less is
    // stored but never reaches the viewer.
    for (const Field& field : m_fields)
        *field.value = field.editor->GetFloatValue();
    if (_Scale > 0)
        m_viewer->ActivateScalePlane(1, _Scale, _WidthMM, _HeightMM, _ShowPlane, _LineWidthMM, _LineHeightMM);
}

unsigned int QORScalePlaneProperties::GetScalePlaneActivatedFlag() const {
    return m_viewer ? m_viewer->IsScalePlaneActivated() : 0;
}

void QORScalePlaneProperties::ShowPlaneCB(QORCommand*, QORNotification*, void*) {
    // Must be stored first, since ActivateScalePlane passes _ShowPlane on. The click also applies
    // whatever the editors hold.
    _ShowPlane = m_showButton->IsChecked();
    ActivateScalePlane(1);
}
