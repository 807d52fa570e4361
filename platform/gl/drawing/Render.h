#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/gl/drawing/DrawList.h"
#include "platform/gl/drawing/Frustum.h"
#include "platform/gl/drawing/Sketch.h"
#include "platform/gl/drawing/View.h"
#include "qor/scene/QORDrawRender.h"
#include "qor/scene/QORViewpoint.h"

namespace qor::gl {

/// The render that makes pictures. It draws nothing itself: it decides how each primitive looks, and puts it into a
/// draw list or a sketch. The lights that it meets go into the view.
class Render final : public QORDrawRender, private QORExtentFilter {
public:
    enum class Goal { Picture, Depths };

    Render(Context& context, View& view, DrawList& list, Sketch& sketch, Goal goal);

    /// Goes between `BeginDraw` and `EndDraw`.
    void Gather(QORViewpoint::Bag bag);
    /// Adds lines, given in the coordinates of the scene, that belong to no rep.
    void GatherGuide(QORGraphicPrimitive& lines, QORRgba colour);

    void PushReference(QORRep& rep) override;
    void PopReference() override;
    using QORDrawRender::IsToSmall;
    int IsToSmall(const QOR3DBoundingSphere& sphere) override;
    float Get3DModelSag(const QOR3DBoundingSphere& sphere) override;

    void Draw3DFace(QOR3DFaceGP& face) override;
    void Draw3DPlanarFace(QOR3DPlanarFaceGP& face) override;
    void Draw3DCylinder(QOR3DCylinderGP& cylinder, int levelOfDetail) override;
    void Draw3DCurvedPipe(QOR3DCurvedPipeGP& pipe) override;
    void DrawTessellated(QORGraphicPrimitive& primitive) override;
    void DrawMarkers(QORMarkerGP& markers) override;
    void Draw2DAnnotationText(QOR2DAnnotationTextGP& text) override;
    void Draw2DImagePixel(QOR2DImagePixelGP& image) override;
    void DrawLightSource(QOR3DLightSourceRep& light) override;

private:
    /// How the primitive being drawn is coloured.
    struct Paint {
        QORGraphicAttributeSet attributes;
        QORRgba colour;
        /// The colour signals a state, and replaces materials and the colours of vertices.
        bool isSignal = false;
    };

    bool Accepts(const QORExtent& extent) override;

    Paint GetPaint() const;
    bool IsInColouredPathRep() const;
    const QORRep* GetRep() const { return GetLevels().empty() ? nullptr : GetLevels().back().rep; }
    Pen GetPen(const Paint& paint) const;

    // Into the draw list
    void GatherSurface(QORGraphicPrimitive& primitive);
    void GatherShadedFaces(const QORGraphicPrimitive& primitive, Mesh& mesh, Paint paint, Style style,
                           Instance instance);
    bool IsPartOfClosedRep(const QORGraphicPrimitive& primitive);
    bool AreSurfacesOfRepClosed();
    void GatherFilledFaces(Mesh& mesh, Style style, const Instance& instance);
    void GatherLines(Mesh& mesh, const Paint& paint);
    Style StartStyle(const Paint& paint) const;
    Instance MakeInstance(QORRgba colour) const;

    // Into the sketch
    void SketchShape(const QORTessellation& shape);
    Spot ToSpot(const QORMathPointf& point) const;
    /// Nothing for a point that is cut away or out of the view's depths.
    std::optional<Spot> ToVisibleSpot(const QORMathPointf& point) const;

    Context& m_context;
    View& m_view;
    DrawList& m_list;
    Sketch& m_sketch;
    const Goal m_goal;
    const Frustum m_frustum;
    const QOR4x4Matrix m_viewMatrix;
    const QOR4x4Matrix m_clipMatrix;
    /// Nothing lets the eye see into a closed mesh.
    bool m_seesOnlyOutsides = false;
    QORViewpoint::Bag m_bag = QORViewpoint::Ordinary;
    const QORRep* m_lastSurfaceRep = nullptr;
    /// Whether the surfaces of the current rep enclose a volume together; judged at the first that asks.
    std::optional<bool> m_repIsClosed;
    std::vector<const QORGraphicPrimitive*> m_surfaces;
    /// The depth, in reps, of the one that was found wholly in view; nothing below it is tested. 0 for none.
    std::size_t m_whollyInViewAt = 0;
};

}  // namespace qor::gl
