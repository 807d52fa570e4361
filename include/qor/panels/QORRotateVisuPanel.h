#pragma once

#include <vector>

#include "qor/QORExport.h"
#include "qor/dialogs/QORDlgDialog.h"
#include "qor/input/QORVisuRotatePerfo.h"

class QORDlgEditor;
class QORDlgFrame;
class QORViewer;

/// Measures how fast a viewer draws while its scene turns. Apply starts a run, which ends by showing the milliseconds
/// of an average frame; in development stage, capture and replay also those of each pass. Cancel and closing the window
/// destroy the panel.
class QOR_VIS_API QORRotateVisuPanel : public QORDlgDialog {
    QOR_DECLARE_CLASS(QORRotateVisuPanel)

public:
    /// The viewer may be null, and may die first.
    QORRotateVisuPanel(QORDialog* parent, QORViewer* viewer, const QORString& name, QORDlgStyle style = 0);

    QOR_DECLARE_RESOURCE(QORRotateVisuPanel, QORDlgDialog)

    /// The panel listens to its buttons and its window only while it is shown.
    void SetVisibility(unsigned long visibility) override;

protected:
    /// The data of the callbacks below.
    enum Control : int {
        ResultEditor = -1,
        VerticalRadio = 0,
        HorizontalRadio = 1,
        SightRadio = 2,
        AngleEditor = 3,
        RepeatEditor = 4,
        StaticRadio = 5,
        DynamicRadio = 6,
        StartButton = 7,
    };

    void BuildInterface();

    /// Starts a run, in place of one under way; none while the repeat count is below 1.
    virtual void ApplyCB(QORCommand* sender, QORNotification* notification, void* data);
    virtual void CloseCB(QORCommand* sender, QORNotification* notification, void* data);
    /// The run has ended.
    virtual void OnUpdate(const char* event, void* publisher, QORNotification* notification, void* data, int id);

    void RadioButtonCB(QORCommand* sender, QORNotification* notification, void* data);
    void EditorCB(QORCommand* sender, QORNotification* notification, void* data);
    /// For a subclass that adds a button of its own.
    void PushButtonCB(QORCommand* sender, QORNotification* notification, void* data);

private:
    void AddRadio(QORDlgFrame& frame, int row, const char* name, const char* title, Control control, bool checked);
    QORDlgEditor* AddEditor(QORDlgFrame& frame, int row, const char* name, QORDlgStyle style, Control control);
    void AddResultRow(QORDlgFrame& frame, const char* title, bool shown);
    void StartRun();
    void DrawViewer();

    QORWeak<QORViewer> m_viewer;
    QORDlgEditor* m_angleEditor = nullptr;
    QORDlgEditor* m_repeatEditor = nullptr;
    std::vector<QORDlgEditor*> m_resultEditors;

    int m_repeatCount = 40;
    int m_axis = QORVisuRotatePerfo::Vertical;
    int m_levelOfDetail = QORVisuRotatePerfo::Static;
    float m_angle = 9;

    std::vector<int> m_buttonSubscriptions;
    QORCallback m_runSubscription = 0;
    int m_stepsOfRun = 1;
    QORRef<QORVisuRotatePerfo> m_benchmark;
};
