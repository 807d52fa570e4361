#pragma once

#include "qor/dialogs/QORDlgDialog.h"

class QORColorChooser;
class QORColorEditor;

/// A dialog around a QORColorChooser, with or without an editor for the custom colours. With one, OK and Apply save the
/// palettes. The father hears of OK, Apply, Cancel and the window's close; the owner shows the panel and destroys it.
class QOR_VIS_API QORColorChooserPanel : public QORDlgDialog {
    QOR_DECLARE_CLASS(QORColorChooserPanel)

public:
    /// Any other value counts as EditorShown.
    enum EditorMode : int { WithoutEditor = 0, EditorShown = 1, EditorOnDemand = 2 };

    /// `mode` is an EditorMode.
    QORColorChooserPanel(QORDialog* parent, const QORString& name, QORDlgStyle style = 0, int mode = WithoutEditor);

    QOR_DECLARE_RESOURCE(QORColorChooserPanel, QORDlgDialog)

    /// The colour of the selected swatch, not that of the editor; 256 three times when none is selected.
    void GetSelectedColor(int* red, int* green, int* blue) const;
    /// See QORColorChooser::SetColor().
    void SetSelectedColor(int red, int green, int blue);

    // Callbacks of the buttons.
    void DoOk(QORCommand* sender, QORNotification* notification, void* data);
    void DoApply(QORCommand* sender, QORNotification* notification, void* data) { DoOk(sender, notification, data); }
    void DoCancel(QORCommand* sender, QORNotification* notification, void* data);
    void DefineColor(QORCommand* sender, QORNotification* notification, void* data);
    void ModifySelectedColor(QORCommand* sender, QORNotification* notification, void* data);

private:
    void BuildEditor(QORDialog& chooserFrame, QORDlgStyle style);
    void ShowEditor(bool shown);

    QORColorChooser* m_chooser;
    /// These four are null without an editor.
    QORColorEditor* m_editor = nullptr;
    QORDialog* m_editorFrame = nullptr;
    QORDialog* m_defineButton = nullptr;
    QORDialog* m_modifyButton = nullptr;
};
