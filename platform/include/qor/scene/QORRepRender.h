#pragma once

#include <vector>

#include "qor/maths/QOR4x4Matrix.h"
#include "qor/scene/QORRender.h"

class QORVisLayerFilter;
struct QORProjection;

/// A render that sees the scene as a user does: it accumulates matrices, resolves inherited attributes, materials and
/// view modes, and skips what is hidden or on a filtered layer. Overrides of the operations below call them.
class QOR_PLATFORM_API QORRepRender : public QORRender {
    QOR_DECLARE_CLASS(QORRepRender)

public:
    /// What holds below one rep.
    struct Level {
        QORRep* rep = nullptr;
        QORGraphicAttributeSet attributes;
        int viewMode = 0;
        const QORGraphicMaterial* material = nullptr;
        const QORVisLayerFilter* layerFilter = nullptr;
        bool materialIsImposed = false;
    };

    /// Starts in the support's view mode and in the shown space.
    explicit QORRepRender(const QORSupport& support);

    /// Takes the viewpoint's space, and starts again from the identity matrix.
    void BeginDraw(QORViewpoint& viewpoint) override;

    void PushReference(QORRep& rep) override;
    void PopReference() override { m_levels.pop_back(); }

    QORRender* PushMatrix(const QOR4x4Matrix& matrix) override;
    /// Comes to the 4x4 form.
    QORRender* PushMatrix(const QOR3x3Matrix& matrix) override;
    void PopMatrix() override { m_matrices.pop_back(); }

    using QORRender::IsDrawable;
    int IsDrawable(const QORGraphicAttributeSet& attributes) override;
    int IsDrawable(const QORGraphicAttributeSet& attributes, const QOR3DBoundingSphere& sphere, const QORRep& rep,
                   const QORGraphicMaterial* material) override;
    int IsDrawable(const QORGraphicAttributeSet& attributes, const QOR2DBoundingBox& box, const QORRep& rep) override;

    /// With the overrides of the reps being drawn. A change lasts to the end of the current rep.
    int ViewMode(int mask) const override { return m_levels.back().viewMode & mask; }
    void SetViewMode(int mask, int on) override;

    bool IsShowSpace() const { return m_showSpace; }
    void SetShowSpace(bool showSpace) { m_showSpace = showSpace; }

    /// From current coordinates to those of the viewpoint's scene.
    const QOR4x4Matrix& GetWorldMatrix() const { return m_matrices.back(); }
    /// The current attribute set after inheritance: how the primitive being drawn looks.
    QORGraphicAttributeSet GetLook() const { return GetCurrentAttribute().Under(m_levels.back().attributes); }
    /// The material of the rep being drawn, after inheritance, or null.
    const QORGraphicMaterial* GetMaterial() const { return m_levels.back().material; }
    /// The reps being drawn, outermost first.
    std::span<const Level> GetLevels() const { return std::span(m_levels).subspan(1); }

protected:
    /// Makes `IsDrawable` refuse what is not pickable.
    void SkipUnpickable() { m_skipsUnpickable = true; }
    /// The size of a pixel, in current coordinates, where `sphere` is nearest to the eye.
    double PixelSizeAt(const QOR3DBoundingSphere& sphere, const QORProjection& projection) const;

private:
    bool MayEnter(const QORGraphicAttributeSet& attributes, const QORRep& rep) const;

    std::vector<Level> m_levels;
    std::vector<QOR4x4Matrix> m_matrices;
    bool m_showSpace = true;
    bool m_skipsUnpickable = false;
};
