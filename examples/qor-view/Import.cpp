#include "Import.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unordered_map>
#include <utility>

#include "qor/contract/QORExtIVisu.h"
#include "qor/contract/QORI3DGeoVisu.h"
#include "qor/reps/QORVrml.h"
#include "qor/scene/QOR3DLodRep.h"

/// A node whose rep is ready made.
class Shape : public Node {
    QOR_DECLARE_CLASS(Shape)

public:
    Shape(std::string shapeName, QORRep& readyMade) : Node(std::move(shapeName)), rep(&readyMade) {}

    /// Until the visualization takes it over.
    QORRep* rep;
};
QOR_IMPLEMENT_CLASS(Shape, Node)

class ShapeVisu : public QORExtIVisu {
    QOR_DECLARE_CLASS(ShapeVisu)

public:
    QORRep* BuildRep() override { return std::exchange(static_cast<Shape*>(GetImpl())->rep, nullptr); }
};
QOR_IMPLEMENT_DATA_EXTENSION(ShapeVisu, QORExtIVisu, Shape)
QOR_BIND(QORI3DGeoVisu, ShapeVisu)

namespace {

/// Makes a group of each bag, and a shape of everything else. What is shared stays shared.
class Converter {
public:
    QORRef<Group> MakeGroup(std::string name, const QOR3DBagRep& bag) {
        std::vector<QORRef<Node>> children;
        for (QORRep* child : *bag.GetChildren())
            children.push_back(NodeOf(*child));
        return QORMake<Group>(std::move(name), std::move(children),
                              bag.GetMatrix() ? *bag.GetMatrix() : QOR4x4Matrix());
    }

private:
    QORRef<Node> NodeOf(QORRep& rep) {
        QORRef<Node>& node = m_nodes[&rep];
        if (node)
            return node;
        if (const auto* bag = QORKindCast<QOR3DBagRep>(&rep); bag && !QORKindCast<QOR3DLodRep>(&rep))
            return node = MakeGroup("Group " + std::to_string(++m_groupCount), *bag);
        m_shapes.AddChild(rep);
        return node = QORMake<Shape>("Shape " + std::to_string(++m_shapeCount), rep);
    }

    std::unordered_map<QORRep*, QORRef<Node>> m_nodes;
    /// A second parent, which spares the shapes when the file's bags are destroyed.
    QOR3DBagRep m_shapes;
    int m_groupCount = 0;
    int m_shapeCount = 0;
};

constexpr std::string_view kHeaders[] = {"#VRML V1.0 ascii", "#VRML V2.0 utf8"};
constexpr std::string_view kGzip = "\x1F\x8B";

/// What keeps the readers from the file, said for the user. The readers say what is wrong inside a file themselves;
/// before they see it, the library only tells a wrong first line, and without naming the file.
std::optional<std::string> WhyNotReadable(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return "there is no such file";
    if (error)
        return error.message();
    if (std::filesystem::is_directory(status))
        return "it is a folder";
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::strerror(errno);
    std::string start(kHeaders[0].size(), '\0');
    file.read(start.data(), std::ssize(start));
    start.resize(static_cast<std::size_t>(file.gcount()));
    if (start.empty())
        return "it is empty";
    if (start.starts_with(kGzip))
        return "it is compressed; unpack it with gunzip first";
    if (std::ranges::none_of(kHeaders, [&](std::string_view header) { return start.starts_with(header); }))
        return "it is not VRML, which begins with \"#VRML V1.0 ascii\" or \"#VRML V2.0 utf8\"";
    return std::nullopt;
}

}  // namespace

std::string RefusalOf(const std::string& path) {
    if (const std::optional<std::string> why = WhyNotReadable(path))
        return "Cannot read " + path + ": " + *why + '.';
    return path + " is missing, or is not VRML that can be read";
}

QORRef<Group> Import(const std::string& path) {
    if (WhyNotReadable(path)) {
        std::fprintf(stderr, "qor-view: %s\n", RefusalOf(path).c_str());
        return nullptr;
    }
    auto* const scene = QORKindCast<QOR3DBagRep>(QORReadVrml(path.c_str()));
    if (!scene)
        return nullptr;
    Converter converter;
    QORRef<Group> model = converter.MakeGroup(std::filesystem::path(path).filename(), *scene);
    scene->Destroy();
    return model;
}
