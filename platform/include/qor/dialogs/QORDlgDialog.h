#pragma once

#include "qor/dialogs/QORDlgWindow.h"

/// A window with a row of standard buttons, named by their style bits: QORDlgWithOK, QORDlgWithApply and
/// QORDlgWithCancel. A button only notifies; none closes the dialog.
class QOR_PLATFORM_API QORDlgDialog : public QORDlgWindow {
    QOR_DECLARE_CLASS(QORDlgDialog)

public:
    QORDlgDialog(QORCommand* owner, const QORString& name, QORDlgStyle style = 0);

    bool HasButton(QORDlgStyle button) const;
    /// The catalog's "OKTitle", "ApplyTitle" and "CancelTitle" win over the titles set here.
    QORUnicodeString GetButtonTitle(QORDlgStyle button) const;
    void SetCANCELTitle(const QORUnicodeString& title);

    /// The button that Enter presses outside an editor; 0 for none. It starts as OK.
    void SetDefaultButton(QORDlgStyle button);
    QORDlgStyle GetDefaultButton() const { return m_defaultButton; }

    static QORNotification* GetDiaOKNotification();
    static QORNotification* GetDiaAPPLYNotification();
    static QORNotification* GetDiaCANCELNotification();

    /// False also when the dialog has no such button.
    bool UserPress(QORDlgStyle button);
    bool UserOK() { return UserPress(QORDlgWithOK); }
    bool UserApply() { return UserPress(QORDlgWithApply); }
    bool UserCancel() { return UserPress(QORDlgWithCancel); }

private:
    QORDlgStyle m_defaultButton = QORDlgWithOK;
    std::optional<QORUnicodeString> m_cancelTitle;
};
