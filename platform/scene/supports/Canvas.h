#pragma once

#include <memory>
#include <span>
#include <vector>

#include "qor/scene/QORProjection.h"
#include "qor/scene/QORVizDuration.h"

class QORSupport;
class QORViewpoint;

namespace qor {

/// The pixels of one support, and the means to draw them. The `gl` module implements it.
class Canvas {
public:
    enum Pass { BackgroundPass, TraversalPass, DrawingPass, FurtivePass, PassCount };

    enum class Repaint {
        Whole,
        OverLast,     ///< Without clearing first.
        FurtiveOnly,  ///< The rest of the last frame is still good.
    };

    /// Null where nothing can be drawn.
    static std::unique_ptr<Canvas> Create();
    /// 0 where nothing can be drawn.
    static int GetMaxSide();

    virtual ~Canvas() = default;

    /// `viewpoints` come in drawing order.
    virtual QORVizDuration Draw(const QORSupport& support, std::span<QORViewpoint* const> viewpoints, Repaint kind) = 0;
    /// See `QORSupport::ReadZBuffer`. The picture stays as it is.
    virtual std::vector<float> DrawDepths(const QORSupport& support, std::span<QORViewpoint* const> viewpoints) = 0;

    /// Whether it holds a frame of that size.
    virtual bool HasFrame(int width, int height) const = 0;
    /// `area` lies within the frame.
    virtual void Read(const QORPixelRect& area, void* rgbaBytes) = 0;
};

}  // namespace qor
