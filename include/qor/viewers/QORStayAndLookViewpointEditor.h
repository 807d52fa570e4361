#pragma once

#include "qor/input/QOR3DViewpointEditor.h"

/// Looks around from where the eye stands, with the horizon level: the rotate gestures turn the head, and zooming moves
/// the eye along the sight. Give it to a viewer with `SetViewpointEditor`.
class QOR_VIS_API QORStayAndLookViewpointEditor : public QOR3DViewpointEditor {
    QOR_DECLARE_CLASS(QORStayAndLookViewpointEditor)

public:
    /// Switches the gravity of `viewpoint` on. The two numbers are only kept, for subclasses.
    QORStayAndLookViewpointEditor(const QORString& name, QOR3DViewpoint& viewpoint, float first, float second);

    void Activate(QORNotification* notification) override;

protected:
    float m_firstParameter;
    float m_secondParameter;
};
