/*
 * Wraps a QORColorEditor in a dialog with OK, Apply and Cancel. Colours are set and read through
 * the editor, which keeps them; the panel passes the button notifications to its father and has
 * ModifyColor called when the editor reports a change.
 */
#include "qor/panels/QORColorEditorPanel.h"

#include "panels/colour/common/Styles.h"
#include "qor/panels/QORColorEditor.h"

QOR_IMPLEMENT_CLASS(QORColorEditorPanel, QORDlgDialog)

QORColorEditorPanel::QORColorEditorPanel(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORDlgDialog(parent, name, style | qor::kColorDialogStyle | QORDlgWithApply),
      m_editor(Add<QORColorEditor>(name, style | QORDlgFramePlain)) {
    constexpr int kMidGrey = 128;
    // Gives the editor its first colour before the panel subscribes to changes, so ModifyColor
    // isn't called for this initial grey.
    SetSelectedColor(kMidGrey, kMidGrey, kMidGrey);
    OnEach(this, {GetDiaOKNotification(), GetDiaAPPLYNotification(), GetDiaCANCELNotification()},
           &QORColorEditorPanel::DoOk);
    AddAnalyseNotificationCB(m_editor.Get(), GetColMODIFYNotification(), &QORColorEditorPanel::ModifyColor);
}

QORColorEditorPanel::QORColorEditorPanel(const QORColorEditorPanel& other) = default;
QORColorEditorPanel& QORColorEditorPanel::operator=(const QORColorEditorPanel& other) = default;
QORColorEditorPanel::~QORColorEditorPanel() = default;

void QORColorEditorPanel::SetSelectedColor(int red, int green, int blue) {
    if (m_editor)
        m_editor->SetSelectedColor(red, green, blue);
}

// Integer values use the editor's steps: up to 255 for RGB, 239 for hue and 240 for saturation and
// luminance. Without an editor the outputs keep their old contents, so callers should initialise
// them.
void QORColorEditorPanel::GetSelectedColor(int* red, int* green, int* blue, int* hue, int* saturation,
                                           int* luminance) const {
    if (m_editor)
        m_editor->GetIntPreviewColor(red, green, blue, hue, saturation, luminance);
}

void QORColorEditorPanel::GetSelectedColor(float* red, float* green, float* blue, float* hue, float* saturation,
                                           float* luminance) const {
    if (m_editor)
        m_editor->GetFloatPreviewColor(red, green, blue, hue, saturation, luminance);
}

const char* QORColorEditorPanel::GetColMODIFYNotification() const {
    return m_editor ? QORColorEditor::GetColMODIFYNotification() : nullptr;
}

// Serves OK, Apply and Cancel alike; the unchanged notification tells the father which one it was.
void QORColorEditorPanel::DoOk(QORCommand*, QORNotification* notification, void*) {
    SendNotification(GetFather(), notification);
}
