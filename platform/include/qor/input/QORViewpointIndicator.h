#pragma once

#include "qor/input/QORIndicator.h"

class QORViewpointEditor;

/// Gives the drags of the left button to an editor, which makes the gesture of its mode. The manipulate notifications
/// go to the father as usual, the last one after the editor has finished.
class QOR_PLATFORM_API QORViewpointIndicator : public QORIndicator {
    QOR_DECLARE_CLASS(QORViewpointIndicator)

public:
    /// Neither `viewpoint` nor `editor` is referenced.
    QORViewpointIndicator(QORCommand* father, const QORString& name, QORViewpoint* viewpoint,
                          QORViewpointEditor* editor);
    ~QORViewpointIndicator() override;

    MInfo BeginManipulate(QORNotification* event, QORManipulator* other = nullptr) override;
    MInfo Manipulate(QORNotification* event, QORManipulator* other = nullptr) override;
    MInfo EndManipulate(QORNotification* event, QORManipulator* other = nullptr) override;

private:
    bool EndDrag();

    QORWeak<QORViewpointEditor> m_editor;
    bool m_dragging = false;
};
