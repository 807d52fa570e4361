#pragma once

#include "qor/dialogs/QORDlgWindow.h"

#include <cstdint>

struct QORDlgFont {
    const char* family;
    int pixelSize;
};

/// The font of short help, and its background with red in the low byte.
QOR_PLATFORM_API QORDlgFont QORDialogShortHelpFontList();
QOR_PLATFORM_API std::uint32_t QORDialogShortHelpBackground();

/// A box of short help: it stays above all windows and never takes the focus. Its rectangle is in screen pixels and
/// is taken as it is; measure the text with QORDlgDisplay::MeasureText().
class QOR_PLATFORM_API QORDlgPopup : public QORDlgWindow {
    QOR_DECLARE_CLASS(QORDlgPopup)

public:
    QORDlgPopup(QORCommand* owner, const QORString& name);

    /// `origin` is the top left corner of the text in the box.
    void SetText(const QORUnicodeString& text, QORDlgPoint origin);
    const QORUnicodeString& GetText() const { return m_text; }
    QORDlgPoint GetTextOrigin() const { return m_textOrigin; }

    /// The user clicked the box, or turned to another program.
    static QORNotification* GetDismissNotification();
    QORNotification* GetActionNotification() const override { return GetDismissNotification(); }
    bool UserDismiss();

private:
    QORUnicodeString m_text;
    QORDlgPoint m_textOrigin;
};
