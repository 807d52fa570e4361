/*
 * Draws the steps of a frame and measures the time each takes. A scene step makes a view, lets a
 * `Render` fill the shared draw list and the sketch, and then paints the meshes and flushes the
 * sketch after them. Painting empties the list for the next step. Time is charged from one call of
 * `Charge` to the next, so whatever happens between two steps counts towards the later one.
 */
#include "platform/gl/drawing/Frame.h"

#include <utility>

#include "platform/gl/device/Context.h"
#include "platform/gl/drawing/Painter.h"
#include "platform/gl/drawing/Scenery.h"

namespace qor::gl {

Frame::Frame(Context& context, const QORSupport& support, DrawList& list, const Framebuffer& target)
    : m_context(context), m_support(support), m_list(list), m_target(target), m_sketch(context) {
    context.BeginFrame();
    support.GetViewport(m_area.x, m_area.y, m_area.width, m_area.height);
    // `Charge` uses the pass as an index here, so the container must list the passes in the order
    // of `Canvas::Pass`.
    for (const QORPass& pass : QORSupport::GetPassContainer())
        m_passes.emplace_back(pass.GetName());
}

void Frame::DrawBackground() {
    const auto& colour = m_support.GetDisplayState().background;
    // Clearing obeys the scissor box, so this must come before `glClear`, or the colour would
    // spill beyond the viewport.
    Confine(m_area);
    glClearColor(colour[0], colour[1], colour[2], 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SketchBackground(m_support, m_sketch);
    m_sketch.Flush(m_support.GetWidth(), m_support.GetHeight(), false);
    Charge(Canvas::BackgroundPass);
}

std::vector<Light> Frame::DrawScene(QORViewpoint& viewpoint, Render::Goal goal) {
    View view(m_support, viewpoint);
    Render render(m_context, view, m_list, m_sketch, goal);
    render.BeginDraw(viewpoint);
    render.Gather(QORViewpoint::Lights);
    render.Gather(QORViewpoint::Ordinary);
    if (goal == Render::Goal::Picture) {
        render.Gather(QORViewpoint::Highlights);
        GatherGrid(view, render);
    }
    render.EndDraw(viewpoint);
    Charge(Canvas::TraversalPass);
    Paint(view);
    Charge(Canvas::DrawingPass);
    // A member of a local is not moved by a plain return. The painter has read the lights by now.
    return std::move(view.lights);
}

void Frame::DrawScalePlane() {
    Confine(m_area);
    SketchScalePlane(m_support, m_sketch);
    m_sketch.Flush(m_support.GetWidth(), m_support.GetHeight(), false);
    Charge(Canvas::DrawingPass);
}

void Frame::DrawFurtive(QORViewpoint& viewpoint, const std::vector<Light>& lights) {
    View view(m_support, viewpoint);
    // This traversal gathers no lights itself, so it takes those that an earlier `DrawScene` met.
    view.lights = lights;
    view.cuttingPlanes.clear();
    Render render(m_context, view, m_list, m_sketch, Render::Goal::Picture);
    render.BeginDraw(viewpoint);
    render.Gather(QORViewpoint::Furtive);
    render.EndDraw(viewpoint);
    Paint(view);
    Charge(Canvas::FurtivePass);
}

void Frame::Paint(const View& view) {
    Confine(view.projection.viewport.Within(m_area));
    const bool hasMeshes = m_list.GetInstanceCount() > 0;
    if (hasMeshes) {
        // Depths of an earlier view must not hide this one's meshes. The scissor box keeps the
        // clearing to this viewport.
        glClear(GL_DEPTH_BUFFER_BIT);
        Painter(m_context, view).Paint(m_list);
    }
    m_list.Clear();
    m_sketch.Flush(m_support.GetWidth(), m_support.GetHeight(), hasMeshes);
}

void Frame::Confine(const QORPixelRect& area) const {
    const QORPixelRect whole{0, 0, m_support.GetWidth(), m_support.GetHeight()};
    const QORPixelRect inside = area.Within(whole);
    m_target.Bind();
    Enable(GL_SCISSOR_TEST, inside != whole);
    glScissor(inside.x, inside.y, inside.width, inside.height);
}

void Frame::Charge(Canvas::Pass pass) {
    // OpenGL may queue its commands; waiting for them puts their time on this pass and not on a
    // later one. It stalls the driver, hence only when times are wanted.
    if (m_support.GetTimerUse())
        glFinish();
    const auto since = std::exchange(m_time, std::chrono::steady_clock::now());
    const std::clock_t cpuSince = std::exchange(m_cpuTime, std::clock());
    // Both times are in milliseconds: 50,000 ticks at 1,000,000 a second make 50.
    m_passes[pass].AddTime(1000.f * float(m_cpuTime - cpuSince) / CLOCKS_PER_SEC,
                           std::chrono::duration<float, std::milli>(m_time - since).count());
}

QORVizDuration Frame::GetDuration() const {
    QORVizDuration total("Frame");
    for (const QORVizDuration& pass : m_passes) {
        total.AddTime(pass.GetCPUTime(), pass.GetElapsedTime());
        total.AddChild(pass);
    }
    return total;
}

}  // namespace qor::gl
