#pragma once

#include "qor/QORExport.h"
#include "qor/dialogs/QORDlgDialog.h"

class QOR3DViewer;
class QORClusterEngine;
class QORDlgEditor;
class QORDlgFrame;
class QORDlgLabel;
class QORDlgRadioButton;

/// Switches the stereo display of a viewer, or of the cluster that drives it, and sets the eye distance. Every control
/// applies at once. OK keeps the values and remembers the distance for the next panel; Cancel and closing the window
/// put back those of the opening. The father command then gets OK or Cancel, and the panel destroys itself.
class QOR_VIS_API QORStereoEditPanel : public QORDlgDialog {
    QOR_DECLARE_CLASS(QORStereoEditPanel)

public:
    /// With a viewer, which may die first, the panel shows itself. It is always named after its class.
    QORStereoEditPanel(QORDialog* parent, QOR3DViewer* viewer, const QORString& name, QORDlgStyle style = 0);

    QOR_DECLARE_RESOURCE(QORStereoEditPanel, QORDlgDialog)

private:
    enum Mode : int { Off = 0, Manual = 1, Automatic = 2 };

    struct Stereo {
        int mode = Off;
        float eyeDistance = 0;
    };

    virtual void DoValue(QORCommand* sender, QORNotification* notification, void* data);
    virtual void DoManual(QORCommand* sender, QORNotification* notification, void* data);
    virtual void DoOnOff(QORCommand* sender, QORNotification* notification, void* data);
    virtual void DoCancel(QORCommand* sender, QORNotification* notification, void* data);
    virtual void DoOK(QORCommand* sender, QORNotification* notification, void* data);
    void EditorLeft(QORCommand* sender, QORNotification* notification, void* data);

    void BuildWidgets();
    void ReadOpeningState();
    void ShowOpeningState();
    void UpdateSensitivity();
    void UpdateCurrentIPDLabel();

    /// Null unless a cluster drives the viewer.
    QORClusterEngine* GetEngine() const;
    Stereo Read() const;
    void Write(const Stereo& stereo);
    void ApplyValues();
    void ApplySavedValues();

    /// What the last OK off a cluster confirmed.
    static float _lastSetEyeValueStandard;

    QORWeak<QOR3DViewer> m_viewer;
    bool m_onCluster = false;
    bool m_stereoOn = false;
    /// Its mode is never `Off`: it waits while stereo is off.
    Stereo m_chosen{Manual};
    Stereo m_saved;

    QORDlgFrame* m_controls = nullptr;
    QORDlgRadioButton* m_on = nullptr;
    QORDlgRadioButton* m_off = nullptr;
    QORDlgRadioButton* m_manual = nullptr;
    QORDlgRadioButton* m_automatic = nullptr;
    QORDlgEditor* m_editor = nullptr;
    QORDlgLabel* m_legend = nullptr;
    QORDlgLabel* m_currentIPD = nullptr;
    QORDlgLabel* m_message = nullptr;
};
