/*
 * Declares three handlers through which the scene-graph viewer reaches a window's cursor and a
 * viewer's menu and status line, each holding just the object it forwards to.
 */
#pragma once

// The scene-graph viewer does not know the dialog toolkit. These lend it a viewer's cursor, menu and status line.

#include "qor/input/QORVizHandlers.h"
#include "qor/system/QORRef.h"

class QORDlgWindows;
class QORViewer;

class QORVisuCursor : public QORVizCursor {
public:
    explicit QORVisuCursor(QORDlgWindows* window);
    QORVizStyle SetStyle(QORVizStyle style) override;

private:
    // Weak, so the window may go first: SetStyle then finds null and changes no cursor.
    QORWeak<QORDlgWindows> m_window;
};

class QORVisuContextualMenuHandler : public QORVizContextualMenuHandler {
public:
    explicit QORVisuContextualMenuHandler(QORViewer& viewer) : m_viewer(viewer) {}
    void CreateContext(QORManipulator* target, QORNotification* notification) override;
    void Context(QORManipulator* manipulator, QORDevice* device) override;
    void EndContext(QORManipulator* manipulator, QORDevice* device) override;

private:
    // A plain reference, so the viewer must outlive this handler.
    QORViewer& m_viewer;
};

class QORVisuStatusBarHandler : public QORVizStatusBarHandler {
public:
    explicit QORVisuStatusBarHandler(QORViewer& viewer) : m_viewer(viewer) {}
    void SetTemporaryText(QORUnicodeString text) override;

private:
    QORViewer& m_viewer;
};
