#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "qor/QORExport.h"
#include "qor/maths/QOR3DBoundingSphere.h"
#include "qor/maths/QOR4x4Matrix.h"

class QOR3DBagRep;
class QOR3DFaceGP;
class QOR3DRep;
class QORSurfacicRep;

struct RGBAColor {
    unsigned char red, green, blue, alpha;

    bool operator==(const RGBAColor&) const = default;
};

/// Turns the points and facets of an imported mesh into reps. It never destroys a rep that it has handed out.
///
///     builder.SetBagRepRoot(root);
///     builder.StartFacetList(QORVisMapping::CounterClockwise);
///     builder.SetPointList(4, corners, 0);
///     builder.AddPolygon(colour, 4, indices, nullptr, 0);
///     builder.AddChildToCurrentBag(builder.EndFacetList(QORVisMapping::Skin));
class QOR_VIS_API QORVisMapping {
public:
    /// How the corners of the facets run, seen from outside.
    enum VertexOrder : int { FromNormals = 0, CounterClockwise = 1, Clockwise = 2 };
    /// Becomes the type of the faces' attribute sets.
    enum FacetObjectType : int { Line = 0, Edge = 1, Skin = 2, Volume = 3 };

    /// The index of no point, normal or facet.
    static constexpr int kNone = -1;

    struct Triangle {
        enum State : int { Added = -1, Free = 0, InFan = 1, InStrip = 2, Single = 3 };

        std::array<int, 3> vertices;
        std::array<int, 3> normals;
        /// For each corner, the next facet that uses the same point.
        std::array<int, 3> next;
        RGBAColor color;
        int flag;
        State state;
        QORMathVectorf normal;

        /// `point` must be one of the three.
        int CornerOf(int point) const { return vertices[0] == point ? 0 : vertices[1] == point ? 1 : 2; }
        bool Uses(int point) const { return vertices[CornerOf(point)] == point; }
    };

    static const RGBAColor _undefinedColor;

    QORVisMapping();
    QORVisMapping(const QORVisMapping&) = delete;
    QORVisMapping& operator=(const QORVisMapping&) = delete;
    /// Prints the number of triangles that it has been given.
    virtual ~QORVisMapping();

    /// Lets nested readers reach a builder. Null once that builder has died.
    static void SetCurrentMapping(QORVisMapping* const mapping) { _CURRENT_MAPPING = mapping; }
    static QORVisMapping* GetCurrentMapping() { return _CURRENT_MAPPING; }

    // Options

    /// Facets that meet at a larger angle, in radians, do not share computed normals.
    void SetCreaseAngle(float angle) { m_creaseAngle = angle; }
    float GetCreaseAngle() const { return m_creaseAngle; }
    /// Scales the points that are added from now on.
    void SetUnit(double unit) { m_unit = unit; }
    void SetFlagLevelOfDetail(int on) { m_makesLevelsOfDetail = on; }
    int GetFlagLevelOfDetail() const { return m_makesLevelsOfDetail; }
    /// Whether `EndFacetList` merges points that coincide.
    void SetFlagCondenseVertex(int on) { m_condenses = on; }
    int GetFlagCondenseVertex() const { return m_condenses; }

    // The stack of bags, whose level 0 is the root. A bag gets its matrix only when another level is pushed on it; the
    // shapes of an innermost level take that level's matrix through `useMatrix`.

    void SetBagRepRoot(QOR3DBagRep* const root);
    QOR3DBagRep* GetBagRepRoot() const;
    /// Answer the new level's rep.
    QOR3DRep* PushBag();
    QOR3DRep* PushLoDBag();
    /// Hangs the top level's rep in the level below, and answers that level's. At level 0 it only answers null.
    QOR3DRep* PopBag();
    /// Where the level has no bag, `rep` stays the caller's.
    void AddChildToCurrentBag(QOR3DRep* const rep);
    /// In a level-of-detail bag, the sag of the children that follow.
    void SetLoDSag(float sag) { m_levels.back().sag = sag; }

    int GetDepthOfBag() const { return static_cast<int>(m_levels.size()) - 1; }
    /// Null for a level that is not on the stack.
    QOR3DRep* GetBag(int level) const;
    QOR3DRep* GetCurrentBag() const { return GetBag(GetDepthOfBag()); }

    void SetCurrentMatrix(const QOR4x4Matrix& matrix);
    /// Null for a level that is not on the stack. The matrix lasts as long as its level.
    QOR4x4Matrix* GetMatrix(int level) const;
    QOR4x4Matrix* GetCurrentMatrix() const { return m_levels.back().matrix.get(); }
    int IsMatrixIdentity(int level) const;
    /// -1 when the matrices of all levels together mirror, else 1.
    int GetCurrentMatrixStatus() const { return m_levels.back().sign; }

    // Colours, with components from 0 to 1

    /// A name that is known keeps its colour.
    int SetColorName(const char* const name, float red, float green, float blue, float alpha);
    /// `_undefinedColor` for an unknown name.
    RGBAColor GetColorName(const char* const name) const;
    int IsColorNameExist(const char* const name) const;
    static RGBAColor ConvertColorInRGBA(float red, float green, float blue, float alpha);

    // Points and normals. `useMatrix` applies the matrix of the top level. `Add` answers the new index, or `kNone`.

    int AddPoint(const double* const xyz, int useMatrix);
    int AddPoint(const float* const xyz, int useMatrix);
    void SetPointList(int count, const float* const xyz, int useMatrix);
    /// Eight floats for each point: its coordinates, its normal (after `EndFacetList`), and two of no use to callers.
    const float* GetPointList() const;

    int AddNormal(const double* const xyz, int useMatrix);
    int AddNormal(const float* const xyz, int useMatrix);
    /// Without `useMatrix`, the normals are taken to be unit already.
    void SetNormalList(int count, const float* const xyz, int useMatrix);
    const float* GetNormalList() const;

    // Facets. A triangle is dropped when two of its points coincide or one does not exist. `normals` may be null; a
    // normal that does not exist by `EndFacetList` is computed.

    /// Forgets all points, normals and facets.
    void StartFacetList(VertexOrder order);
    /// Adds `count` triangles of three indices each. These two answer the size of the list, or 0 on failure.
    int AddFacet(RGBAColor color, int flag, int count, const int* const vertices, const int* const normals,
                 const QORMathDirectionf& normal);
    int AddTriangle(RGBAColor color, const int* const vertices);
    /// Adds a flat polygon, which may be concave, and answers its number of triangles. One that cannot be triangulated
    /// adds nothing and answers 0.
    int AddPolygon(RGBAColor color, int count, const int* const vertices, const int* const normals, int flag);
    /// A rep for the caller to own, with a face for each run of facets of one colour; null without facets.
    QORSurfacicRep* EndFacetList(FacetObjectType type);
    const Triangle* GetFacetList(int& count) const;

    // Geometry

    /// Also 1 when either is null.
    static int PointEqual(const QORMathPointf* a, const QORMathPointf* b);
    /// From 0 to pi.
    float GetAngle(const QORMathVectorf& a, const QORMathVectorf& b) const;
    /// From `a` to `b`, anticlockwise about `reference`: from 0 to 2 pi.
    static float AngleBetween(const QORMathVectorf& a, const QORMathVectorf& b, const QORMathVectorf& reference);
    /// The outline counts as inside.
    int InsidePolygon(int count, const int* const vertices, const QORMathDirectionf& normal,
                      const QORMathPointf& point) const;

    static void _generateLevelOfDetail(QORSurfacicRep* const rep);

protected:
    /// Takes over `matrix`; null stands for the identity.
    QOR3DRep* _pushBag(int isLevelOfDetail, QOR3DRep* const rep, QOR4x4Matrix* const matrix);

    /// Make room for `count` more: 0 on success.
    int _allocPointList(int count);
    int _allocNormalList(int count);
    int _allocFacet(int count);
    /// Answers the new number of normals, or 0.
    int _addNormalList(const float* const xyz);
    /// Gives `facet`, which follows `previous` in the point's chain, a chain of its own on a copy of the point.
    int _dupPointList(int point, int facet, int previous);
    /// By x, then y, then z: -1 when `a` comes first, 0 when they coincide.
    static int _vertexSortOrder(const QORMathPointf& a, const QORMathPointf& b);

    // The stages of `EndFacetList`

    void _condenseVertex();
    void _computeFacetSense();
    /// 0 on success.
    int _computeVertexDefinition();
    float _computeTriangleArea(int facet) const;

    // Those for each group. They answer how many they made, or the length of the one.

    void _generateVertexIndex();
    int _generateTriangleStrip();
    int _generateTriangleFan();
    int _generateSingleTriangle();
    int _generateOneTriangleStrip(int facet, int a, int b, int c);
    int _generateOneTriangleFan(int facet, int a, int b, int c);
    /// The first other facet in the chain of `a` that also has `b`, or `kNone`.
    int _twinTriangleEdge(int facet, int a, int b, int& third) const;

    static QORVisMapping* _CURRENT_MAPPING;

private:
    struct Level {
        QOR3DRep* rep = nullptr;
        std::unique_ptr<QOR4x4Matrix> matrix = std::make_unique<QOR4x4Matrix>();
        int sign = 1;
        bool isLevelOfDetail = false;
        float sag = 0;
    };

    struct Point {
        QORMathPointf position;
        QORMathVectorf normal = {};
        int indexInFace = kNone;
        int firstFacet = kNone;
    };

    /// Strips or fans, one after the other.
    struct Runs {
        std::vector<int> indices;
        std::vector<int> lengths;
    };

    /// The facets from `first` to before `end`, and the face that they are becoming.
    struct Group {
        int first = 0;
        int end = 0;
        bool isPlanar = false;
        std::vector<int> points;
        std::vector<float> coordinates;
        std::vector<float> normals;
        std::vector<int> singles;
        Runs strips;
        Runs fans;
    };

    class EarClipper;

    bool HasPoints(const int* indices, int count) const;
    const QORMathPointf& At(int point) const { return m_points[point].position; }
    QORMathVectorf NormalOf(int a, int b, int c) const;
    int& NextOf(int facet, int point) { return m_facets[facet].next[m_facets[facet].CornerOf(point)]; }
    int NextOf(int facet, int point) const { return m_facets[facet].next[m_facets[facet].CornerOf(point)]; }
    QORMathVectorf NormalOfTriangles(const std::vector<int>& points) const;
    bool IsProper(const Triangle& facet) const;
    void Link(int facet);
    std::vector<int> CutQuadrilateral(const int* vertices) const;

    int LastFacetOf(int point) const;
    bool ShareFacet(int point, int other) const;
    bool DefineNormal(int point);
    bool MoveToCopy(int point, int facet, int previous, int& copy);

    QORSurfacicRep* MakeRep(FacetObjectType type);
    void StartGroup(int first);
    bool LiesInPlane(const Triangle& facet, const QORMathVectorf& normal) const;
    QOR3DFaceGP* MakeFace();
    int GenerateRuns(int (QORVisMapping::*generateOne)(int, int, int, int), int firstCorner);
    int GrowRun(Triangle::State kind, int facet, std::array<int, 3> start);
    int FindTwinAtHub(int facet, int hub, int other) const;

    std::vector<Level> m_levels;
    std::unordered_map<std::string, RGBAColor> m_colors;
    float m_creaseAngle = 0.5f;
    double m_unit = 1;
    bool m_makesLevelsOfDetail = false;
    bool m_condenses = false;
    int m_triangleTotal = 0;

    VertexOrder m_order = CounterClockwise;
    std::vector<Point> m_points;
    std::vector<QORMathVectorf> m_normals;
    std::vector<Triangle> m_facets;
    QOR3DBoundingSphere m_sphere;
    Group m_group;
    /// For each point with a long chain, and each of its neighbours: the first two facets that have both.
    mutable std::unordered_map<int, std::unordered_map<int, std::array<int, 2>>> m_hubs;
};
