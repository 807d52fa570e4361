#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Dialogs.h"
#include "Model.h"
#include "Options.h"
#include "qor/commands/QORClock.h"

class ModelView;
class QORDlgDocument;
class QORNavigation3DViewer;

/// The program's window: a viewer with its menus and dialogs, and the model that it shows.
class MainWindow {
public:
    /// How long each step of a load waits for the screen, on the clock.
    static constexpr QORClock::Duration kStepDelay{50};

    explicit MainWindow(Options::Pair viewSize);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    /// Shows the model at once. `fromFile` turns the view so that VRML's y is up.
    void Show(QORRef<Group> model, bool fromFile);

    /// Reads the file in steps from the loop, so that the window, already on the screen, can say in its status bar
    /// how far it has come, and why the file cannot be shown when it cannot. `whenShown` is called with the model
    /// shown.
    void Load(std::string path, std::function<void()> whenShown = {});
    /// Whether a model is shown; false while loading and after a load that failed.
    bool HasModel() const { return m_view != nullptr; }
    bool HasFailed() const { return m_step == Step::Failed; }

    QORDlgDocument& GetDocument() const { return *m_document; }
    QORNavigation3DViewer& GetViewer() const { return *m_viewer; }
    ViewerDialogs& GetDialogs() { return *m_dialogs; }
    /// Null until a model is shown.
    const ModelView* GetView() const { return m_view.get(); }

private:
    enum class Step { Idle, Read, Build, Failed };

    void AddMenus();
    void TakeKeys();
    /// Puts the text in the status bar and goes on with the next step in a moment.
    void Say(const std::string& text, Step next);
    void Read();
    void Build();

    QORDlgDocument* m_document;
    QORNavigation3DViewer* m_viewer;
    std::unique_ptr<ViewerDialogs> m_dialogs;
    QORRef<Group> m_model;
    std::unique_ptr<ModelView> m_view;
    /// Read, and not yet shown.
    QORRef<Group> m_loaded;

    std::string m_path;
    std::string m_fileName;
    std::function<void()> m_whenShown;
    Step m_step = Step::Idle;
    QORTimer m_nextStep;
    QORIdleTask m_leaveFullScreen;
};
