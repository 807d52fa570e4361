#pragma once

#include "qor/commands/QORClock.h"
#include "qor/dialogs/QORDlgPopup.h"

class QORDlgWindows;

/// The box of a short help. It is hidden, waiting with a text for the pointer to rest, or shown.
class QORShortHelpWindow : public QORDlgPopup {
public:
    explicit QORShortHelpWindow(QORDlgWindows& drawingWindow);

    /// Hides the box, and starts waiting unless the text is empty.
    void ShowText(const QORUnicodeString& text);
    void Hide();

private:
    void OnTimer();
    QORDlgSize OnSetText(const QORUnicodeString& text);

    QORWeak<QORDlgWindows> m_drawingWindow;
    QORUnicodeString m_pendingText;
    QORTimer m_timer;
};
