#pragma once

#include <vector>

#include "qor/QORExport.h"
#include "qor/dialogs/QORDlgDialog.h"

class QORDlgCheckButton;
class QORDlgEditor;
class QORViewer;

/// Edits the scale plane of a viewer. The application handles OK, Apply and Cancel, usually with `ActivateScalePlane`.
class QOR_VIS_API QORScalePlaneProperties : public QORDlgDialog {
    QOR_DECLARE_CLASS(QORScalePlaneProperties)

public:
    /// The viewer may be null, and may die first.
    QORScalePlaneProperties(QORDialog* parent, QORViewer* viewer);

    QOR_DECLARE_RESOURCE(QORScalePlaneProperties, QORDlgDialog)

    /// Showing fills the editors with the values that any panel read last.
    void SetVisibility(unsigned long visibility) override;

    /// 1 gives the viewer the edited plane, unless its scale is not above 0. Any other value takes the plane away.
    void ActivateScalePlane(unsigned int on);
    unsigned int GetScalePlaneActivatedFlag() const;

    // Shared by all panels. At the first showing in the process, the environment variables `QORWidthMMOfScreen` and
    // `QORHeightMMOfScreen` give the size, and a tenth of it the line spacing.
    static int _ShowPlane;
    static float _Scale;
    static float _WidthMM;
    static float _LineWidthMM;
    static float _HeightMM;
    static float _LineHeightMM;
    static int _Initialized;

private:
    struct Field {
        QORDlgEditor* editor;
        float* value;
    };

    void Update();
    void ShowPlaneCB(QORCommand* sender, QORNotification* notification, void* data);

    std::vector<Field> m_fields;
    QORDlgCheckButton* m_showButton;
    QORWeak<QORViewer> m_viewer;
    bool m_filled = false;
};
