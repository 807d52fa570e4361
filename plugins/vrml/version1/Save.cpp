/*
 * Writes a Scene as VRML 1.0 text and exports the function that saves it. Writer puts everything
 * into one outer Separator: background, cameras and hints, then the items, going down from the
 * root. In this format a node acts on those after it, so the order of the lines matters, and each
 * Open needs its Close.
 */
#include <string>
#include <vector>

#include "plugins/vrml/common/Files.h"
#include "plugins/vrml/common/Printer.h"

namespace qor::vrml {

namespace {

class Writer : private Printer {
public:
    explicit Writer(const Scene& scene) : Printer("#VRML V1.0 ascii"), m_scene(scene) {}

    std::string Write() {
        Open("Separator {");
        // The format has no background; browsers look for this name.
        const QORMathVectorf sky = ToVector(m_scene.background);
        Line("DEF BackgroundColor Info { string \"" + ToText(std::array{sky.x, sky.y, sky.z}) + "\" }");
        WriteViews();
        // Has to come before the items, as it holds only for shapes after it.
        Open("ShapeHints {");
        Line("vertexOrdering COUNTERCLOCKWISE");
        Field("creaseAngle", kCreaseAngle);
        Close();
        if (m_scene.root != Scene::kNone)
            WriteItem(m_scene.root);
        Close();
        return TakeText();
    }

private:
    void WriteViews() {
        // A matrix is written whole, and reads back as it was.
        const std::vector<Scene::View> views = m_scene.GetViews([](int, const QOR4x4Matrix& matrix) { return matrix; });
        if (views.empty())
            return;
        // Only the first camera is switched on; GetViews puts the viewer's own view there, if it
        // has one.
        Open("DEF Cameras Switch {");
        Line("whichChild 0");
        for (const Scene::View& view : views) {
            Open(std::string("DEF ") + view.name + " PerspectiveCamera {");
            Field("position", view.position);
            Field("orientation", view.orientation);
            Field("focalDistance", view.distance);
            Field("heightAngle", view.angle);
            Close();
        }
        Close();
    }

    void WriteItem(int index) {
        // Flatten may change index to that of an only child, so it must run before the name is
        // made from it.
        const Scene::Item item = m_scene.Flatten(index);
        // False means that nothing was opened and no contents are wanted, hence the return without
        // Close.
        if (!OpenShared("", "Item" + std::to_string(index), item.uses, "Separator"))
            return;
        if (!item.matrix.IsIdentity())
            Line("MatrixTransform { matrix " + ToText({item.matrix.GetMatrix(), 16}) + " }");
        if (item.mesh != Scene::kNone)
            WriteShape(item);
        for (const int child : item.children)
            WriteItem(child);
        Close();
    }

    void WriteShape(const Scene::Item& item) {
        const auto& [shape, uses] = m_scene.meshes[item.mesh];
        // Stands outside the mesh's Separator, so that one shared mesh can be shown in several
        // colours.
        Open("Material {");
        if (shape.colors.empty()) {
            Material(item.color, shape);
        } else {
            Triples("diffuseColor", shape.colors);
            Transparency(item.color);
        }
        Close();

        if (!OpenShared("", "Mesh" + std::to_string(item.mesh), uses, "Separator"))
            return;
        if (!shape.colors.empty())
            Line("MaterialBinding { value PER_VERTEX_INDEXED }");
        // Normals and colours get no index list of their own; with PER_VERTEX_INDEXED they go by
        // coordIndex, as Bind in Load.cpp reads them.
        TriplesNode("Coordinate3", "point", shape.vertices);
        TriplesNode("Normal", "vector", shape.normals);
        if (!shape.normals.empty())
            Line("NormalBinding { value PER_VERTEX_INDEXED }");
        Open(std::string(TypeOf(shape)) + " {");
        CoordIndex(shape);
        Close();
        Close();
    }

    const Scene& m_scene;
};

}  // namespace

}  // namespace qor::vrml

extern "C" QOR_EXPORT int QORSaveVrml(QORRep** reps, int count, QOR3DViewer* viewer, const QORUnicodeString& path,
                                      int) {
    using namespace qor::vrml;
    return Save(reps, count, viewer, path, [](const Scene& scene) { return Writer(scene).Write(); });
}
