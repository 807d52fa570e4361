#pragma once

#include <map>
#include <optional>
#include <vector>

#include "plugins/vrml/common/Budget.h"
#include "plugins/vrml/common/IndexedSet.h"
#include "qor/reps/QORVisMapping.h"
#include "qor/scene/QORGraphicPrimitive.h"
#include "qor/system/QORRef.h"

namespace qor::vrml {

/// Primitives of one dimension, which shapes of any colour may share.
struct Geometry {
    struct Element {
        QORRef<QORGraphicPrimitive> primitive;
        /// Without one it takes the shape's.
        std::optional<QORRgba> color;
    };

    std::vector<Element> elements;
    /// In triangles, segments or points.
    std::size_t size = 0;
};

/// Readers keep a normal that they are given when it is of unit length, and normalise it otherwise. This one is of unit
/// length, so it reads back the same. A term below the least normal float says nothing, and is lost where a reader
/// joins normals: it is zero here, both where a normal is written and where a triangle is judged by it, so that a
/// triangle turns the same way when its normal is read back.
QORMathVectorf Steady(QORMathVectorf normal);

/// Makes primitives from indexed sets. Throws `Error` for a point that does not exist.
class Mesher {
public:
    explicit Mesher(Budget& budget) : m_budget(budget) {}

    /// The builder groups facets by the first of each run, and the triangles of a face that it made may have to be
    /// turned to face their normals, or get normals where it made none; read back from a file, they would be grouped
    /// otherwise. A face whose normals all but agree may read back flat, with one normal, from another first triangle.
    /// So such faces are built again from their triangles as they stand, as a file holds them, until the builder gives
    /// back what it was given: they read back as they were read.
    Geometry MakeFaces(const IndexedSet& set);
    /// The faces that a reader makes of a mesh whose corners all have normals, as a file holds it.
    Geometry ReadBack(const QORTessellation& mesh);
    Geometry MakeLines(const IndexedSet& set);
    /// Takes all the points; their colours come in order.
    Geometry MakePoints(const IndexedSet& set);

private:
    /// Gives the builder only the points or normals that a set uses, since many sets may share one long list.
    class Renumbering {
    public:
        /// `kNone` until it is assigned.
        int& operator[](int index);
        void Clear();

    private:
        std::vector<int> m_numbers;
        std::vector<int> m_assigned;
    };

    /// `rebuilds` is how often the faces were built again so far, the last time from `source`, if any.
    Geometry BuildFaces(const IndexedSet& set, int rebuilds, const QORTessellation* source = nullptr);
    /// The builder's mesh of the faces, with their colours or those of their corners.
    QORRef<QORSurfacicRep> Build(const IndexedSet& set, const std::vector<Run>& faces, bool paints);
    /// Builds the face again from its triangles and normals as a file holds them. A face that is settled but may read
    /// back flat is built again only to see whether a reader that starts from another triangle takes it for flat:
    /// where the builder then splits it (`onlyWhole`), it stays as it was built, since a reader of its file keeps it
    /// whole by the same rule, and a split would show more faces than were read.
    void AddRebuilt(Geometry& geometry, const Geometry::Element& face, int rebuilds, bool onlyWhole);
    Geometry BuildMesh(const QORTessellation& mesh, int rebuilds, bool isRebuilt);
    /// The set as triangles with a normal at each corner, as a file holds them; nothing when it holds anything else.
    std::optional<QORTessellation> TrianglesOf(const IndexedSet& set) const;
    bool IsSettled(const IndexedSet& set, const QORGraphicPrimitive& face, bool changed, bool isOnly,
                   const QORTessellation* source) const;
    int PointIndex(const IndexedSet& set, const Run& run, int corner) const;
    QORMathVectorf PointAt(const IndexedSet& set, const Run& run, int corner) const;
    /// Whether the corner stands where the next one does, and so is passed over.
    bool IsRepeated(const IndexedSet& set, const Run& face, int corner) const;
    /// That of its first corner that is not passed over.
    QORRgba ColorOf(const IndexedSet& set, const Run& face) const;
    bool PaintsVertices(const IndexedSet& set, const std::vector<Run>& faces) const;
    void GatherCorners(const IndexedSet& set, const Run& face);
    bool RunsBackwards(const IndexedSet& set, const Run& face) const;
    void AddPolygon(QORRgba color);
    void NoteCornerColors(const IndexedSet& set, const Run& face, int firstFacet);
    Geometry::Element MakePaintedFace() const;
    int GetFacetCount() const;

    Budget& m_budget;
    QORVisMapping m_builder;
    Renumbering m_pointNumbers;
    Renumbering m_normalNumbers;
    /// Of the polygon in hand, in the builder's numbers.
    std::vector<int> m_vertices;
    std::vector<int> m_normals;
    std::vector<QORRgba> m_colorOfPoint;
    /// Three for each of the builder's facets.
    std::vector<QORRgba> m_cornerColors;
};

}  // namespace qor::vrml
