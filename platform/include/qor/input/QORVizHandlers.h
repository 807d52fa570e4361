#pragma once

#include "qor/QORExport.h"
#include "qor/system/QORString.h"

class QORDevice;
class QORManipulator;
class QORNotification;
class QORPickPathList;

// What a scene-graph viewer needs of the dialog toolkit and of the application, neither of which it knows.

class QOR_PLATFORM_API QORVizCursor {
public:
    /// The styles that the scene-graph viewer sets; a handler may answer any value.
    enum QORVizStyle : int { Arrow = 1, Busy = 2, Cross = 3, Hand = 4, Move = 12 };

    virtual ~QORVizCursor() = default;

    /// Answers the former style.
    virtual QORVizStyle SetStyle(QORVizStyle style) = 0;
};

class QOR_PLATFORM_API QORVizStatusBarHandler {
public:
    virtual ~QORVizStatusBarHandler() = default;

    virtual void SetTemporaryText(QORUnicodeString text) = 0;
};

class QOR_PLATFORM_API QORVizContextualMenuHandler {
public:
    virtual ~QORVizContextualMenuHandler() = default;

    /// Has `target` send a `QORContext` made of `notification` and the menu.
    virtual void CreateContext(QORManipulator* target, QORNotification* notification) = 0;
    /// The menu opens over `manipulator`, which is to be told.
    virtual void Context(QORManipulator* manipulator, QORDevice* device) = 0;
    virtual void EndContext(QORManipulator* manipulator, QORDevice* device) = 0;
};

/// Lets an application drop or reorder what the mouse has picked, before a manipulator is elected.
class QOR_PLATFORM_API QORPickEditor {
public:
    virtual ~QORPickEditor() = default;

    virtual void EditPick(QORPickPathList& paths) = 0;
};
