#pragma once

#include "qor/QORExport.h"
#include "qor/dialogs/QORDlgDialog.h"

class QORDlgEditor;
class QORDlgScrollBar;
class QORViewer;

/// Sets the multi-thread culling mode of a viewer's support, from 0 to 20. Apply and OK set it; Cancel puts back the
/// mode that `Build` found. OK and Cancel go on to the father command and destroy the box.
class QOR_VIS_API QORMultiThreadCullingBox : public QORDlgDialog {
    QOR_DECLARE_CLASS(QORMultiThreadCullingBox)

public:
    /// The box is empty until `Build`. The viewer may be null, and may die first.
    QORMultiThreadCullingBox(QORDialog* parent, QORViewer* viewer);

    QOR_DECLARE_RESOURCE(QORMultiThreadCullingBox, QORDlgDialog)

    /// A second call does nothing.
    void Build();

    virtual void OnQORMultiThreadCullingBoxDiaCANCELNotification(QORCommand*, QORNotification* notification, void*);
    virtual void OnQORMultiThreadCullingBoxDiaAPPLYNotification(QORCommand*, QORNotification*, void*);
    virtual void OnQORMultiThreadCullingBoxDiaOKNotification(QORCommand*, QORNotification* notification, void*);
    virtual void OnSBModifyNotification(QORCommand*, QORNotification*, void*);

private:
    void SetMode(int mode);
    void ApplyChosenMode();

    int m_savedMode = 0;
    QORWeak<QORViewer> m_viewer;
    QORDlgEditor* m_editor = nullptr;
    QORDlgScrollBar* m_scrollBar = nullptr;
};
