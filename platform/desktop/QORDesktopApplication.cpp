/*
 * Runs the dialogs on Qt: it sets up the toolkit, drives the clock from Qt's event loop and
 * answers questions about screen and pointer. A change to the widgets requests an idle task; the
 * clock pump runs it, the mirror updates the Qt widgets, and then a check decides whether the main
 * loop should end. ProcessEvents() does the same work without that loop, which lets SavePicture()
 * draw a window at once.
 */
#include "qor/desktop/QORDesktopApplication.h"

#include "platform/desktop/Artwork.h"
#include "platform/desktop/Peer.h"
#include "qor/commands/QORCleaner.h"
#include "qor/dialogs/QORDlgDisplay.h"
#include "qor/scene/QORPixelImage.h"
#include "qor/system/QORErrorReport.h"

#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

QOR_IMPLEMENT_CLASS(QORDesktopApplication, QORInteractiveApplication)

namespace {

using qor::desktop::Mirror;
using qor::desktop::ToQt;

/// A layout changes a size, which asks for a frame, which asks for a repaint.
constexpr int kRoundsToSettle = 4;

/// Off screen, Qt warns of every window-system feature that is missing.
void PrintUnlessExpected(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith("This plugin does not support") && !message.startsWith("QStandardPaths"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

/// Makes the Qt application, unless the host has one.
class Toolkit {
public:
    // When the host already has a Qt application, nothing is made here, and its platform, message
    // handler and locale stay as they are.
    Toolkit(const QORString& name, QORDesktopApplication::Screen screen) : m_words{name.Str()} {
        if (QCoreApplication::instance())
            return;
        if (const std::string platforms = ChoosePlatforms(screen); !platforms.empty())
            m_words.insert(m_words.end(), {"-platform", platforms});
        // Pointers are taken only now that the list of words is complete, since adding a word
        // could move the strings.
        for (std::string& word : m_words)
            m_arguments.push_back(word.data());
        // Counted before the closing null, which argc does not include.
        m_count = static_cast<int>(m_arguments.size());
        m_arguments.push_back(nullptr);

        qInstallMessageHandler(PrintUnlessExpected);
        // Qt switches the process to the user's locale, which would change how the host reads and writes numbers.
        const std::string numbers = std::setlocale(LC_NUMERIC, nullptr);
        m_application = std::make_unique<QApplication>(m_count, m_arguments.data());
        // The name was copied into a string because a later setlocale() may overwrite the buffer
        // it came from.
        std::setlocale(LC_NUMERIC, numbers.c_str());
        // EndLoopWithLastWindow() decides when to stop.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // Peers leave their widgets to deleteLater(). This deletes them while the application still
    // exists, as members are destroyed after this body.
    ~Toolkit() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private:
    /// Qt takes the first that works, and aborts when none does.
    static std::string ChoosePlatforms(QORDesktopApplication::Screen screen) {
        if (screen == QORDesktopApplication::Screen::OffScreen)
            return "offscreen";
        if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            return {};
        // With only DISPLAY set the answer is "xcb;offscreen", with both variables
        // "xcb;wayland;offscreen", with neither "offscreen". An empty answer, as above, leaves the
        // choice to Qt's own variable.
        return std::string(qEnvironmentVariableIsEmpty("DISPLAY") ? "" : "xcb;") +
               (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "" : "wayland;") + "offscreen";
    }

    // Qt keeps pointers to these three.
    std::vector<std::string> m_words;
    std::vector<char*> m_arguments;
    int m_count = 0;
    // Declared last and so destroyed first, while the words and the count it points to still
    // exist.
    std::unique_ptr<QApplication> m_application;
};

/// Runs the clock from Qt's event loop, with one timer that is set only while some work waits.
class ClockPump : public QObject {
public:
    ClockPump() {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QORClock::RunPending();
            SetTimer();
        });
        // Does no more than set a flag and post an event, which Qt allows from any thread. The
        // flag keeps a burst of wake-ups from queueing more than one event.
        QORClock::SetWakeHandler([this] {
            if (!m_awake.exchange(true))
                QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        });
        SetTimer();
    }

    // The handler holds `this`, so it must be gone before the pump is.
    ~ClockPump() override { QORClock::SetWakeHandler({}); }

private:
    void customEvent(QEvent*) override {
        // Cleared before the clock is asked: work that arrives in between then posts a new event
        // and is not missed.
        m_awake = false;
        SetTimer();
    }

    void SetTimer() {
        if (const auto wait = QORClock::TimeToNextWork())
            m_timer.start(*wait);
        else
            m_timer.stop();
    }

    QTimer m_timer;
    std::atomic<bool> m_awake = false;
};

template <class Kind>
Kind* FirstShown() {
    for (QORDlgWindow* window : QORDlgWindow::GetAllWindows())
        if (auto* found = dynamic_cast<Kind*>(window); found && found->IsShown())
            return found;
    return nullptr;
}

class DesktopDisplay : public QORDlgDisplay {
public:
    /// `updated` is called whenever the screen has been made to agree with the widgets.
    explicit DesktopDisplay(std::function<void()> updated) : m_updated(std::move(updated)) { m_update.Request(); }

    void Update() {
        m_mirror.Update();
        m_updated();
    }

    QWidget* FindWidget(const QORDialog* model) const { return m_mirror.FindWidget(model); }

    void WidgetsChanged() override { m_update.Request(); }

    QORDlgSize GetScreenSize() const override {
        // right() and bottom() of a QRect name the last pixel, hence the 1. Two screens of 1920
        // side by side from 0 end at 3839 and give a width of 3840.
        const QRect all = QGuiApplication::primaryScreen()->virtualGeometry();
        return {all.right() + 1, all.bottom() + 1};
    }

    QORDlgRect GetScreenRect(const QORDialog& model) const override {
        const QWidget* widget = FindWidget(&model);
        if (!widget)
            return {};
        const QPoint corner = widget->mapToGlobal(QPoint());
        return {corner.x(), corner.y(), widget->width(), widget->height()};
    }

    QORDlgPoint GetPointerPosition() const override { return {QCursor::pos().x(), QCursor::pos().y()}; }

    QORDialog* GetWidgetUnderPointer() const override {
        return m_mirror.FindModel(QApplication::widgetAt(QCursor::pos()));
    }

    void PlacePointer(QORDialog& model, QORDlgPoint position) override {
        if (const QWidget* widget = FindWidget(&model))
            QCursor::setPos(widget->mapToGlobal(QPoint(position.x, position.y)));
    }

    QORDlgSize MeasureText(const QORUnicodeString& text, const QORDlgFont& font) const override {
        // Without flags, line breaks count, so the height covers all lines of the text.
        const QSize size = QFontMetrics(ToQt(font)).size(0, ToQt(text));
        return {size.width(), size.height()};
    }

    void RaiseMainWindow() override {
        if (QWidget* widget = FindWidget(FirstShown<QORDlgDocument>()))
            widget->raise();
    }

private:
    std::function<void()> m_updated;
    QORIdleTask m_update{[this] { Update(); }};
    Mirror m_mirror;  // Dies first: its widgets tell their models that they lose the focus.
};

void DismissPopups() {
    // A copy, because dismissing a popup may change the list during the loop.
    for (QORDlgWindow* window : std::vector(QORDlgWindow::GetAllWindows()))
        if (auto* popup = QORKindCast<QORDlgPopup>(window))
            popup->UserDismiss();
}

bool WritePNG(const QImage& image, const std::filesystem::path& file) {
    if (image.save(QString::fromStdString(file.string()), "PNG"))
        return true;
    QORReportError("The picture \"" + file.string() + "\" cannot be written.");
    return false;
}

}  // namespace

// The order of the members matters: the toolkit comes first because timers and widgets need the Qt
// application, and it is destroyed last, after the display has released its widgets.
struct QORDesktopApplication::Parts {
    Parts(const QORString& name, Screen screen) : toolkit(name, screen) {}

    // Until a document has been shown, any shown window keeps the loop going; from then on only a
    // document does. A start-up dialog thus holds the loop alone, but a tool window left over
    // after the last document closes does not.
    void EndLoopWithLastWindow() {
        const bool documentIsShown = FirstShown<QORDlgDocument>() != nullptr;
        documentWasShown = documentWasShown || documentIsShown;
        // Once Quit() has been called this must not interfere, because quit() would replace its
        // status with 0.
        if (loop.isRunning() && !quitting &&
            !(documentWasShown ? documentIsShown : FirstShown<QORDlgWindow>() != nullptr))
            loop.quit();
    }

    Toolkit toolkit;
    ClockPump pump;
    QEventLoop loop;
    DesktopDisplay display{[this] { EndLoopWithLastWindow(); }};
    bool documentWasShown = false;
    bool quitting = false;
};

QORDesktopApplication::QORDesktopApplication(const QORString& name, Screen screen)
    : QORInteractiveApplication(name), m_parts(std::make_unique<Parts>(name, screen)) {
    // The pump is the context object, so the connection ends with it at the latest.
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &m_parts->pump,
                     [this](Qt::ApplicationState state) {
                         if (state != Qt::ApplicationActive)
                             DismissPopups();
                         SetActive(state == Qt::ApplicationActive);
                     });
}

QORDesktopApplication::~QORDesktopApplication() {
    // The handler uses this object, and Qt may still report a change of state while the windows go
    // away.
    QObject::disconnect(qApp, nullptr, &m_parts->pump, nullptr);
    QORCleaner::Flush();
}

bool QORDesktopApplication::HasDisplay() const {
    return QGuiApplication::platformName() != "offscreen";
}

int QORDesktopApplication::Run() {
    m_parts->documentWasShown = m_parts->quitting = false;
    // Asks for an update even if nothing has changed, so that the check for a last window runs at
    // least once. Without it, a loop started with no window might never end.
    m_parts->display.WidgetsChanged();
    return m_parts->loop.exec();
}

void QORDesktopApplication::Quit(int status) {
    // Set before exit(), so that updates still to come leave the status alone.
    m_parts->quitting = true;
    m_parts->loop.exit(status);
}

void QORDesktopApplication::ProcessEvents() {
    for (int round = 0; round < kRoundsToSettle; ++round) {
        QORClock::RunUntilIdle();
        QCoreApplication::processEvents();
        // processEvents() can leave deferred deletions waiting when no loop is running, so they
        // are carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void QORDesktopApplication::UpdateDisplay() {
    m_parts->display.Update();
}

bool QORDesktopApplication::SavePicture(QORDialog& widget, const std::filesystem::path& file) {
    // A widget that is not a window itself is shown by way of the window that holds it.
    auto* window = dynamic_cast<QORDlgWindow*>(&widget);
    if (!window)
        window = widget.GetFatherWindow();
    if (window)
        window->SetVisibility(QORDlgShown);
    // The window has to be built and laid out before it can be drawn.
    ProcessEvents();

    QWidget* shown = m_parts->display.FindWidget(&widget);
    // A widget can exist and still be hidden, for instance inside a hidden parent; that is
    // reported as an error and no file is written.
    if (shown && shown->isVisible())
        return WritePNG(shown->grab().toImage(), file);
    QORReportError("The picture \"" + file.string() + "\" cannot be made: its widget is not shown.");
    return false;
}

bool QORSavePNG(const QORPixelImage& image, const std::filesystem::path& file) {
    return WritePNG(ToQt(image), file);
}
