#pragma once

#include "qor/QORExport.h"
#include "qor/commands/QORCommand.h"
#include "qor/system/QORRef.h"

class QORShortHelpWindow;
class QORViewer;

/// A viewer's tool tip for the elements of the model; see QORViewer::SetShortHelpState.
class QOR_VIS_API QORRepShortHelp : public QORCommand {
    QOR_DECLARE_CLASS(QORRepShortHelp)

public:
    enum State : unsigned long { On = 2, Off = 4 };

    QORRepShortHelp();
    ~QORRepShortHelp() override;

    /// Published by the viewer when the pointer is on a manipulator, with the viewer event as notification and this
    /// command as data. A subscriber answers with ShowShortHelp.
    static const char* SHORTHELP_PREACTIVATED();

    /// `Off` also takes back a text that is shown or waiting.
    void SetState(unsigned long state);
    /// The text appears beside the pointer after half a second, unless the pointer moves on.
    void ShowShortHelp(const QORUnicodeString& text);
    void HideShortHelp();
    /// Asks the viewer's subscribers for a text; not during capture, and during replay only if
    /// `QORShortHelpRQTReplay` holds a number other than 0.
    void Preactivate(QORViewer* viewer, QORNotification* notification);

private:
    QORRef<QORShortHelpWindow> m_window;
    unsigned long m_state = On;
};
