/*
 * Keeps a support's picture between calls and redraws as much of it as the kind of repaint asks
 * for. The scenes are drawn first; then the picture is copied aside, and furtive reps and overlays
 * are added on top. The next partial repaint starts from that copy, and uses the lights remembered
 * from the last traversal if the scenes are not drawn again. OpenGL work needs a current context,
 * so the entry points open a `Context::Scope` before they touch a framebuffer.
 */
#include <algorithm>
#include <optional>
#include <unordered_map>

#include "platform/gl/device/Context.h"
#include "platform/gl/device/Framebuffer.h"
#include "platform/gl/drawing/Frame.h"
#include "qor/scene/QORRep.h"
#include "qor/system/QORErrorReport.h"

namespace qor {
namespace gl {
namespace {

constexpr int kAntiAliasingSamples = 4;

using Viewpoints = std::span<QORViewpoint* const>;

/// A rep may let go of a viewpoint while it is being drawn.
std::vector<QORRef<QORViewpoint>> Hold(Viewpoints viewpoints) {
    return std::vector<QORRef<QORViewpoint>>(viewpoints.begin(), viewpoints.end());
}

/// True when `framebuffer` had that shape already.
bool Fit(std::optional<Framebuffer>& framebuffer, const Framebuffer::Shape& shape) {
    if (framebuffer && framebuffer->GetShape() == shape)
        return true;
    // The old framebuffer and its contents are gone after this. One that is incomplete is kept all
    // the same, so a second call with its shape answers true without another report; callers that
    // depend on it ask `IsComplete` themselves.
    if (!framebuffer.emplace(shape).IsComplete())
        QORReportError("The OpenGL driver has no room for a picture of this size.");
    return false;
}

Framebuffer::Shape WithoutDepth(Framebuffer::Shape shape, int samples) {
    shape.hasDepth = false;
    shape.samples = samples;
    return shape;
}

bool Holds(const QORRep* bag) {
    return !bag->GetChildren()->IsEmpty();
}

/// How many viewpoints lie behind the first overlay that shows something. One that is drawn alone covers nothing.
std::size_t CountBehindOverlay(Viewpoints viewpoints) {
    if (viewpoints.size() == 1)
        return 1;
    const auto covers = [](const QORViewpoint* each) { return each->IsFlatOverlay() && Holds(each->GetBag()); };
    // With scenes A and B, then an overlay C that has children, then D, the answer is 2, and both
    // C and D are treated as overlays. Where nothing covers, the search ends at the end and all
    // are counted.
    return std::ranges::find_if(viewpoints, covers) - viewpoints.begin();
}

class OpenGLCanvas final : public Canvas {
public:
    ~OpenGLCanvas() override {
        // Members are destroyed after this body, when the scope has ended, so the framebuffers are
        // freed here by hand.
        const Context::Scope context;
        m_picture.reset();
        m_underFurtive.reset();
        m_resolved.reset();
    }

    QORVizDuration Draw(const QORSupport& support, Viewpoints viewpoints, Repaint kind) override {
        const Context::Scope context;
        // A rep may cause another drawing while it is traversed. One that comes back to this
        // canvas is turned away, since `m_list` is in use.
        if (!context || m_drawing)
            return QORVizDuration();
        const int samples =
            support.GetAntiAliasingMode() ? std::min(kAntiAliasingSamples, context->GetMaxSamples()) : 0;
        // A new framebuffer holds no earlier picture to build on.
        if (!Fit(m_picture, {support.GetWidth(), support.GetHeight(), samples}))
            kind = Repaint::Whole;
        if (!m_picture->IsComplete())
            return QORVizDuration();

        m_drawing = true;
        // The span holds bare pointers; these references keep them good until the call ends.
        const auto held = Hold(viewpoints);
        Frame frame(*context, support, m_list, *m_picture);
        // Takes the old furtive reps and overlays away by putting back the picture from before
        // them.
        if (kind != Repaint::Whole && m_showsFurtive)
            m_underFurtive->CopyColoursTo(*m_picture);
        if (kind == Repaint::Whole)
            frame.DrawBackground();
        const Viewpoints scenes = viewpoints.first(CountBehindOverlay(viewpoints));
        if (kind != Repaint::FurtiveOnly)
            DrawScenes(frame, scenes);
        DrawFurtive(frame, scenes, viewpoints.subspan(scenes.size()));
        m_drawing = false;
        return frame.GetDuration();
    }

    std::vector<float> DrawDepths(const QORSupport& support, Viewpoints viewpoints) override {
        const Context::Scope context;
        if (!context)
            return {};
        const Framebuffer target({.width = support.GetWidth(), .height = support.GetHeight(), .colourFormat = GL_R32F});
        if (!target.IsComplete())
            return {};
        // An earlier frame may have left the scissor test on, which would limit the clearing.
        glDisable(GL_SCISSOR_TEST);
        // Pixels that no mesh covers keep this 1.
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);

        // A list and a target of its own leave `m_list` and `m_picture` as they are.
        DrawList list;
        Frame frame(*context, support, list, target);
        for (const QORRef<QORViewpoint>& viewpoint : Hold(viewpoints))
            if (viewpoint->Is3D())
                frame.DrawScene(*viewpoint, Render::Goal::Depths);
        // The cast comes before the product: 50,000 by 50,000 would overflow an int of 32 bits.
        std::vector<float> depths(std::size_t(support.GetWidth()) * support.GetHeight());
        target.Bind();
        glReadPixels(0, 0, support.GetWidth(), support.GetHeight(), GL_RED, GL_FLOAT, depths.data());
        return depths;
    }

    bool HasFrame(int width, int height) const override {
        return m_picture && m_picture->IsComplete() && m_picture->GetShape().width == width &&
               m_picture->GetShape().height == height;
    }

    void Read(const QORPixelRect& area, void* rgbaBytes) override {
        const Context::Scope context;
        if (!context)
            return;
        m_picture->Bind();
        // `glReadPixels` cannot read a multisampled framebuffer, so the samples are first merged
        // into one for each pixel.
        if (m_picture->GetShape().samples > 0) {
            Fit(m_resolved, WithoutDepth(m_picture->GetShape(), 0));
            m_picture->CopyColoursTo(*m_resolved);
        }
        // Takes four bytes a pixel, with the bottom row first: an area of 100 by 50 fills 20,000
        // bytes.
        glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, rgbaBytes);
    }

private:
    void DrawScenes(Frame& frame, Viewpoints viewpoints) {
        m_lights.clear();
        for (QORViewpoint* viewpoint : viewpoints)
            m_lights[viewpoint] = frame.DrawScene(*viewpoint);
        frame.DrawScalePlane();
    }

    /// The overlays come after the furtive reps of the scenes, and so are drawn anew with them.
    void DrawFurtive(Frame& frame, Viewpoints scenes, Viewpoints overlays) {
        auto hasFurtive = [](const QORViewpoint* viewpoint) { return Holds(viewpoint->GetFurtiveBag()); };
        // Overlays count even without furtive reps, as they are drawn anew in each repaint and
        // need a picture without them to start from.
        m_showsFurtive = !overlays.empty() || std::ranges::any_of(scenes, hasFurtive);
        if (!m_showsFurtive)
            return;
        // The copy has as many samples as the picture, so smoothed edges survive the way there and
        // back. It must be taken before anything furtive is drawn.
        Fit(m_underFurtive, WithoutDepth(m_picture->GetShape(), m_picture->GetShape().samples));
        m_picture->CopyColoursTo(*m_underFurtive);
        auto drawFurtiveOf = [&](Viewpoints viewpoints) {
            for (QORViewpoint* viewpoint : viewpoints)
                if (hasFurtive(viewpoint))
                    frame.DrawFurtive(*viewpoint, m_lights[viewpoint]);
        };
        drawFurtiveOf(scenes);
        // Drawn after the furtive reps of the scenes, so that the overlays cover those as well.
        for (QORViewpoint* viewpoint : overlays)
            m_lights[viewpoint] = frame.DrawScene(*viewpoint);
        drawFurtiveOf(overlays);
    }

    std::optional<Framebuffer> m_picture;
    std::optional<Framebuffer> m_underFurtive;  ///< The picture without furtive reps and overlays, if it has any.
    std::optional<Framebuffer> m_resolved;      ///< With one sample for each pixel, for reading.
    /// Of the last traversal, for the furtive reps. The keys are never followed.
    std::unordered_map<const QORViewpoint*, std::vector<Light>> m_lights;
    DrawList m_list;
    bool m_showsFurtive = false;
    bool m_drawing = false;
};

}  // namespace
}  // namespace gl

std::unique_ptr<Canvas> Canvas::Create() {
    // Null where no context is to be had.
    return gl::Context::Scope() ? std::make_unique<gl::OpenGLCanvas>() : nullptr;
}

int Canvas::GetMaxSide() {
    const gl::Context::Scope context;
    return context ? context->GetMaxSide() : 0;
}

}  // namespace qor
