/*
 * Feeds points, facets and polygons to the mesh builder and compares the rep that comes out with
 * what went in. Points are added first and then named by index; StartFacetList begins again at
 * index 0, and End turns the collected facets into a rep, or gives null when there are none.
 * Facets reads triangles from the builder and TrianglesOf from the finished rep, both in one
 * canonical form. Comparing the two shows whether merging, strips or fans have lost, doubled,
 * moved or flipped a triangle.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "qor/maths/QORMathConstants.h"
#include "qor/reps/QORVisMapping.h"
#include "qor/scene/QOR3DLodRep.h"
#include "qor/scene/QOR3DPlanarFaceGP.h"
#include "qor/scene/QORSurfacicRep.h"
#include "tests/support/Near.h"

namespace {

using qor::test::Near;
using testing::ElementsAre;
using Corner = std::array<float, 3>;
using Corners = std::array<Corner, 3>;

constexpr RGBAColor kRed{255, 0, 0, 255};

class MeshBuilder : public testing::Test {
protected:
    std::vector<int> AddPoints(const std::vector<Corner>& points) {
        std::vector<int> indices;
        for (const Corner& point : points)
            indices.push_back(builder.AddPoint(point.data(), 0));
        return indices;
    }

    /// On points of its own.
    int AddPolygon(const std::vector<Corner>& points, RGBAColor colour = kRed) {
        // Gives the number of triangles made, or 0 on failure. Neighbouring polygons share no
        // index, so they can join in a strip only if the builder merges their points.
        return builder.AddPolygon(colour, int(points.size()), AddPoints(points).data(), nullptr, 0);
    }

    // Needs an empty point list, since the sides name the corners as 0 to 7. The bits of a corner
    // number are its x, y and z: corner 5 is (1, 0, 1). Each side runs counterclockwise seen from
    // outside.
    void AddCube() {
        for (int corner = 0; corner < 8; ++corner)
            AddPoints({{float(corner & 1), float(corner >> 1 & 1), float(corner >> 2)}});
        const int sides[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        for (const int* side : sides)
            builder.AddPolygon(kRed, 4, side, nullptr, 0);
    }

    void AddSquares(int first, int count, RGBAColor colour = kRed) {
        for (float x = float(first); x < float(first + count); ++x)
            AddPolygon({{x, 0, 0}, {x + 1, 0, 0}, {x + 1, 1, 0}, {x, 1, 0}}, colour);
    }

    QORRef<QORSurfacicRep> End() { return QORAdopt(builder.EndFacetList(QORVisMapping::Skin)); }

    /// From its least corner on, so that triangles compare with their winding.
    template <class Index>
    static Corners Canonical(const float* floats, int stride, const Index* indices) {
        Corners corners;
        for (int corner = 0; corner < 3; ++corner)
            std::copy_n(floats + stride * indices[corner], 3, corners[corner].begin());
        // Rotating keeps the cyclic order, so a flipped triangle still differs from the original,
        // which sorting the corners would hide.
        std::ranges::rotate(corners, std::ranges::min_element(corners));
        return corners;
    }

    std::multiset<Corners> Facets() const {
        std::multiset<Corners> all;
        int count = 0;
        // A point of the builder takes 8 floats, the first three being its position; hence the
        // stride, which is 3 for a tessellation.
        const QORVisMapping::Triangle* const facets = builder.GetFacetList(count);
        for (int facet = 0; facet < count; ++facet)
            all.insert(Canonical(builder.GetPointList(), 8, facets[facet].vertices.data()));
        return all;
    }

    static std::multiset<Corners> TrianglesOf(const QORSurfacicRep& rep) {
        std::multiset<Corners> all;
        for (int face = 0; face < rep.GeomNumberOfFaces(); ++face) {
            const QORTessellation shape = rep.GeomFace(face)->Tessellate();
            for (std::size_t first = 0; first < shape.triangles.size(); first += 3)
                all.insert(Canonical(shape.vertices.data(), 3, &shape.triangles[first]));
        }
        return all;
    }

    // Signed area in the xy plane, with z ignored: positive when the corners run counterclockwise,
    // as with (0,0), (1,0), (0,1), which gives 0.5.
    static double Area(const Corner& a, const Corner& b, const Corner& c) {
        return (double(b[0] - a[0]) * (c[1] - a[1]) - double(b[1] - a[1]) * (c[0] - a[0])) / 2;
    }

    /// Triangles that all run as the outline does, and add up to its area, cover it exactly.
    void ExpectTriangulates(const std::vector<Corner>& outline) {
        builder.StartFacetList(QORVisMapping::CounterClockwise);
        ASSERT_EQ(AddPolygon(outline), std::ssize(outline) - 2) << testing::PrintToString(outline);
        double expected = 0, covered = 0;
        // A fan from the first corner sums to the right area for concave outlines too, because the
        // parts outside are counted once with each sign.
        for (std::size_t last = 2; last < outline.size(); ++last)
            expected += Area(outline[0], outline[last - 1], outline[last]);
        for (const auto& [a, b, c] : Facets()) {
            // Multiplying by the expected area makes the test work for outlines that run either
            // way. Flat triangles fail it as well.
            EXPECT_GT(Area(a, b, c) * expected, 0);
            covered += Area(a, b, c);
        }
        EXPECT_NEAR(covered / expected, 1, 1e-5);
    }

    QORVisMapping builder;
};

TEST_F(MeshBuilder, BagsGetTheirMatrixFromALevelAboveAndShapesBakeInTheirOwn) {
    auto* root = new QOR3DBagRep;
    builder.SetBagRepRoot(root);
    auto* outer = static_cast<QOR3DBagRep*>(builder.PushBag());
    builder.SetCurrentMatrix(QOR4x4Matrix::Scaling(-1, 1, 1));
    auto* levels = static_cast<QOR3DLodRep*>(builder.PushLoDBag());
    builder.SetLoDSag(0.5f);
    auto* inner = static_cast<QOR3DBagRep*>(builder.PushBag());
    builder.SetCurrentMatrix(QOR4x4Matrix::Translation({10, 0, 0}));
    EXPECT_EQ(builder.GetCurrentMatrixStatus(), -1);
    // Root, outer, levels and inner are levels 0 to 3, so 4 is the first past the end.
    EXPECT_EQ(builder.GetBag(4), nullptr);

    builder.SetUnit(0.001);
    // The last argument asks for the unit and the current matrix: 1000 becomes 1, and the shift
    // makes it 11. The mirroring set for the outer bag is not applied to the point.
    builder.AddPoint(Corner{1000, 2000, 3000}.data(), 1);
    EXPECT_TRUE(Near(QORMathPointf(builder.GetPointList()), {11, 2, 3}));

    // The braces guarantee that the pops run from left to right. Each returns the bag that is then
    // current; the fourth finds only the root, returns null and leaves the root in place.
    EXPECT_THAT((std::array{builder.PopBag(), builder.PopBag(), builder.PopBag(), builder.PopBag()}),
                ElementsAre(levels, outer, root, nullptr));
    EXPECT_EQ(builder.GetCurrentBag(), root);
    EXPECT_TRUE(root->HasChild(*outer) && outer->HasChild(*levels));
    EXPECT_EQ(levels->GetSag(*inner), 0.5f);
    EXPECT_TRUE(outer->GetMatrix() && !inner->GetMatrix() && !root->GetMatrix());
    root->Destroy();
}

TEST_F(MeshBuilder, ANameKeepsItsFirstColour) {
    builder.SetColorName("amber", 1, 0.5f, 0, 1);
    builder.SetColorName("amber", 0, 0, 0, 0);
    // Channels are cut, not rounded: 0.5 * 255 = 127.5 becomes 127.
    EXPECT_EQ(builder.GetColorName("amber"), (RGBAColor{255, 127, 0, 255}));
    EXPECT_EQ(builder.GetColorName("Amber"), QORVisMapping::_undefinedColor);
}

TEST_F(MeshBuilder, DropsFacetsWithBadPointsAndComputesBadNormals) {
    builder.StartFacetList(QORVisMapping::Clockwise);
    AddPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1e-7f, 0, 0}, {NAN, 0, 0}});
    // Of the five triangles only the last is usable: the first has two points 1e-7 apart, the
    // second names index 5 of 5 points, the third a negative index, the fourth the point that is
    // not a number. The normal indices are bad too, as no normal was added.
    const int vertices[] = {0, 1, 3, 0, 1, 5, -1, 1, 2, 4, 4, 1, 0, 1, 2}, normals[15] = {};
    EXPECT_EQ(builder.AddFacet(kRed, 0, 5, vertices, normals, {0, 0, 1}), 1);
    // This names the missing point 5 again. The 1 does not stand for an added facet, since the rep
    // below has a single triangle.
    EXPECT_EQ(builder.AddTriangle(kRed, vertices + 3), 1);
    EXPECT_EQ(builder.AddPolygon(kRed, 5, vertices + 2, nullptr, 0), 0);
    EXPECT_EQ(builder.InsidePolygon(3, vertices + 3, {0, 0, 1}, {}), 0);

    const auto rep = End();
    // Facets declared clockwise are turned round, so the corners come out in reverse and the
    // computed normal points to -z.
    EXPECT_THAT(TrianglesOf(*rep), ElementsAre(Corners{{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}}));
    EXPECT_THAT(rep->GeomFace(0)->Tessellate().normals[2], -1);

    builder.SetPointList(1, Corner().data(), 0);
    EXPECT_FALSE(End());
}

TEST_F(MeshBuilder, StripsAndFansCoverExactlyTheFacetsGiven) {
    // The fixed seed repeats the same holes, about one square in eight, which break up the strips
    // and fans.
    std::mt19937 random(7);
    builder.SetFlagCondenseVertex(1);
    builder.SetCreaseAngle(1);
    builder.SetFlagLevelOfDetail(1);
    for (float y = 0; y < 20; ++y) {
        for (float x = 0; x < 20; ++x) {
            const auto at = [](float u, float v) { return Corner{u, v, std::sin(u * v) / 2}; };
            // The blue value is cut to 0, 1 or 2 for rows 0 to 7, 8 to 15 and 16 to 19, hence the
            // three faces expected below.
            if (random() % 8)
                AddPolygon({at(x, y), at(x + 1, y), at(x + 1, y + 1), at(x, y + 1)}, {0, 0, std::uint8_t(y / 8), 255});
        }
    }
    const auto given = Facets();
    const auto rep = End();
    EXPECT_EQ(TrianglesOf(*rep), given);
    ASSERT_EQ(rep->GeomNumberOfFaces(), 3);
    const QORFaceArrays arrays = rep->GeomFace(0)->Get();
    // Lengths count vertices, so a strip has at least 4 triangles and a fan at least 3. Shorter
    // runs stay single triangles.
    EXPECT_GE(std::ranges::min(arrays.stripLengths), 6);
    EXPECT_GE(std::ranges::min(arrays.fanLengths), 5);
    EXPECT_GT(arrays.GetSingleTriangleCount(), 0);
    EXPECT_GT(rep->NumberOfLODs(), 0);
}

TEST_F(MeshBuilder, ADiscIsOneFanAndABandOneStrip) {
    constexpr int kSectors = 3000;
    builder.SetFlagCondenseVertex(1);
    const auto rim = [](int sector) {
        // The remainder makes the last rim point identical to the first, so that the ring closes
        // exactly.
        return Corner{float(std::cos(QOR2PI * (sector % kSectors) / kSectors)),
                      float(std::sin(QOR2PI * (sector % kSectors) / kSectors)), 0};
    };
    for (int sector = 0; sector < kSectors; ++sector)
        AddPolygon({{0, 0, 0}, rim(sector), rim(sector + 1)});
    for (float x = 5; x < 10; ++x) {
        AddPolygon({{x, 1, 0}, {x, 0, 0}, {x + 1, 1, 0}});
        // The two shared corners differ in z from those of the triangle above by less than a
        // millionth, which merging has to bridge.
        AddPolygon({{x + 1, 1, 5e-7f}, {x, 0, -4e-7f}, {x + 1, 0, 0}});
    }
    const auto rep = End();
    const QORFaceArrays arrays = rep->GeomFace(0)->Get();
    // A fan of n triangles has n + 2 vertices, as the closing rim point is repeated. The band has
    // 5 * 2 = 10 triangles and so 12 vertices.
    EXPECT_THAT(arrays.fanLengths, ElementsAre(kSectors + 2));
    EXPECT_THAT(arrays.stripLengths, ElementsAre(12));
}

TEST_F(MeshBuilder, NeitherMergingNorStripsUseAFacetTwice) {
    builder.SetFlagCondenseVertex(1);
    for (int copy = 0; copy < 2; ++copy)
        AddPolygon({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Two corners lie 1.6e-6 apart with the origin of the other triangles between them. Merging
    // both into it would collapse this triangle, so the count of 3 shows that it survives.
    AddPolygon({{-8e-7f, 0, 0}, {8e-7f, 0, 0}, {0, 5, 0}});
    const auto rep = End();
    EXPECT_EQ(TrianglesOf(*rep).size(), 3u);
    EXPECT_EQ(rep->GeomFace(0)->Get().GetSingleTriangleCount(), 3);
}

TEST_F(MeshBuilder, CreasesSplitNormals) {
    // Sides of a cube meet at about 1.57 radians. A crease of 0.5 keeps them apart, 6 * 4 = 24
    // vertices, while 4 smooths across the edges and leaves 8.
    for (const auto& [crease, vertexCount] : {std::pair{0.5f, 24u}, {4.f, 8u}}) {
        builder.StartFacetList(QORVisMapping::CounterClockwise);
        builder.SetCreaseAngle(crease);
        AddCube();
        const auto rep = End();
        ASSERT_EQ(rep->GeomNumberOfFaces(), 1);
        EXPECT_FLOAT_EQ(rep->GetBoundingElement().GetRadius(), std::sqrt(3.f) / 2);
        const QORTessellation shape = rep->GeomFace(0)->Tessellate();
        ASSERT_EQ(shape.vertices.size(), 3 * vertexCount);
        for (std::size_t first = 0; first < shape.vertices.size(); first += 3) {
            const float outward = Dot(QORMathPointf(&shape.vertices[first]) - QORMathPointf(.5f, .5f, .5f),
                                      QORMathVectorf(&shape.normals[first]));
            // A side normal gives 0.5. A smoothed one gives 0.866 along the diagonal, but 0.816 if
            // it leans towards one side as (2, 1, 1) does; the tolerance admits both.
            EXPECT_NEAR(outward, crease < 1 ? 0.5f : 0.84f, 0.03f);
        }
    }
}

TEST_F(MeshBuilder, GivenNormalsOrientFacetsAndSplitPointsWhereTheyDiffer) {
    builder.StartFacetList(QORVisMapping::FromNormals);
    AddPoints({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    for (const float lean : {0.f, 0.05f, 0.5f})
        builder.AddNormal(Corner{lean, 0, -1}.data(), 0);
    // Point 0 is used with leans 0 and 0.05, which are close enough to share a vertex. Point 2 is
    // used with 0 and 0.5 and is split, so four points become five vertices.
    const int vertices[] = {0, 1, 2, 0, 2, 3}, normals[] = {0, 0, 0, 1, 2, 0};
    builder.AddFacet(kRed, 0, 2, vertices, normals, {0, 0, 1});
    const auto rep = End();
    EXPECT_EQ(rep->GeomFace(0)->Get().vertices.size(), 3 * 5u);
    // The given normals point to -z and win over the facet normal of +z passed above, so the
    // triangles come out clockwise.
    for (const auto& [a, b, c] : TrianglesOf(*rep))
        EXPECT_LT(Area(a, b, c), 0);
}

TEST_F(MeshBuilder, GroupsEndAtAColourOrAfterALargeFlatRun) {
    const std::vector<Corner> tilted{{0, 5, 0}, {1, 5, 0}, {0, 6, 1}};
    AddSquares(0, 10);
    AddPolygon(tilted);
    AddSquares(20, 2, {0, 0, 0, 127});
    AddSquares(30, 5, {0, 0, 0, 128});
    AddPolygon(tilted, {0, 0, 0, 128});
    const auto rep = End();
    std::vector<std::pair<bool, bool>> planarAndTransparent;
    for (int face = 0; face < rep->GeomNumberOfFaces(); ++face) {
        planarAndTransparent.emplace_back(QORKindCast<QOR3DPlanarFaceGP>(rep->GeomFace(face)),
                                          rep->GeomFaceAttribut(face)->GetTransparentMode());
    }
    using testing::Pair;
    // The 20 flat triangles of the ten red squares end a group, leaving the tilted one to itself.
    // The 10 of the last five squares do not, so that group is not planar. Alpha 127 counts as
    // transparent and 128 does not.
    EXPECT_THAT(planarAndTransparent,
                ElementsAre(Pair(true, false), Pair(true, false), Pair(true, true), Pair(false, false)));
    EXPECT_EQ(rep->GetGraphicAttributeSet().GetColorRGBA(), 0xFF0000FFu);
}

TEST_F(MeshBuilder, PolygonsTriangulateToTheirOwnArea) {
    // The last outline is a square with a hole, joined by an edge walked both ways. The inner ring
    // runs the opposite way, so the area is 16 - 4 = 12, and its 10 corners give 8 triangles.
    const std::vector<Corner> outlines[] = {
        {{-1, 0}, {0, 5}, {1, 0}, {0, 10}},
        {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}},
        {{4000, 6000}, {2000, 4000}, {0, 6000}, {-1000, 0}, {6000, -1000}},
        {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}},
        {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {1, 1}, {1, 3}, {3, 3}, {3, 1}, {1, 1}},
    };
    for (const auto& outline : outlines)
        ExpectTriangulates(outline);

    std::mt19937 random(3);
    for (int count = 4; count < 200; count += 7) {
        std::vector<Corner> star;
        for (int corner = 0; corner < count; ++corner) {
            // The angle grows steadily and the radius stays at 1 or more, so the outline never
            // crosses itself however jagged it is.
            const double radius = 1 + random() % 1000 / 100.0, angle = QOR2PI * corner / count;
            star.push_back({float(radius * std::cos(angle)), float(radius * std::sin(angle)), 0});
        }
        ExpectTriangulates(star);
    }
}

TEST_F(MeshBuilder, CornersInLineSpoilNeitherTheCutNorTheNormalInATiltedPlane) {
    const std::vector<Corner> outlines[] = {
        {{0, 0}, {1, 0}, {1, 1}, {1, 1}},
        {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
        {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}},
        {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
        {{0, 0}, {4, 0}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 3}, {1, 3}, {1, 4}, {0, 4}},
    };
    std::mt19937 random(5);
    const auto any = [&] { return float(random() % 2001) / 1000 - 1; };
    for (std::vector<Corner> outline : outlines) {
        for (int trial = 0; trial < 200; ++trial) {
            // Over the trials every corner takes its turn as the first, including those in line
            // with their neighbours.
            std::ranges::rotate(outline, outline.begin() + 1);
            builder.StartFacetList(QORVisMapping::CounterClockwise);
            // The z of 1 keeps the axis from being zero. After turning and shifting, rounding
            // leaves corners only nearly in line or in one plane.
            const QOR4x4Matrix turn = QOR4x4Matrix::Rotation(3 * any(), {any(), any(), 1});
            builder.SetCurrentMatrix(turn * QOR4x4Matrix::Translation({100 * any(), 100 * any(), 100 * any()}));
            std::vector<int> indices;
            for (const Corner& corner : outline)
                indices.push_back(builder.AddPoint(corner.data(), 1));
            int count = int(indices.size());
            // The repeated corner in the first outline rules out asking for n - 2 triangles here.
            ASSERT_GT(builder.AddPolygon(kRed, count, indices.data(), nullptr, 0), 0);
            // The call overwrites count, and the arrow reads the first facet, so only its normal
            // is compared.
            ASSERT_TRUE(Near(builder.GetFacetList(count)->normal, turn * QORMathVectorf(0, 0, 1), 1e-3));
        }
    }
}

TEST_F(MeshBuilder, APolygonThatFailsSaysSoAndAddsNothing) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(AddPolygon({{0, 0}, {1, 0}}), 0);
    EXPECT_EQ(AddPolygon({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}), 0);
    // The edge from (0, 4) to (8, 2) crosses the side at x = 6, so no triangulation exists. The
    // messages are expected in the order of these calls.
    EXPECT_EQ(AddPolygon({{0, 0}, {6, 0}, {6, 4}, {0, 4}, {8, 2}, {9, 5}}), 0);
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        testing::StartsWith(" --- Invalid polygon\n --- Flat polygon detected.\n --- Triangulation of a Polygon"));
    EXPECT_FALSE(End());
}

TEST_F(MeshBuilder, TheOutlineOfAPolygonIsInside) {
    const std::vector<int> square = AddPoints({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // The second point lies on an edge and counts as inside. The last is in line with that edge
    // but beyond its end.
    for (const auto& [point, inside] :
         {std::pair{QORMathPointf(.5f, .5f, 0), 1}, {{.5f, 0, 0}, 1}, {{2, 2, 0}, 0}, {{2, 0, 0}, 0}})
        EXPECT_EQ(builder.InsidePolygon(4, square.data(), {0, 0, 1}, point), inside);
    // The angle is measured about the given axis over a full turn: seen along -z, a quarter turn
    // from x to y becomes three quarters.
    EXPECT_FLOAT_EQ(QORVisMapping::AngleBetween({1, 0, 0}, {0, 1, 0}, {0, 0, -1}), float(1.5 * QORPI));
}

}  // namespace
