/*
 * Navigates a flat viewpoint: the mode fixes which gesture is made, or leaves it open with
 * nullopt, and a shift moves the origin.
 */
#include "qor/input/QOR2DViewpointEditor.h"

#include "qor/scene/QOR2DViewpoint.h"

QOR_IMPLEMENT_CLASS(QOR2DViewpointEditor, QORViewpointEditor)

QOR2DViewpointEditor::QOR2DViewpointEditor(const QORString& name, QOR2DViewpoint& viewpoint, int mode)
    : QORViewpointEditor(name, viewpoint), m_mode(mode) {}

std::optional<QORViewpointEditor::Gesture> QOR2DViewpointEditor::GetModeGesture() const {
    switch (m_mode) {
        case CenterMode: return FocusGesture;
        case ZoomMode: return Zoom;
        case ZoomAreaMode: return ZoomArea;
        case TranslateMode: return Translate;
        default: return std::nullopt;
    }
}

void QOR2DViewpointEditor::Shift(const QORMathVector& by) {
    // The cast relies on the constructor, which accepts only a QOR2DViewpoint. The z of `by` is
    // dropped.
    auto& viewpoint = static_cast<QOR2DViewpoint&>(*GetViewpoint());
    viewpoint.SetOrigin(viewpoint.GetOrigin() + QORMathVector2Df(float(by.x), float(by.y)));
}
