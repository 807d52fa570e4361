#pragma once

#include "qor/scene/QORGraphicPrimitive.h"

class QORViewpoint;

/// A primitive that makes its geometry anew for each frame. It is never culled and nothing of it is cached.
class QOR_PLATFORM_API QORDynamicGP : public QORGraphicPrimitive {
    QOR_DECLARE_CLASS(QORDynamicGP)

public:
    void Draw(QORRender& render) override;
    int GetDimension() const override { return 2; }

    /// Draws other primitives into `render`; they may be destroyed right after. `viewpoint` is null when a rep is drawn
    /// outside any viewpoint.
    virtual void DrawDynamic(QORRender& render, QORViewpoint* viewpoint, void* extra) = 0;
};
