/*
 * Gives the model classes their viewing behaviour from outside, through data extensions bound to
 * the interfaces that a viewer asks for. A part answers QORI3DGeoVisu with a turned surface, and a
 * group with a bag of what its children answer, so asking the root builds the reps of the nodes
 * below it. Changes travel the other way, from child to father, along connections that a Group
 * makes in its constructor and Dissolve cuts.
 */
#include "Model.h"

#include "Turning.h"
#include "qor/contract/QORExtIK2VisProperties.h"
#include "qor/contract/QORExtIModelEvents.h"
#include "qor/contract/QORExtIVisu.h"
#include "qor/contract/QORI3DGeoVisu.h"
#include "qor/contract/QORIModelEvents.h"
#include "qor/contract/QORIVisProperties.h"
#include "qor/contract/QORIVisuAlias.h"
#include "qor/contract/QORVisPropertiesValues.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORSurfacicRep.h"

QOR_IMPLEMENT_CLASS(Node, QORBaseUnknown)
QOR_IMPLEMENT_CLASS(Part, Node)
QOR_IMPLEMENT_CLASS(Group, Node)

// Every node passes its own changes, and those of its children, on to its fathers.

class NodeEvents : public QORExtIModelEvents {
    QOR_DECLARE_CLASS(NodeEvents)
};
QOR_IMPLEMENT_DATA_EXTENSION(NodeEvents, QORExtIModelEvents, Node)
QOR_BIND(QORIModelEvents, NodeEvents)

// A part shows its surface, in the colours that its visual properties keep.

class PartVisu : public QORExtIVisu {
    QOR_DECLARE_CLASS(PartVisu)

public:
    QORRep* BuildRep() override { return Turn(*static_cast<Part*>(GetImpl())); }
};
QOR_IMPLEMENT_DATA_EXTENSION(PartVisu, QORExtIVisu, Part)
QOR_BIND(QORI3DGeoVisu, PartVisu)

class PartProperties : public QORExtIK2VisProperties {
    QOR_DECLARE_CLASS(PartProperties)

public:
    // Accepts the global type and the two types that the constructor of Part colours, mesh and
    // edge; any other gets E_FAIL.
    HRESULT IsGeomTypeDefined(int& type) override {
        return type == QORVPGlobalType || type == QORVPMesh || type == QORVPEdge ? S_OK : E_FAIL;
    }
};
QOR_IMPLEMENT_DATA_EXTENSION(PartProperties, QORExtIK2VisProperties, Part)
QOR_BIND(QORIVisProperties, PartProperties)

// A group shows a bag with the reps of its children.

class GroupVisu : public QORExtIVisu {
    QOR_DECLARE_CLASS(GroupVisu)

public:
    QORRep* BuildRep() override {
        const auto& group = *static_cast<Group*>(GetImpl());
        auto* bag = new QOR3DBagRep;
        // The placement goes on the bag and not on the children, so one node can stand in several
        // groups at different places.
        bag->SetMatrix(group.placement);
        // The answer to the query is used without a test, so the class of every child needs an
        // extension for QORI3DGeoVisu.
        for (const QORRef<Node>& child : group.children)
            bag->AddChild(Query<QORI3DGeoVisu>(*child)->GetRep());
        return bag;
    }
};
QOR_IMPLEMENT_DATA_EXTENSION(GroupVisu, QORExtIVisu, Group)
QOR_BIND(QORI3DGeoVisu, GroupVisu)

// A path gives the drill selector the text of its row.

class PathAlias : public QORBaseUnknown {
    QOR_DECLARE_CLASS(PathAlias)

public:
    QORUnicodeString GetAlias() { return Describe(*static_cast<QORPathElement*>(GetImpl())); }
    QORUnicodeString GetShortAlias() { return GetAlias(); }
    QORUnicodeString GetAliasInList(unsigned, unsigned) { return GetAlias(); }
};
QOR_IMPLEMENT_DATA_EXTENSION(PathAlias, QORBaseUnknown, QORPathElement)
QOR_BIND(QORIVisuAlias, PathAlias)

Part::Part(std::string partName, Colour colour, std::vector<Point> outline, int sideCount)
    : Node(std::move(partName)), profile(std::move(outline)), sides(sideCount) {
    // The colours are kept as properties of the part, since Turn sets none in the rep: the given
    // one for the mesh, and the same dark one for the edges of every part.
    const auto properties = Query<QORIVisProperties>(*this);
    QORVisPropertiesValues values;
    values.SetColor(colour.red, colour.green, colour.blue);
    properties->SetPropertiesAtt(values, QORVPColor, QORVPMesh, 0, 0);
    values.SetColor(20, 24, 32);
    properties->SetPropertiesAtt(values, QORVPColor, QORVPEdge, 0, 0);
}

Group::Group(std::string groupName, std::vector<QORRef<Node>> nodes, const QOR4x4Matrix& matrix)
    : Node(std::move(groupName)), children(std::move(nodes)), placement(matrix) {
    for (const QORRef<Node>& child : children)
        Query<QORIModelEvents>(*this)->ConnectTo(child.Get());
}

// Works from the bottom up: a subgroup cuts its own links before the link to it goes. The list of
// children is const and stays filled, so this group still holds its nodes until it is destroyed
// itself.
void Group::Dissolve() {
    for (const QORRef<Node>& child : children) {
        if (auto* group = QORKindCast<Group>(child.Get()))
            group->Dissolve();
        Query<QORIModelEvents>(*this)->DeconnectFrom(child.Get());
    }
}

// Joins the names from the root down. An element that is not a Node has no name here and gives
// what IsA returns; an empty path gives an empty text.
std::string Describe(const QORPathElement& path) {
    std::string text;
    for (int level = 0; level < path.GetSize(); ++level) {
        const Node* node = QORKindCast<Node>(path[level]);
        text += (level == 0 ? "" : "/") + (node ? node->name : path[level]->IsA());
    }
    return text;
}
