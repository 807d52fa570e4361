/*
 * Lays out a colour dialog with a chooser on the left and, unless the mode is WithoutEditor, a
 * define button below it and an editor column to its right. The chooser holds the colour that
 * GetSelectedColor reports; a colour mixed in the editor is copied there by ModifySelectedColor.
 * With the editor built, the OK, Apply, Cancel and window-close notifications are passed on to the
 * father.
 */
#include "qor/panels/QORColorChooserPanel.h"

#include "panels/colour/common/Styles.h"
#include "qor/dialogs/QORDlgButtons.h"
#include "qor/panels/QORColorChooser.h"
#include "qor/panels/QORColorEditor.h"

QOR_IMPLEMENT_CLASS(QORColorChooserPanel, QORDlgDialog)

namespace {

/// Puts `child` on a horizontal line of its parent, as wide as the parent.
void PlaceAcross(QORDialog* child, int line) {
    QORDialog& parent = *child->GetParent();
    parent.SetHorizontalAttachment(line, QORDlgLeading, {child});
    parent.SetVerticalAttachment(0, QORDlgLeading, {child});
    parent.SetVerticalAttachment(1, QORDlgTrailing, {child});
}

/// Adds a frame at the top of `panel`, to the right of that vertical line.
QORDialog* AddColumn(QORDialog& panel, const char* name, int line) {
    auto* frame = panel.Add<QORDlgFrame>(name, QORDlgFramePlain);
    panel.SetHorizontalAttachment(0, QORDlgLeading, {frame});
    panel.SetVerticalAttachment(line, QORDlgLeading, {frame});
    return frame;
}

}  // namespace

QORColorChooserPanel::QORColorChooserPanel(QORDialog* parent, const QORString& name, QORDlgStyle style, int mode)
    : QORDlgDialog(parent, name, style | qor::kColorDialogStyle | QORDlgWithApply) {
    QORDialog* chooserFrame = AddColumn(*this, "FrameChooser", 0);
    m_chooser = chooserFrame->Add<QORColorChooser>("ColorChooser", style | QORDlgFramePlain);
    PlaceAcross(m_chooser, 0);
    if (mode == WithoutEditor)
        return;

    BuildEditor(*chooserFrame, style);
    // EditorOnDemand starts with the editor hidden and the define button enabled; other modes that
    // get this far show the editor at once. BuildEditor has to run first, because ShowEditor uses
    // the button and the frame without a null check.
    ShowEditor(mode != EditorOnDemand);
    OnAction(m_defineButton, &QORColorChooserPanel::DefineColor);
    OnAction(m_modifyButton, &QORColorChooserPanel::ModifySelectedColor);
    OnEach(this, {GetDiaOKNotification(), GetDiaAPPLYNotification()}, &QORColorChooserPanel::DoOk);
    OnEach(this, {GetDiaCANCELNotification(), GetWindCloseNotification()}, &QORColorChooserPanel::DoCancel);
}

void QORColorChooserPanel::BuildEditor(QORDialog& chooserFrame, QORDlgStyle style) {
    m_defineButton = chooserFrame.Add<QORDlgPushButton>("DefineColors");
    PlaceAcross(m_defineButton, 2);

    m_editorFrame = AddColumn(*this, "feditor", 2);
    m_editor = m_editorFrame->Add<QORColorEditor>(GetName(), style | QORDlgFramePlain);
    m_modifyButton = m_editorFrame->Add<QORDlgPushButton>("ModifyCurrentColor");
    PlaceAcross(m_editor, 0);
    PlaceAcross(m_modifyButton, 1);
    m_chooser->SetAssociatedColorEditor(m_editor);
}

// The button is enabled exactly when the editor is hidden, so it can't be pressed again once
// DefineColor has opened the editor.
void QORColorChooserPanel::ShowEditor(bool shown) {
    m_defineButton->SetSensitivity(shown ? QORDlgDisabled : QORDlgEnabled);
    for (QORDialog* widget : {m_editorFrame, m_modifyButton})
        widget->SetVisibility(shown ? QORDlgShown : QORDlgHidden);
}

void QORColorChooserPanel::GetSelectedColor(int* red, int* green, int* blue) const {
    m_chooser->GetSelectedColor(red, green, blue);
}

void QORColorChooserPanel::SetSelectedColor(int red, int green, int blue) {
    m_chooser->SetColor(red, green, blue);
}

// Saves the custom colour before telling the father, so that a father that reacts at once finds it
// stored. The notification goes on unchanged, which lets the father tell OK from Apply.
void QORColorChooserPanel::DoOk(QORCommand*, QORNotification* notification, void*) {
    m_chooser->SaveCustomColor();
    SendNotification(GetFather(), notification);
}

void QORColorChooserPanel::DoCancel(QORCommand*, QORNotification* notification, void*) {
    SendNotification(GetFather(), notification);
}

void QORColorChooserPanel::DefineColor(QORCommand*, QORNotification*, void*) {
    if (!m_editor)
        return;
    ShowEditor(true);
    m_chooser->HighlightSelectedColor();
}

void QORColorChooserPanel::ModifySelectedColor(QORCommand*, QORNotification*, void*) {
    if (!m_editor)
        return;
    int red, green, blue, hue, saturation, luminance;
    // GetIntPreviewColor writes nothing if one of its pointers is null, so hue, saturation and
    // luminance must be passed although they aren't used here.
    m_editor->GetIntPreviewColor(&red, &green, &blue, &hue, &saturation, &luminance);
    m_chooser->SetSelectedColor(red, green, blue);
}
