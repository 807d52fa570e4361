/*
 * Sets up a viewpoint editor whose gestures are bound to its own choice of actions and step
 * handlers. The constructor already changes the gravity mode of the viewpoint it is given, while
 * the bindings wait for Activate.
 */
#include "qor/viewers/QORStayAndLookViewpointEditor.h"

#include "qor/scene/QOR3DViewpoint.h"

QOR_IMPLEMENT_CLASS(QORStayAndLookViewpointEditor, QOR3DViewpointEditor)

namespace {
constexpr int kStandingGravity = 2;
}

QORStayAndLookViewpointEditor::QORStayAndLookViewpointEditor(const QORString& name, QOR3DViewpoint& viewpoint,
                                                             float first, float second)
    : QOR3DViewpointEditor(name, viewpoint), m_firstParameter(first), m_secondParameter(second) {
    viewpoint.SetGravityMode(kStandingGravity);
}

void QORStayAndLookViewpointEditor::Activate(QORNotification* notification) {
    using Self = QORStayAndLookViewpointEditor;
    // The base class activates first, so the bindings below are made after its own setup.
    QOR3DViewpointEditor::Activate(notification);

    SetActionCode(Mouse, FocusGesture, FocusAction);
    SetActionCode(Keyboard, FocusGesture, KeyFocusAction);
    SetHandler(StartStep, FocusGesture, &Self::Focus);

    Bind(Translate, {MouseTranslateAction, KeyTranslateAction, &Self::Start, &Self::MouseTranslate,
                     &Self::KeyboardTranslate, &Self::StopAndPickTarget});
    // The Rotate gesture carries the turn-head actions here, but its mouse and keyboard steps go
    // to the roll handlers.
    Bind(Rotate, {MouseTurnHeadAction, KeyTurnHeadAction, &Self::StartAndDisplayTarget, &Self::DriveRoll,
                  &Self::KeyRoll, &Self::StopRoll});
    Bind(Zoom, {MouseZoomAction, KeyZoomAction, &Self::Start, &Self::DriveZoom, &Self::KeyZoom, &Self::Stop});
}
