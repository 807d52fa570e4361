#pragma once

#include "qor/commands/QORApplication.h"

/// An application with windows. This class needs no display; QORDesktopApplication puts them on one.
class QOR_PLATFORM_API QORInteractiveApplication : public QORApplication {
    QOR_DECLARE_CLASS(QORInteractiveApplication)

public:
    /// How rich a look the dialogs and viewers have. Graduated backgrounds need FullLook.
    enum Look { PlainLook = 1, FullLook = 2 };

    explicit QORInteractiveApplication(const QORString& name);

    /// The main application; null when it is not an interactive one.
    static QORInteractiveApplication* MainInteractiveApplication();

    int GetUIClass() const { return m_look; }
    void SetUIClass(Look look) { m_look = look; }

    /// Brings the windows on the screen up to date now, not at the next idle moment. Here there are none.
    virtual void UpdateDisplay();

    /// Whether the user is working in this program rather than in another. A change publishes one of the two events.
    bool IsActive() const { return m_active; }
    void SetActive(bool active);
    static const char* ACTIVATION();
    static const char* DEACTIVATION();

private:
    Look m_look = FullLook;
    bool m_active = true;
};

/// The look of the main application; 0 when it is not interactive.
QOR_PLATFORM_API int Z6LookLevel();
