#pragma once

#include <chrono>
#include <ctime>
#include <vector>

#include "platform/gl/device/Framebuffer.h"
#include "platform/gl/drawing/Render.h"
#include "platform/scene/supports/Canvas.h"

namespace qor::gl {

/// The steps of one frame of a support, each drawing into `target`.
class Frame {
public:
    Frame(Context& context, const QORSupport& support, DrawList& list, const Framebuffer& target);

    void DrawBackground();
    /// The ordinary reps and the highlights. Answers the lights that were met.
    std::vector<Light> DrawScene(QORViewpoint& viewpoint, Render::Goal goal = Render::Goal::Picture);
    void DrawScalePlane();
    void DrawFurtive(QORViewpoint& viewpoint, const std::vector<Light>& lights);

    QORVizDuration GetDuration() const;

private:
    void Paint(const View& view);
    /// Binds the target anew, since a rep may have had another support drawn meanwhile.
    void Confine(const QORPixelRect& area) const;
    /// Puts the time since the last call on the account of `pass`.
    void Charge(Canvas::Pass pass);

    Context& m_context;
    const QORSupport& m_support;
    DrawList& m_list;
    const Framebuffer& m_target;
    Sketch m_sketch;
    QORPixelRect m_area;
    std::vector<QORVizDuration> m_passes;
    std::chrono::steady_clock::time_point m_time = std::chrono::steady_clock::now();
    std::clock_t m_cpuTime = std::clock();
};

}  // namespace qor::gl
