#pragma once

#include "qor/dialogs/QORDlgDialog.h"

class QORColorEditor;

/// A dialog around a QORColorEditor, which starts mid grey. It passes OK, Apply, Cancel and each change of the colour
/// on to its father; its owner shows it and destroys it. A copy shares the editor of the original while that lives.
class QOR_VIS_API QORColorEditorPanel : public QORDlgDialog {
    QOR_DECLARE_CLASS(QORColorEditorPanel)

public:
    QORColorEditorPanel(QORDialog* parent, const QORString& name, QORDlgStyle style = 0);
    QORColorEditorPanel(const QORColorEditorPanel& other);
    QORColorEditorPanel& operator=(const QORColorEditorPanel& other);
    ~QORColorEditorPanel() override;

    QOR_DECLARE_RESOURCE(QORColorEditorPanel, QORDlgDialog)

    // See QORColorEditor. Without an editor these do nothing, and the notification's name is null.
    void SetSelectedColor(int red, int green, int blue);
    void GetSelectedColor(int* red, int* green, int* blue, int* hue, int* saturation, int* luminance) const;
    void GetSelectedColor(float* red, float* green, float* blue, float* hue, float* saturation, float* luminance) const;
    const char* GetColMODIFYNotification() const;

    // Callbacks: each passes its notification on to the father.
    void DoOk(QORCommand* sender, QORNotification* notification, void* data);
    void DoApply(QORCommand* sender, QORNotification* notification, void* data) { DoOk(sender, notification, data); }
    void DoCancel(QORCommand* sender, QORNotification* notification, void* data) { DoOk(sender, notification, data); }
    void ModifyColor(QORCommand* sender, QORNotification* notification, void* data) {
        DoOk(sender, notification, data);
    }

private:
    QORWeak<QORColorEditor> m_editor;
};
