#pragma once

#include "qor/dialogs/QORDlgWindow.h"

/// A message box with an OK button. Showing it does not block, and publishes the application's DLGNOTIFYENTER().
class QOR_PLATFORM_API QORDlgNotify : public QORDlgWindow {
    QOR_DECLARE_CLASS(QORDlgNotify)

public:
    QORDlgNotify(QORCommand* owner, const QORString& name, QORDlgStyle style = 0);

    void SetText(const QORUnicodeString& text);
    const QORUnicodeString& GetText() const { return m_text; }

    void SetVisibility(unsigned long visibility) override;

    static QORNotification* GetNfyOKNotification();
    QORNotification* GetActionNotification() const override { return GetNfyOKNotification(); }

    /// Hides the box, then notifies. Closing its window on the desktop does the same.
    bool UserOK();

private:
    QORUnicodeString m_text;
};
