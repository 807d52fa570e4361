#pragma once

#include "qor/dialogs/QORDialog.h"
#include "qor/input/QORNativeWindow.h"

class QORDlgDragNotification;

/// The area in which a graphic window shows its frames and gets the pointer and the keys. It asks for the size given
/// to SetRectDimensions() and sends the resize notification with the size that it gets.
class QOR_PLATFORM_API QORDlgWindows : public QORDialog, public QORNativeWindow {
    QOR_DECLARE_CLASS(QORDlgWindows)

public:
    QORDlgWindows(QORDialog* parent, const QORString& name, QORDlgStyle style = 0);

    /// What a graphic window is bound to: this widget once it is realized, null before.
    QORDlgWindows* GetFatherWidget() { return IsRealized() ? this : nullptr; }

    /// Keeps its father, so that the viewer goes on hearing from it wherever it is shown.
    void Reparent(QORDialog* parent) override;
    bool IsElastic(QORDlgAxis) const override { return true; }

    /// Opens the contextual menu among its children. False when there is none, or it stays empty.
    bool UserOpenContextualMenu();
    /// Puts the graphic window's pointer where the drag is, and sends `notification`. False when nobody takes it.
    bool UserDrag(QORDlgDragNotification& notification);

    void FrameIsReady() override { Changed(); }
    void OpenContextualMenu(int, int) override { UserOpenContextualMenu(); }
};
