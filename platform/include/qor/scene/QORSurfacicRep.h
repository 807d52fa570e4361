#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "qor/scene/QOR3DEdgeGP.h"
#include "qor/scene/QOR3DFaceGP.h"
#include "qor/scene/QOR3DGeomRep.h"
#include "qor/system/QORRef.h"

/// A body's faces, edges and coarser levels of detail. Its elements are the faces, then the edges, then the typed
/// elements and isoparametric curves in the order they came.
///
/// Each `Add` takes over one reference on the primitive, and the heap-allocated set. Without a set a primitive shows in
/// the rep's own. Getters answer null past the end.
class QOR_PLATFORM_API QORSurfacicRep : public QOR3DGeomRep {
    QOR_DECLARE_CLASS(QORSurfacicRep)

public:
    /// The type under which isoparametric curves lie among the typed elements.
    static constexpr auto kIso = static_cast<QORGeomType>(-1);

    explicit QORSurfacicRep(const QORModelIdentificator& identificator = {}, QORVisuController* controller = nullptr);
    ~QORSurfacicRep() override;

    void AddGeomFace(QOR3DFaceGP* face, QORGraphicAttributeSet* attributes = nullptr);
    int GeomNumberOfFaces() const override { return static_cast<int>(m_faces.size()); }
    QOR3DFaceGP* GeomFace(int index) const;
    QORGraphicAttributeSet* GeomFaceAttribut(int index) const;

    void AddGeomEdge(QOR3DEdgeGP* edge);
    int GeomNumberOfEdges() const override;
    QOR3DEdgeGP* GeomEdge(int index) const;
    /// The set of all edges and isoparametric curves; null until one is given. The first form takes it over.
    QORGraphicAttributeSet* GeomEdgesAttribut() const;
    void SetGeomEdgesAttribut(QORGraphicAttributeSet* attributes);
    void SetGeomEdgesAttribut(const QORGraphicAttributeSet& attributes);

    /// Surface edges without a set of their own take the edges' set.
    void AddGeomElt(QORGeomType type, QORGraphicPrimitive* primitive, QORGraphicAttributeSet* attributes = nullptr);
    int GeomNumberOfElt(QORGeomType type) const override;
    /// Takes the number that `GetGeomElement` takes. Nothing for faces and plain edges.
    std::optional<QORGeomType> GetGeomEltType(int element) const;
    void AddGeomIso(QOR3DEdgeGP* curve);
    int GeomNumberOfIsos() const override;

    /// The largest distance between the faces and the true surface.
    float GeomSag() const { return m_sag; }
    void SetGeomSag(float sag) { m_sag = sag; }

    /// One face that stands for all faces wherever `sag` would not be noticed. Levels are kept by rising sag.
    void AddLOD(QOR3DFaceGP* face, QORGraphicAttributeSet* attributes, float sag);
    void RemoveLODs();
    int NumberOfLODs() const;
    QOR3DFaceGP* LODFace(int index) const;
    QORGraphicAttributeSet* LODFaceAttribut(int index) const;
    /// 0 past the end.
    float LODSag(int index) const;

    /// In mode 1, the first, each face has its own arrays. In mode 0 all use those of the rep, and their indices
    /// address these. Switching loses nothing, and neither follows nor repairs a bad index.
    int EditMode() const;
    void SetEditMode(int mode);
    /// Null in mode 1.
    const float* GetVertices() const;
    /// In floats; 0 in mode 1.
    int GetNumberOfVertices() const;
    int GetNumberOfNormals() const;

    QORGraphicPrimitive* GetGeomElement(int index) const override;
    QORGraphicAttributeSet* GetGraphicAttribut(int index) override;
    void UpdateTextureCoordinates(QORMappingOperator* mapping) override;
    void DrawShading(QORRender& render, int inside) override;

protected:
    QORExtent ComputeExtent() const override;

private:
    struct Face {
        QORRef<QOR3DFaceGP> primitive;
        std::unique_ptr<QORGraphicAttributeSet> attributes;
    };
    struct Details;

    const Details& GetDetails() const;
    Details& EditDetails();
    void DrawFaces(QORRender& render);
    bool DrawLevelOfDetail(QORRender& render);
    void DrawWires(QORRender& render);

    std::vector<Face> m_faces;
    std::unique_ptr<Details> m_details;
    float m_sag = 0;
};
