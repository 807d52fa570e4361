/*
 * Checks the tessellation of each surfacic rep in a scene and prints what it finds to standard
 * output. Each body is checked in its present edit mode, switched to the other one and checked,
 * then switched back and checked again, so that both conversions are covered. Findings are only
 * printed; they do not reach the return value.
 */
#include "qor/reps/QORVisCheckUp.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <span>

#include "qor/scene/QORRender.h"
#include "qor/scene/QORSupport.h"
#include "qor/scene/QORSurfacicRep.h"

namespace {

constexpr const char* kBadCorner[] = {"Error on vertex 1", "Error on vertex 2", "Error on vertex 3"};

template <class... Parts>
void PrintLine(const Parts&... parts) {
    (std::cout << ... << parts) << std::endl;
}

/// Indices count floats, and so does the number of vertices.
struct IndexCheck {
    int vertexCount;

    bool IsBad(int index) const { return index < 0 || index >= vertexCount; }

    void CheckTriangles(std::span<const int> indices) const {
        for (auto first = std::ssize(indices) - 3; first >= 0; first -= 3) {
            for (int corner = 0; corner < 3; ++corner) {
                if (IsBad(indices[first + corner]))
                    PrintLine(kBadCorner[corner]);
            }
        }
    }

    // The runs lie back to back in `indices`, so each pass drops the run it has checked: lengths 4
    // and 5 read entries 0 to 3, then 4 to 8. The clamp keeps a negative or too large length from
    // reading outside the span. The printed position counts from the start of its run.
    void CheckRuns(std::span<const int> indices, std::span<const int> lengths, const char* message) const {
        for (const int declared : lengths) {
            const int length = std::clamp(declared, 0, static_cast<int>(indices.size()));
            for (int position = length - 1; position >= 0; --position) {
                if (IsBad(indices[position]))
                    PrintLine(message, position);
            }
            indices = indices.subspan(length);
        }
    }
};

class QORVisCheckUpRender final : public QORRender {
public:
    QORVisCheckUpRender(const QORSupport& support, QORVisCheckUpValue value) : QORRender(support), m_value(value) {}

    using QORRender::DrawRepresentation;
    int DrawRepresentation(QORRep& rep) override {
        auto* const body = QORKindCast<QORSurfacicRep>(&rep);
        if (!body || m_value != QORVisCheckUpTessellation)
            return 1;
        const bool mode = body->EditMode();
        std::cout << "<CheckUp> CHECK";
        CheckSurfacicRep(*body);
        std::cout << LabelOf(mode);
        // The rep itself is changed here, so the switch back below is needed to leave it in the
        // mode it came in.
        body->SetEditMode(!mode);
        CheckSurfacicRep(*body);
        PrintLine(LabelOf(!mode));
        body->SetEditMode(mode);
        CheckSurfacicRep(*body);
        return 1;
    }

private:
    static const char* LabelOf(bool editMode) { return editMode ? " STRIP" : " EXPLODE"; }

    static void CheckSurfacicRep(const QORSurfacicRep& body) {
        for (int index = body.GeomNumberOfFaces() - 1; index >= 0; --index) {
            if (const QOR3DFaceGP* const face = body.GeomFace(index))
                CheckFace(body, face->Get());
            else
                PrintLine("Unable to retrieve GeomFace ", index);
        }
        for (int index = body.GeomNumberOfEdges() - 1; index >= 0; --index) {
            if (!body.GeomEdge(index))
                PrintLine("Unable to retrieve GeomEdge ", index);
        }
    }

    static void CheckFace(const QORSurfacicRep& body, const QORFaceArrays& face) {
        if (!body.EditMode() && face.vertices.data() != body.GetVertices())
            PrintLine("Error : vertice array pointer not consistent between GP & REP");
        // In edit mode a face's indices refer to its own vertices, otherwise to the array of the
        // rep, so the limit has to come from the matching one.
        const IndexCheck check{body.EditMode() ? static_cast<int>(face.vertices.size()) : body.GetNumberOfVertices()};
        check.CheckTriangles(face.triangles);
        check.CheckRuns(face.strips, face.stripLengths, "Error on strip triangle vertex ");
        check.CheckRuns(face.fans, face.fanLengths, "Error on fan triangle vertex ");
    }

    QORVisCheckUpValue m_value;
};

}  // namespace

// S_OK means that the walk took place, not that the scene has no errors. The const_cast is needed
// because drawing, and the change of mode with it, works on a non-const rep.
HRESULT QORVisCheckUp(const QORRep* rep, QORVisCheckUpValue value, FILE* /*file*/) {
    if (!rep)
        return E_FAIL;
    const QORSupport support;
    QORVisCheckUpRender render(support, value);
    const_cast<QORRep*>(rep)->Draw(render, 0);
    return S_OK;
}
