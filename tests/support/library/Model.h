#pragma once

// A small CAD model, written the way an application would: its own classes, with their own extensions.
//
//     Model model;
//     auto& bolt = model.Part("bolt", kRed, {2, 0, 0});
//     auto& root = model.Group("root", {&bolt});
//     QORVisManager::GetVisManager()->AttachTo(PathOf({&root}).Get(), viewpoint, Visu3D());
//     bolt.MoveTo({4, 0, 0});

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "qor/contract/QORI2DGeoVisu.h"
#include "qor/contract/QORI3DGeoVisu.h"
#include "qor/contract/QORVisPropertiesValues.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORRep.h"
#include "qor/system/QORNotification.h"
#include "tests/support/Shapes.h"

namespace qor::test {

/// Answers QORI3DGeoVisu, QORI2DGeoVisu, QORIModelEvents and QORIManipulable. Its rep is a bag at `position` that holds
/// its shape and the reps of its children; or, when it is `bare`, the shape itself. Every change is announced.
class ModelNode : public QORBaseUnknown {
    QOR_DECLARE_CLASS(ModelNode)

public:
    using Shape = std::function<QORRep*()>;

    /// A child may be added to several fathers.
    void Add(ModelNode& child);
    /// The QORDelete takes the child's rep from all its fathers.
    void Remove(ModelNode& child);
    void MoveTo(const QORMathVectorf& to);
    /// Has the reps rebuilt, after a change of shape.
    void Touch();
    void Show(bool shown);
    void Send(QORNotification&& notification);

    /// The reps as they are; null while there is none.
    QORRep* Rep() const { return Query<QORI3DGeoVisu>(this)->GiveRep(); }
    QORRep* Rep2D() const { return Query<QORI2DGeoVisu>(this)->GiveRep(); }

    std::string name;
    QORMathVectorf position{0, 0, 0};
    Shape shape3D;
    Shape shape2D;
    bool bare = false;
    std::vector<ModelNode*> children;
    int builds = 0;  ///< The calls of `BuildRep` so far.
};

/// Also answers QORIVisProperties, and owns its show, layer and pick.
class StyledNode : public ModelNode {
    QOR_DECLARE_CLASS(StyledNode)

public:
    /// Stores and announces every property that is set in `values`. Those of a geometry go to `geometryType`.
    HRESULT Set(QORVisPropertiesValues values, int geometryType = QORVPAsm);
    /// Imposes the colour on all that the node shows.
    void Paint(QORRgba colour);

    std::vector<int> geometryTypes{QORVPGlobalType, QORVPAsm};
    int editedGeometry = QORVPAsm;
};

/// Owns its nodes.
class Model {
public:
    Model() = default;
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;
    ~Model();

    /// For a node of any class, to be filled in by the caller.
    template <class Node = StyledNode>
    Node& Make(std::string name = {}) {
        auto node = QORMake<Node>();
        node->name = std::move(name);
        m_nodes.emplace_back(node);
        return *node;
    }

    StyledNode& Group(std::string name, std::initializer_list<ModelNode*> children = {},
                      const QORMathVectorf& position = {0, 0, 0});
    /// A cube in 3D and a square in 2D, centred on `position`.
    StyledNode& Part(std::string name, QORRgba colour, const QORMathVectorf& position = {0, 0, 0}, float side = 1);
    /// A bare node, which takes the standard look of its geometry types until it is given its own.
    StyledNode& Body(std::string name, ModelNode::Shape shape, std::initializer_list<int> geometryTypes);

private:
    std::vector<QORRef<ModelNode>> m_nodes;
};

QORRef<QORPathElement> PathOf(std::initializer_list<QORBaseUnknown*> objects);
/// Such as "root/bolt". An object that is no ModelNode goes by its class name; null is "nothing".
std::string NameOf(const QORPathElement* path);

/// The interface lists to attach with.
const list<IID>& Visu3D();
const list<IID>& Visu2D();

}  // namespace qor::test
