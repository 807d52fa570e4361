#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "platform/gl/drawing/DrawList.h"
#include "platform/gl/drawing/View.h"

namespace qor::gl {

class Context;
class Program;

/// Draws the meshes of one view into the bound framebuffer.
class Painter {
public:
    Painter(Context& context, const View& view) : m_context(context), m_view(view) {}

    void Paint(const DrawList& list);

private:
    using Runs = std::span<const DrawList::Run>;

    std::vector<DrawList::Run> UploadInstances(const DrawList& list) const;
    void PaintOutlines(Runs outlines, bool keepsDepths);
    void PaintSeeThrough(Runs runs, const DrawList& list);
    std::optional<QORPixelRect> FindArea(const std::optional<QOR3DBoundingBox>& extent) const;
    int CountLayersToTake(Runs runs) const;
    /// With those features besides their own.
    void PaintRuns(Runs runs, std::uint32_t features);
    void PaintBacksFirst(Runs runs, std::uint32_t features);
    /// Has the next run set up all its state, after somebody else has drawn.
    void Forget();
    void PaintRun(const DrawList::Run& run, const Style& style);
    /// Has `draw` hand the instances of the run to the driver, some at a time, with a flush whenever enough triangles
    /// and segments have been handed to it since the last.
    void PaintInstances(const DrawList::Run& run, std::size_t primitivesPerInstance,
                        const std::function<void(GLsizei)>& draw);
    void Apply(const Style& style);
    void ApplyPurpose(const Style& style) const;
    std::uint32_t AllFeatures(const Style& style) const;
    void SetViewUniforms(const Program& program) const;
    void SetLightUniforms(const Program& program) const;
    void SetMaterialUniforms(const Program& program, const Style& style) const;

    Context& m_context;
    const View& m_view;
    std::optional<Style> m_style;
    const Program* m_program = nullptr;
    /// See-through faces then keep their depths and are not blended, so that only the nearest shows.
    bool m_isTakingLayer = false;
    /// Triangles and segments handed to the driver since the last flush.
    std::size_t m_unflushed = 0;
};

}  // namespace qor::gl
