// What becomes reps: VRML files, facets and polygons, and MBX buffers.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>

#include "qor/input/QORPickPathList.h"
#include "qor/input/QORPicking.h"
#include "qor/reps/QORVisLodTools.h"
#include "qor/reps/QORVisMapping.h"
#include "qor/reps/QORVrml.h"
#include "qor/scene/QOR3DLodRep.h"
#include "qor/scene/QOR3DPointRep.h"
#include "qor/scene/QOR3DPolylineGP.h"
#include "qor/scene/QORSurfacicRep.h"
#include "tests/fuzz/Target.h"
#include "tests/support/MbxBuffer.h"
#include "tests/support/Stage.h"

namespace qor::fuzz {
namespace {

using namespace test;

double CountInstances(const QORRep& rep, std::unordered_map<const QORRep*, double>& known) {
    double& count = known[&rep];
    if (count == 0) {
        count = 1;
        if (const list<QORRep>* const children = rep.GetChildren()) {
            for (const QORRep* child : *children)
                count += CountInstances(*child, known);
        }
    }
    return count;
}

class SceneTarget : public Target {
protected:
    /// Frames and picks the scene, and for one input in several draws it too, which is far slower.
    bool Show(QORRep* scene, std::string_view input) {
        constexpr int kMostInstances = 200, kInputsPerFrame = 16;
        if (!scene)
            return false;
        const QOR3DBoundingSphere sphere = scene->GetVisibleSphere(1);
        if (std::unordered_map<const QORRep*, double> known; CountInstances(*scene, known) > kMostInstances)
            return true;

        m_stage.camera.AddRep(scene);
        m_stage.camera.Set({0, 0, 100}, {0, 0, -1}, {0, 1, 0});
        m_stage.camera.SetZoom(1);
        m_stage.camera.Reframe(Stage::kWidth, Stage::kHeight, m_stage.support.GetMMInSupportUnit(), 1, sphere);
        for (const auto& [style, reach] : {std::pair(QORPickAll, 2), {QORPickVisible, 20}, {QORPickInside, 99}}) {
            QORPickPathList paths;
            QORPickInWindow(m_stage.support, style, Stage::kWidth / 2, Stage::kHeight / 2, reach, reach, paths);
        }
        if (std::hash<std::string_view>()(input) % kInputsPerFrame == 0)
            m_stage.support.Draw();
        return true;
    }

private:
    Stage m_stage;
};

const std::vector<std::string> kVrml1Seeds = {
    R"(Coordinate3 { point [ 0 0 0, 2 0 0, 1 1 1, 2 2 0, 0 2 0 ] } ShapeHints { creaseAngle 1 vertexOrdering CLOCKWISE }
       IndexedFaceSet { coordIndex [ 0 1 2 3 4 -1 0 1 3 4 ] })",
    R"(Coordinate3 { point [ 0 0 0, 2 0 0, 0 2 0 ] } Normal { vector 0 0 1 } NormalBinding { value PER_FACE }
       Material { diffuseColor [ 1 0 0, 0 1 0 ] transparency .5 } MaterialBinding { value PER_VERTEX_INDEXED }
       IndexedFaceSet { coordIndex [ 0 1 2 ] materialIndex [ 0 1 1 ] })",
    R"(Coordinate3 { point [ 0 0 0, 2 0 0, 0 2 0 ] } MatrixTransform { matrix 1 0 0 0 0 1 0 0 0 0 1 0 8 2 0 1 }
       IndexedLineSet { coordIndex [ 0 1 2 ] } PointSet { startIndex 1 numPoints 2 })",
    R"(DEF A Separator { Cube { width 3 } } LOD { range 9 USE A Group { Scale { scaleFactor 1 2 3 } USE A } })",
    R"(Switch { whichChild -3 Transform { rotation 0 0 1 2 center 1 0 0 } Cone { parts (BOTTOM | TOP) height 0x3 } })",
};

const std::vector<std::string> kVrml2Seeds = {
    R"(Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 2 0 0, 1 1 1, 2 2 0, 0 2 0 ] }
       coordIndex [ 0 1 2 3 4 -1 0 1 3 4 ] creaseAngle 1 ccw FALSE } })",
    R"(Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 2 0 0, 0 2 0 ] } coordIndex [ 0 1 2 ]
       color Color { color [ 1 0 0, 0 1 0 ] } colorIndex [ 0 1 1 ] normal Normal { vector 0 0 1 } } })",
    R"(Shape { geometry IndexedLineSet { coord DEF P Coordinate { point [ 0 0 0, 2 0 0 ] } coordIndex [ 0 1 ] } }
       Shape { geometry PointSet { coord USE P } appearance Appearance { material Material { transparency .5 } } })",
    R"(DEF A Shape { geometry Box { size 1 2 3 } } LOD { range 9 level [ USE A
       Transform { scale 1 2 3 rotation 0 0 1 2 translation 4 0 0 scaleOrientation 1 0 0 1 children USE A } ] })",
    R"(PROTO P [ field SFBool b TRUE ] { } EXTERNPROTO E [ ] "\"" DEF S Script { eventIn SFTime t } ROUTE S.a TO S.t
       Switch { whichChoice 1 choice [ NULL Shape { geometry Cylinder { side FALSE top FALSE radius 2 } } ] })",
};

/// The input is what follows the header.
template <int version>
class Vrml : public SceneTarget {
    std::vector<std::string> Seeds() override { return version == 1 ? kVrml1Seeds : kVrml2Seeds; }

    bool Read(std::string_view bytes) override {
        const std::string header = version == 1 ? "#VRML V1.0 ascii\n" : "#VRML V2.0 utf8\n";
        const QOROwnedRep<QORRep> scene(QORReadVrml(Store("scene.wrl", header + std::string(bytes)).c_str()));
        return Show(scene.get(), bytes);
    }
};

/// The input is a program for the builder: a byte for each call, and then its arguments.
class Facets : public SceneTarget {
    enum Call : char { Start, Point, FarPoint, Points, Normal, Facet, Triangle, Polygon, Options, End, kCallCount };

    std::vector<std::string> Seeds() override {
        const std::string star = {Point, 0, 0, 0, Point, 4, 0, 0, Point, 2, 1, 0,
                                  Point, 4, 4, 0, Point, 0, 4, 0, Point, 2, 2, 3};
        return {star + std::string{Polygon, 1, 5, 0, 1, 2, 3, 4, -1, -1, -1, -1, -1, End},
                star + std::string{Options, 3,        9, Triangle, 1, 0, 1,        5, Triangle, 1, 1, 3,
                                   5,       Triangle, 1, 3,        4, 5, Triangle, 1, 4,        0, 5, End},
                std::string{Start, 0} + star + std::string{Normal, 0, 0, -1, Facet, 2, 0, 1, 5, 0, 0, 0, 0, 0, 1, End}};
    }

    bool Read(std::string_view bytes) override {
        QORVisMapping builder;
        bool built = false;
        for (m_rest = bytes; !m_rest.empty();) {
            if (const auto call = static_cast<Call>(Take(m_rest) % kCallCount); call != End)
                Feed(builder, call);
            else
                built |= Show(QOROwnedRep<QORRep>(builder.EndFacetList(QORVisMapping::Skin)).get(), bytes);
        }
        return built;
    }

    void Feed(QORVisMapping& builder, Call call) {
        switch (call) {
            case Start: return builder.StartFacetList(static_cast<QORVisMapping::VertexOrder>(Take(m_rest) % 3));
            case Point: builder.AddPoint(TakeSmall<float>(3).data(), 0); return;
            case FarPoint: builder.AddPoint(Take<std::array<float, 3>>(m_rest).data(), 0); return;
            case Normal: builder.AddNormal(TakeSmall<float>(3).data(), 0); return;
            case Points: {
                const int count = Take(m_rest) % 8;
                return builder.SetPointList(count, TakeSmall<float>(3 * count).data(), 0);
            }
            case Options: {
                const unsigned flags = Take(m_rest);
                builder.SetFlagCondenseVertex(flags & 1);
                builder.SetFlagLevelOfDetail(flags & 2);
                return builder.SetCreaseAngle(Take<std::int8_t>(m_rest) / 16.f);
            }
            default: return AddFace(builder, call);
        }
    }

    void AddFace(QORVisMapping& builder, Call call) {
        const RGBAColor color{Take(m_rest), 0, 0, 255};
        const int count = call == Polygon ? Take(m_rest) % 64 : 3;
        const std::vector<int> vertices = TakeSmall<int>(count);
        if (call == Triangle) {
            builder.AddTriangle(color, vertices.data());
            return;
        }
        const std::vector<int> normals = TakeSmall<int>(count);
        if (call == Polygon)
            builder.AddPolygon(color, count, vertices.data(), normals.data(), 0);
        else
            builder.AddFacet(color, 0, 1, vertices.data(), normals.data(), QORMathVectorf(TakeSmall<float>(3).data()));
    }

    /// Small whole numbers make points that coincide or line up, and indices that exist.
    template <class T>
    std::vector<T> TakeSmall(int count) {
        std::vector<T> numbers(count);
        for (T& number : numbers)
            number = Take<std::int8_t>(m_rest);
        return numbers;
    }

    std::string_view m_rest;
};

class Mbx : public SceneTarget {
    std::vector<std::string> Seeds() override {
        const float wire[] = {0, 0, 3, 3, 3, 3};
        const QOROwnedRep<QOR3DLodRep> levels(new QOR3DLodRep);
        QORSurfacicRep* const body = NewBoxWithEdges(kRed, kWhite);
        body->AddGeomElt(QORGeomWireEdge, new QOR3DPolylineGP(wire, 2), new QORGraphicAttributeSet(Coloured(kBlue)));
        body->AddLOD(NewBoxFace(), nullptr, 0.5f);
        levels->AddLod(body, 0);
        levels->AddLod(Moved(body, {1, 2, 3}), 2);
        const QOROwnedRep<QORRep> point(Moved(new QOR3DPointRep({1, 1, 0}), {1, 0, 0}));

        const float vertices[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1};
        const int corners[] = {0, 3, 6, 9}, lengths[] = {4};
        const QOROwnedRep<QORSurfacicRep> runs(new QORSurfacicRep);
        runs->AddGeomFace(
            new QOR3DFaceGP({vertices, vertices, {}, corners, lengths, corners, lengths, vertices, vertices}), nullptr);

        std::vector<std::string> seeds;
        for (const MbxBuffer& buffer :
             {MbxBuffer::Of(levels.get()), MbxBuffer::Of(point.get(), QORMbxEverything, 1), MbxBuffer::Of(runs.get())})
            seeds.emplace_back(buffer.bytes.begin(), buffer.bytes.end());
        return seeds;
    }

    bool Read(std::string_view bytes) override {
        MbxBuffer buffer{{bytes.begin(), bytes.end()}};
        buffer.Read();
        // With the right length, an input may grow and shrink and still get past the header.
        constexpr int kLengthAt = 4;
        if (const std::int32_t size = buffer.Size(); size >= kLengthAt + int(sizeof size))
            std::memcpy(buffer.Data() + kLengthAt, &size, sizeof size);
        if (!Show(buffer.Read().get(), bytes))
            return false;

        QORVisIsLod(buffer.Data(), buffer.Size());
        QORVisGetSag(buffer.Data(), buffer.Size());
        char* out = nullptr;
        int size = 0;
        QORVisGenerateLod(buffer.Data(), buffer.Size(), out, size);
        Require(MbxBuffer::Adopt(out, size).Read() != nullptr, "what was read can be written and read again");
        return true;
    }
};

const Registration<Vrml<1>> vrml1("vrml1");
const Registration<Vrml<2>> vrml2("vrml2");
const Registration<Facets> facets("facets");
const Registration<Mbx> mbx("mbx");

}  // namespace
}  // namespace qor::fuzz
