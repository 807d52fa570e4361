#pragma once

#include "qor/dialogs/QORDialog.h"

/// A window of its own on the screen: hidden until it is shown, and never modal.
class QOR_PLATFORM_API QORDlgWindow : public QORDialog {
    QOR_DECLARE_CLASS(QORDlgWindow)

public:
    QORDlgWindow(const QORDlgWindow& other);
    QORDlgWindow& operator=(const QORDlgWindow& other) = default;
    ~QORDlgWindow() override;

    /// Every live window, oldest first.
    static const std::vector<QORDlgWindow*>& GetAllWindows();
    /// The newest window with that name that is not doomed, or null.
    static QORDlgWindow* FindWindow(std::string_view name);

    /// Showing a window realizes what it holds; showing it again brings it in front of the other windows.
    void SetVisibility(unsigned long visibility) override;
    /// How often it has been asked to come to the front, which the screen follows.
    unsigned GetRaiseCount() const { return m_raiseCount; }
    bool IsLaidOut() const override { return false; }

    void SetFullScreen(bool on);
    bool IsFullScreen() const { return m_fullScreen; }

    /// The status line, which a document shows. A temporary text covers the lasting one.
    void SetStatusText(const QORUnicodeString& text);
    const QORUnicodeString& GetStatusText() const;

    static QORNotification* GetWindCloseNotification();

    /// Only notifies: what closing means is for the callback to say. When nobody listens, the window hides.
    bool UserClose();

protected:
    /// `owner` is the parent when it is a widget. An application, or null, leaves the window to its creator.
    QORDlgWindow(QORCommand* owner, const QORString& name, QORDlgStyle style);

private:
    friend class QORDialog;

    bool m_fullScreen = false;
    unsigned m_raiseCount = 0;
    QORUnicodeString m_statusText;
    QORUnicodeString m_temporaryStatusText;
};

/// A main window: its QORDlgMenu children form a menu bar, and it has a status line.
class QOR_PLATFORM_API QORDlgDocument : public QORDlgWindow {
    QOR_DECLARE_CLASS(QORDlgDocument)

public:
    QORDlgDocument(QORCommand* owner, const QORString& name, QORDlgStyle style = 0);
};
