/*
 * Turns a tree of nodes into scene reps and announces its changes. The node classes hold plain
 * data; extensions bound to them by the macros below answer the interfaces and read that data
 * through GetImpl. A change such as MoveTo first updates the node and then sends a notification
 * through QORIModelEvents. Model holds references to its nodes, while the links from father to
 * child are raw pointers.
 */
#include "tests/support/library/Model.h"

#include <algorithm>

#include "qor/contract/QOREntityNotifications.h"
#include "qor/contract/QORExtIK2VisProperties.h"
#include "qor/contract/QORExtIManipulable.h"
#include "qor/contract/QORExtIModelEvents.h"
#include "qor/contract/QORExtIVisu.h"
#include "qor/contract/QORISelectShow.h"
#include "qor/contract/QORModifyMatrix.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR2DCustomRep.h"
#include "qor/scene/QOR2DRectangleGP.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QORSurfacicRep.h"

namespace qor::test {

class NodeVisu : public QORExtIVisu {
protected:
    ModelNode& Node() const { return *static_cast<ModelNode*>(GetImpl()); }

    template <class Bag, class Matrix>
    QORRep* Build(const ModelNode::Shape& shape, const Matrix& matrix) {
        ++Node().builds;
        QORRep* own = shape ? shape() : nullptr;
        // A bare node shows neither its position nor its children, and its rep is null when it has
        // no shape.
        if (Node().bare)
            return own;
        auto* bag = new Bag;
        bag->SetMatrix(matrix);
        bag->AddChild(own);
        // A child's bag carries its own matrix inside this one, so offsets add up: a child at x =
        // 2 in a group at x = 1 shows at x = 3.
        for (ModelNode* child : std::vector(Node().children))  // A child's shape may change the model.
            bag->AddChild(VisuOf(child)->GetRep());
        return bag;
    }
};

class NodeVisu3D : public NodeVisu {
    QOR_DECLARE_CLASS(NodeVisu3D)

public:
    QORRep* BuildRep() override {
        return Build<QOR3DBagRep>(Node().shape3D, QOR4x4Matrix::Translation(Node().position));
    }
};

class NodeVisu2D : public NodeVisu {
    QOR_DECLARE_CLASS(NodeVisu2D)

public:
    QORRep* BuildRep() override {
        // The 2D view drops z: a node at {2, 3, 5} is drawn at (2, 3).
        const QORMathPoint2Df origin(Node().position.x, Node().position.y);
        return Build<QOR2DBagRep>(Node().shape2D, QOR3x3Matrix({1, 0}, {0, 1}, origin));
    }
};

class NodeEvents : public QORExtIModelEvents {
    QOR_DECLARE_CLASS(NodeEvents)
};

class NodeManipulable : public QORExtIManipulable {
    QOR_DECLARE_CLASS(NodeManipulable)
};

class NodeProperties : public QORExtIK2VisProperties {
    QOR_DECLARE_CLASS(NodeProperties)

public:
    HRESULT IsGeomTypeDefined(int& geometryType) override {
        return std::ranges::count(Node().geometryTypes, geometryType) ? S_OK : E_FAIL;
    }

    HRESULT GetSubTypeFromPath(QORPathElement& path, QORVisPropertyType type, int& geometryType,
                               unsigned& subType) override {
        // When the base class finds no geometry type, the one that StyledNode::Set noted last is
        // used.
        if (FAILED(QORExtIK2VisProperties::GetSubTypeFromPath(path, type, geometryType, subType)))
            geometryType = Node().editedGeometry;
        return S_OK;
    }

protected:
    HRESULT IsPropertyDefined(int, QORVisPropertyType) override { return S_OK; }

private:
    // The cast holds because NodeProperties is bound to StyledNode, not to ModelNode.
    StyledNode& Node() const { return *static_cast<StyledNode*>(GetImpl()); }
};

class NodeSelectShow : public QORBaseUnknown {
    QOR_DECLARE_CLASS(NodeSelectShow)

public:
    QORBaseUnknown* GetShowOwner(QORPathElement&) { return QORRef(GetImpl()).Detach(); }
    int IsShowOwner(QORPathElement&) { return 1; }
    HRESULT Show(QORPathElement&) { return E_NOTIMPL; }
    HRESULT Hide(QORPathElement&) { return E_NOTIMPL; }
};

QOR_IMPLEMENT_CLASS(ModelNode, QORBaseUnknown)
QOR_IMPLEMENT_CLASS(StyledNode, ModelNode)
QOR_IMPLEMENT_DATA_EXTENSION(NodeVisu3D, QORExtIVisu, ModelNode)
QOR_IMPLEMENT_DATA_EXTENSION(NodeVisu2D, QORExtIVisu, ModelNode)
QOR_IMPLEMENT_DATA_EXTENSION(NodeEvents, QORExtIModelEvents, ModelNode)
QOR_IMPLEMENT_DATA_EXTENSION(NodeManipulable, QORExtIManipulable, ModelNode)
QOR_IMPLEMENT_DATA_EXTENSION(NodeProperties, QORExtIK2VisProperties, StyledNode)
QOR_IMPLEMENT_CODE_EXTENSION(NodeSelectShow, QORBaseUnknown, StyledNode)

QOR_BIND(QORI3DGeoVisu, NodeVisu3D)
QOR_BIND(QORI2DGeoVisu, NodeVisu2D)
QOR_BIND(QORIModelEvents, NodeEvents)
QOR_BIND(QORIManipulable, NodeManipulable)
QOR_BIND(QORIVisProperties, NodeProperties)
QOR_BIND(QORISelectShow, NodeSelectShow)

void ModelNode::Send(QORNotification&& notification) {
    Query<QORIModelEvents>(this)->Dispatch(notification);
}

// The child is listed and connected before the announcement, so a rebuild set off by it already
// finds the child. A child added twice is listed twice, and Remove drops both entries.
void ModelNode::Add(ModelNode& child) {
    children.push_back(&child);
    Query<QORIModelEvents>(this)->ConnectTo(&child);
    Send(QORCreate(&child, this));
}

// The child leaves the list before the announcement, so that a rebuild no longer includes it, and
// stays connected until that has been sent.
void ModelNode::Remove(ModelNode& child) {
    std::erase(children, &child);
    Send(QORDelete(&child));
    Query<QORIModelEvents>(this)->DeconnectFrom(&child);
}

// The target is absolute: from {2, 0, 0}, MoveTo({4, 0, 0}) ends at x = 4, not 6. The stored
// position keeps later rebuilds in agreement with the matrix announced here.
void ModelNode::MoveTo(const QORMathVectorf& to) {
    position = to;
    Send(QORModifyMatrix(this, QOR4x4Matrix::Translation(to)));
}

void ModelNode::Touch() {
    Send(QORModifyGeometry(this));
}

void ModelNode::Show(bool shown) {
    Send(QORModifyShowAttribut(this, shown ? QORShowAttr : QORNoShowAttr));
}

HRESULT StyledNode::Set(QORVisPropertiesValues values, int geometryType) {
    // Has to come before SetProperties, because NodeProperties falls back on this field when it
    // looks for the geometry type.
    editedGeometry = geometryType;
    return Query<QORIVisProperties>(this)->SetProperties(values, QORVPAllPropertyType, *PathOf({this}), /*notify=*/1);
}

void StyledNode::Paint(QORRgba colour) {
    QORVisPropertiesValues values;
    values.SetColor(colour.r, colour.g, colour.b, /*inheritance=*/1);
    Set(values);
}

Model::~Model() {
    // A path or an attachment may keep a node alive beyond its children.
    for (const auto& node : m_nodes)
        node->children.clear();
}

StyledNode& Model::Group(std::string name, std::initializer_list<ModelNode*> children, const QORMathVectorf& position) {
    StyledNode& group = Make(std::move(name));
    group.position = position;
    for (ModelNode* child : children)
        group.Add(*child);
    return group;
}

StyledNode& Model::Part(std::string name, QORRgba colour, const QORMathVectorf& position, float side) {
    StyledNode& part = Group(std::move(name), {}, position);
    // Runs once for each build and has to return a new rep, since the bag takes it over. The
    // captures are copies because the function outlives this call.
    part.shape3D = [=] { return NewBox(colour, side); };
    part.shape2D = [colour, half = side / 2] {
        auto* square = new QOR2DCustomRep(new QOR2DRectangleGP({-half, -half}, {half, half}, QOR2DRectangleGP::Filled),
                                          Coloured(colour));
        // Must match the rectangle: for a side of 4, both run from -2 to 2 on each axis.
        square->SetBoundingElement(QOR2DBoundingBox(-half, half, -half, half));
        return square;
    };
    return part;
}

StyledNode& Model::Body(std::string name, ModelNode::Shape shape, std::initializer_list<int> geometryTypes) {
    StyledNode& body = Make(std::move(name));
    body.shape3D = std::move(shape);
    body.bare = true;
    // Replaces the default types, so a body has QORVPAsm just when the caller lists it.
    body.geometryTypes = geometryTypes;
    body.geometryTypes.push_back(QORVPGlobalType);
    return body;
}

QORRef<QORPathElement> PathOf(std::initializer_list<QORBaseUnknown*> objects) {
    auto path = QORMake<QORPathElement>();
    for (QORBaseUnknown* object : objects)
        path->AddChildElement(object);
    return path;
}

std::string NameOf(const QORPathElement* path) {
    if (!path)
        return "nothing";
    std::string text;
    for (int level = 0; level < path->GetSize(); ++level) {
        const auto* node = QORKindCast<ModelNode>((*path)[level]);
        text += (level ? "/" : "") + (node ? node->name : (*path)[level]->IsA());
    }
    return text;
}

const list<IID>& Visu3D() {
    // Both are static because the list stores the address of the id, and callers get a reference
    // to the list.
    static IID id = IID_QORI3DGeoVisu;
    static const list<IID> ids{&id};
    return ids;
}

const list<IID>& Visu2D() {
    static IID id = IID_QORI2DGeoVisu;
    static const list<IID> ids{&id};
    return ids;
}

}  // namespace qor::test
