#pragma once

#include "qor/QORExport.h"

class QORGraphicWindow;

/// The place on the screen where a graphic window appears. It shows the window's frames (`GetFrame`) and feeds the
/// user's input to it (`MovePointer`, `PressButton`...). Either of the two may die first.
class QOR_PLATFORM_API QORNativeWindow {
public:
    QORNativeWindow() = default;
    QORNativeWindow(const QORNativeWindow&) = delete;
    QORNativeWindow& operator=(const QORNativeWindow&) = delete;
    virtual ~QORNativeWindow();

    /// Null until `QORGraphicWindow::Bind`, and once that window is gone.
    QORGraphicWindow* GetGraphicWindow() const { return m_graphicWindow; }

    /// The graphic window has a new frame to show.
    virtual void FrameIsReady() = 0;
    /// The user has clicked the right button at that pixel, without dragging.
    virtual void OpenContextualMenu(int x, int y) = 0;

private:
    friend class QORGraphicWindow;

    QORGraphicWindow* m_graphicWindow = nullptr;
};
