#pragma once

#include "qor/scene/QORRepRender.h"

/// The base of the renders that produce a picture. Nothing here needs a graphics context.
class QOR_PLATFORM_API QORDrawRender : public QORRepRender {
    QOR_DECLARE_CLASS(QORDrawRender)

public:
    using QORRepRender::QORRepRender;

    /// Bracket a run of primitives that is gathered before it is drawn.
    virtual void BeginDrawDL() {}
    virtual void EndDrawDL() {}
    /// Open the picture of one eye.
    virtual void BeginDrawLeft() {}
    virtual void BeginDrawRight() {}
    /// Keep the picture of the model, and bring it back, so that furtive reps can change without redrawing it.
    virtual void SaveBackBuffer() {}
    virtual void RestoreBackBuffer() {}
};
