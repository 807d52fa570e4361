/*
 * Fits the general viewpoint editor to a 2D viewpoint by overriding its hooks for the mode's
 * gesture, shifting and working depth.
 */
#pragma once

#include "qor/input/QORViewpointEditor.h"

class QOR2DViewpoint;

/// Translates and zooms a 2D viewpoint.
class QOR_PLATFORM_API QOR2DViewpointEditor : public QORViewpointEditor {
    QOR_DECLARE_CLASS(QOR2DViewpointEditor)

public:
    /// What the left button does.
    enum Mode : int { CenterMode = 0, ZoomMode = 1, ZoomAreaMode = 2, TranslateMode = 3 };

    QOR2DViewpointEditor(const QORString& name, QOR2DViewpoint& viewpoint, int mode = CenterMode);

    int GetMode() const { return m_mode; }

protected:
    std::optional<Gesture> GetModeGesture() const override;
    void Shift(const QORMathVector& by) override;
    // Constant, since a 2D view has no depth to work at.
    double GetWorkingDepth() const override { return 0; }

private:
    // Held as an int, so the type does not confine it to the values of Mode.
    int m_mode;
};
