#pragma once

#include "qor/commands/QORInteractiveApplication.h"

#include <filesystem>
#include <memory>

class QORDialog;
class QORPixelImage;

/// Puts the shown windows on the screen and runs the clock from the window system's event loop. One at a time.
///
///     QORDesktopApplication application("My program");
///     auto* document = new QORDlgDocument(&application, "Main");
///     ...
///     document->SetVisibility(QORDlgShown);
///     const int status = application.Run();
///     document->DestroyNow();
///
/// A host that has made its own Qt application keeps it, and may run that one's loop in place of Run().
class QOR_DESKTOP_API QORDesktopApplication : public QORInteractiveApplication {
    QOR_DECLARE_CLASS(QORDesktopApplication)

public:
    enum class Screen {
        Automatic,  ///< The user's display; off screen when there is none.
        OffScreen,  ///< Windows exist only for SavePicture().
    };

    explicit QORDesktopApplication(const QORString& name, Screen screen = Screen::Automatic);
    ~QORDesktopApplication() override;

    /// Whether somebody can see the windows.
    bool HasDisplay() const;

    /// Handles events, and sleeps between them, until Quit() or until the last document has gone from the screen
    /// (the last window, in a program that shows no document). Answers the status given to Quit(), else 0.
    int Run();
    void Quit(int status = 0);

    /// Handles what is waiting and returns. Not for callbacks: it may destroy doomed widgets.
    void ProcessEvents();

    void UpdateDisplay() override;

    /// Shows the window that `widget` is in and writes a PNG picture of `widget`. Reports an error and answers false
    /// when the widget is hidden or in no window, or the file cannot be written.
    [[nodiscard]] bool SavePicture(QORDialog& widget, const std::filesystem::path& file);

private:
    struct Parts;

    std::unique_ptr<Parts> m_parts;
};

/// Needs no application. Reports an error and answers false when the image is empty or the file cannot be written.
[[nodiscard]] QOR_DESKTOP_API bool QORSavePNG(const QORPixelImage& image, const std::filesystem::path& file);
