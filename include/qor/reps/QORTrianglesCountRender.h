#pragma once

#include <memory>
#include <span>

#include "qor/scene/QORDrawRender.h"

/// How many strips, or fans, have a given number of triangles.
struct TrianglesInformations {
    int size = 0;
    int count = 0;
};

/// What all the faces of one level of detail add up to.
struct LODsInformations {
    int level = 0;
    int faceCount = 0;
    int singleTriangles = 0;
    int stripSizeCount = 0;
    int fanSizeCount = 0;
    TrianglesInformations* stripSizes = nullptr;
    TrianglesInformations* fanSizes = nullptr;
};

/// The positions in the arrays of `QORTrianglesCountRender::GetSceneSizeData`. A minimum that nothing has entered is
/// `kNoMinimum`. "Other" reps are the geometry reps that are not a single wire.
struct QORSceneSizeData {
    static constexpr int kNoMinimum = 999999;

    enum Int : int {
        AllTriangles,
        SingleTriangles,
        Strips,
        LargestStrip,
        Fans,
        LargestFan,
        Bags,
        BagsWithMatrix,
        FewestFaces,
        MostFaces,
        FewestEdges,
        MostEdges,
        VertexBytes,
        NormalBytes,
        IndexBytes,
        FewestLODs,
        MostLODs,
        MonoWireAndSurfacicReps,
        BagsWithoutMatrix,
        BagsWithIdentity,
        BagsWithPlacement,
        EmptyReps,
        NonEmptyReps,
        FewestSurfacicEdges,
        MostSurfacicEdges,
        SurfacicEdges,
        FewestWireEdgesOfOther,
        MostWireEdgesOfOther,
        FewestWireEdgesOfMonoWire,
        MostWireEdgesOfMonoWire,
        WireEdges,
        FewestPointsOfOther,
        MostPointsOfOther,
        FewestPointsOfMonoWire,
        MostPointsOfMonoWire,
        Points,
        MonoWireReps,
        SurfacicReps,
        IntCount
    };

    /// Averages; 0 over nothing.
    enum Float : int {
        TrianglesPerStrip,
        TrianglesPerFan,
        FacesPerSurfacicRep,
        SurfacicEdgesPerRepWithSome,
        LODsPerSurfacicRep,
        SurfacicEdgesPerSurfacicRep,
        WireEdgesPerOther,
        WireEdgesPerMonoWire,
        PointsPerOther,
        PointsPerMonoWire,
        FloatCount
    };
};

/// Counts the 3D geometry that is drawn into it, hidden or not, once for each path to it. Nothing resets the counters:
/// a second count needs a new render. Figures too large for an int read as the largest one.
class QOR_VIS_API QORTrianglesCountRender : public QORDrawRender {
public:
    explicit QORTrianglesCountRender(const QORSupport& support);
    ~QORTrianglesCountRender() override;

    /// Fills `QORSceneSizeData::IntCount` ints and `QORSceneSizeData::FloatCount` floats.
    void GetSceneSizeData(int* ints, float* floats) const;
    /// An estimate of the geometry's memory, in bytes.
    int GetSceneSize() const;
    /// The number of points of all edges.
    int GetSceneSizeVertices() const;

    /// In order of first appearance; null when empty. The arrays are the render's, and last until it counts more.
    void GetStripTrianglesInformations(TrianglesInformations*& sizes, int& count) const;
    void GetFanTrianglesInformations(TrianglesInformations*& sizes, int& count) const;
    void GetLODsInformations(LODsInformations*& levels, int& count) const;

    using QORDrawRender::DrawRepresentation;
    int DrawRepresentation(QORRep& rep, int inside, void*& context) override;
    void PushReference(QORRep&) override {}
    void PopReference() override {}
    QORRender* PushMatrix(const QOR4x4Matrix&) override { return this; }
    QORRender* PushMatrix(const QOR3x3Matrix&) override { return this; }
    void PopMatrix() override {}

    using QORDrawRender::IsDrawable;
    int IsDrawable(const QORGraphicAttributeSet&) override { return 1; }
    int IsDrawable(const QORGraphicAttributeSet&, const QOR3DBoundingSphere&, const QORRep&,
                   const QORGraphicMaterial*) override {
        return 1;
    }
    int IsDrawable(const QORGraphicAttributeSet&, const QOR2DBoundingBox&, const QORRep&) override { return 0; }
    int IsToSmall(const QOR3DBoundingSphere&) override { return 0; }
    int IsToSmall(const QOR2DBoundingBox&) override { return 1; }
    int Get3DLODNumber(std::span<const float>, const QOR3DBoundingSphere&) override { return 0; }
    int ViewMode(int mask) const override { return (mask & (QORViewMode::Shading | QORViewMode::Edges)) != 0; }

    void Draw3DFace(QOR3DFaceGP& face) override;
    void Draw3DCylinder(QOR3DCylinderGP& cylinder, int levelOfDetail) override;
    void Draw3DCurvedPipe(QOR3DCurvedPipeGP& pipe) override;
    void Draw3DEdge(QOR3DEdgeGP& edge) override;
    void DrawDynamicGP(QORDynamicGP&) override {}

protected:
    /// Notes one more strip or fan of `size` triangles in a list for `free`, which starts null. Without the memory for
    /// it, the list is dropped.
    static void AddInformations(TrianglesInformations** sizes, int* count, int size);

private:
    struct Counters;

    std::unique_ptr<Counters> m_counters;
};
