#include "MainWindow.h"

#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include "Import.h"
#include "ModelView.h"
#include "ViewMenu.h"
#include "qor/dialogs/QORDlgMenu.h"
#include "qor/dialogs/QORDlgWindow.h"
#include "qor/input/QORGraphicWindow.h"
#include "qor/input/QORKeybdEvent.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/system/QORErrorReport.h"
#include "qor/viewers/QORNavigation3DViewer.h"

namespace {

/// Holds back what the library reports while it reads, so that the window can show it too.
class HeldErrors {
public:
    HeldErrors() : m_previous(QORSetErrorSink([this](std::string_view text) { m_messages.emplace_back(text); })) {}
    HeldErrors(const HeldErrors&) = delete;
    HeldErrors& operator=(const HeldErrors&) = delete;
    /// Reports them where they would have gone.
    ~HeldErrors() {
        QORSetErrorSink(std::move(m_previous));
        for (const std::string& message : m_messages)
            QORReportError(message);
    }

    /// The last, which says most nearly what stopped the work; empty when there was none.
    std::string Last() const { return m_messages.empty() ? std::string() : m_messages.back(); }

private:
    std::vector<std::string> m_messages;
    QORTextSink m_previous;
};

}  // namespace

MainWindow::MainWindow(Options::Pair viewSize)
    : m_document(new QORDlgDocument(nullptr, "qor-view")),
      m_viewer(m_document->Add<QORNavigation3DViewer>("Viewer", QORDlgFramePlain, viewSize.x, viewSize.y,
                                                      QORViewerNavigationFrames)),
      m_dialogs(std::make_unique<ViewerDialogs>(*m_document, *m_viewer)),
      m_leaveFullScreen([this] { m_viewer->SetFullScreen(0); }) {
    m_viewer->AttachToFourSides();
    m_viewer->SetBackgroundColor(0.27f, 0.33f, 0.42f);
    m_viewer->SetGraduatedBackground(1);
    m_viewer->SetAntiAliasingMode(1);
    AddMenus();
    TakeKeys();
    m_document->Realize();
}

MainWindow::~MainWindow() {
    m_nextStep.Stop();
    m_view.reset();
    m_document->DestroyNow();
    for (const QORRef<Group>& model : {m_model, m_loaded})
        if (model)
            model->Dissolve();
}

void MainWindow::AddMenus() {
    auto* quit = m_document->Add<QORDlgMenu>("File")->Add<QORDlgPushItem>("Quit");
    m_document->OnAction(quit, [this] { m_document->SetVisibility(QORDlgHidden); });
    AddViewItems(*m_document->Add<QORDlgMenu>("View"), *m_viewer);
    m_dialogs->AddMenu();
}

/// Keys that the viewer leaves to its host. Full screen is left at idle, since it moves the window that has the key.
void MainWindow::TakeKeys() {
    m_document->AddCallback(&m_viewer->GetSupport(), QORGraphicWindow::KEYBD_EVENT(), [this](QORNotification* event) {
        const auto* key = QORKindCast<QORKeybdEvent>(event);
        if (!key || key->GetKind() != QORKeybdEvent::Press || key->GetModifiers() != 0)
            return;
        if (key->GetKeyCode() == QORKeyEscape && m_viewer->IsFullScreen())
            m_leaveFullScreen.Request();
        else if (key->GetKeyCode() == kShowEverythingKey)
            m_viewer->Reframe();
    });
}

void MainWindow::Show(QORRef<Group> model, bool fromFile) {
    m_view.reset();
    if (m_model)
        m_model->Dissolve();
    m_model = std::move(model);
    if (fromFile)  // In VRML, y is up and the front faces +z.
        m_viewer->GetMain3DViewpoint().Set(QORMathOf, {-0.5f, -0.42f, -0.76f}, {0, 1, 0});
    else
        m_viewer->GetMain3DViewpoint().Set(QORMathOf, {0.6f, 0.7f, -0.38f}, {0, 0, 1});
    m_view = std::make_unique<ModelView>(*m_model, *m_viewer);
}

void MainWindow::Load(std::string path, std::function<void()> whenShown) {
    m_path = std::move(path);
    m_whenShown = std::move(whenShown);
    m_fileName = std::filesystem::path(m_path).filename();
    Say("Reading " + m_fileName + "…", Step::Read);
}

void MainWindow::Say(const std::string& text, Step next) {
    m_document->SetStatusText(text);
    m_step = next;
    // A long step waits a moment, so that the window has shown what is said of it before the work holds the loop.
    if (next == Step::Read || next == Step::Build)
        m_nextStep.Start(kStepDelay, [this] { m_step == Step::Read ? Read() : Build(); });
}

void MainWindow::Read() {
    std::string reported;
    {
        const HeldErrors errors;
        m_loaded = Import(m_path);
        reported = errors.Last();
    }
    if (m_loaded)
        return Say("Building the view of " + m_fileName + "…", Step::Build);
    // Standard error has already been told, by the readers or by Import.
    Say(reported.empty() ? RefusalOf(m_path) : reported, Step::Failed);
}

/// The first frame is part of the work, so it is drawn before the status bar says that all is done.
void MainWindow::Build() {
    Show(std::move(m_loaded), true);
    m_viewer->GetSupport().FlushFrame();
    Say("", Step::Idle);
    if (const auto whenShown = std::exchange(m_whenShown, {}))
        whenShown();
}
