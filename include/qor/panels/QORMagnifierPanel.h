#pragma once

#include <memory>
#include <optional>

#include "qor/QORExport.h"
#include "qor/dialogs/QORDlgDialog.h"
#include "qor/maths/QORMathPoint2Df.h"

class QOR2DManipulator;
class QOR3DViewer;
class QORViewer;
class QORViewpoint;

namespace qor {
class MagnifierFrame;
}

/// Shows a square region of another viewer, the father, enlarged. The father shows the region as a frame, which the
/// user moves by its middle and resizes by two of its corners. The panel shows the model that the visualization manager
/// has attached to the father by then, and follows the father's camera and look.
///
/// The application closes the panel. When the father dies, the panel sends it the window-close notification.
class QOR_VIS_API QORMagnifierPanel : public QORDlgDialog {
    QOR_DECLARE_CLASS(QORMagnifierPanel)

public:
    /// `father` must not be null.
    QORMagnifierPanel(QORDialog* parent, QORViewer* father, const QORString& name, QORDlgStyle style = 0);
    ~QORMagnifierPanel() override;

    /// The panel's own viewer; null after `CleanPanel`.
    QOR3DViewer* GetViewer() const { return m_viewer; }

    /// Takes the frame out of the father and the model out of the panel, for good. The destructor does it too.
    void CleanPanel();

private:
    void CopyLook();
    void DuplicateModel();
    void CreateHandles();
    void LeaveFather();

    void PlaceHandles();
    void UpdateGP();
    void UpdateView();
    void Aim3D();
    void Aim2D();
    void RestoreCursor();

    void Modify(const char* event, void* publisher, QORNotification* notification, void* data, int id);
    void ManipulateT(QORCommand* handle, QORNotification* notification, void* data);
    void EndManipulateT(QORCommand* handle, QORNotification* notification, void* data);
    void ManipulateS(QORCommand* handle, QORNotification* notification, void* data);
    void EndManipulateS(QORCommand* handle, QORNotification* notification, void* data);
    void Cursor(QORCommand* handle, QORNotification* notification, void* data);

    /// The frame and the handles are there for as long as the father is.
    QORViewer* m_father;
    std::unique_ptr<qor::MagnifierFrame> m_frame;
    QOR2DManipulator* m_translationHandle = nullptr;
    QOR2DManipulator* m_lowerHandle = nullptr;
    QOR2DManipulator* m_upperHandle = nullptr;
    /// Set while the father shows the move cursor.
    std::optional<QORDlgCursor> m_formerCursor;

    QOR3DViewer* m_viewer = nullptr;
    QORWeak<QORViewpoint> m_attached3D;
    QORWeak<QORViewpoint> m_attached2D;

    /// The region, in the father's pixels from the bottom left.
    QORMathPoint2Df m_centre;
    int m_halfSize = 20;
};
