#include "Scene.h"

#include "qor/contract/QORExtIModelEvents.h"
#include "qor/contract/QORExtIVisu.h"
#include "qor/contract/QORI3DGeoVisu.h"
#include "qor/contract/QORIModelEvents.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DCustomRep.h"
#include "qor/scene/QOR3DFaceGP.h"
#include "qor/scene/QORPathElement.h"

QOR_IMPLEMENT_CLASS(Item, QORBaseUnknown)

class ItemEvents : public QORExtIModelEvents {
    QOR_DECLARE_CLASS(ItemEvents)
};
QOR_IMPLEMENT_DATA_EXTENSION(ItemEvents, QORExtIModelEvents, Item)
QOR_BIND(QORIModelEvents, ItemEvents)

class ItemVisu : public QORExtIVisu {
    QOR_DECLARE_CLASS(ItemVisu)

public:
    QORRep* BuildRep() override {
        const auto& item = *static_cast<Item*>(GetImpl());
        auto* bag = new QOR3DBagRep;
        for (const QORRef<Item>& child : item.children)
            bag->AddChild(Query<QORI3DGeoVisu>(*child)->GetRep());
        if (item.shape) {
            const auto [red, green, blue, opaque] = ColourOf(item.index);
            QORGraphicAttributeSet look;
            look.SetType(QORGraphicAttributeSet::VolumeType);
            look.SetColor(QORGraphicAttributeSet::kTrueColor);
            look.SetColorRGBA(red, green, blue, item.alpha);
            look.SetTransparentMode(item.alpha < opaque);
            bag->AddChild(new QOR3DCustomRep(QORRef(item.shape).Detach(), look));
            bag->SetMatrix(QOR4x4Matrix::Translation(PositionOf(item.index).AsVector()));
        }
        return bag;
    }
};
QOR_IMPLEMENT_DATA_EXTENSION(ItemVisu, QORExtIVisu, Item)
QOR_BIND(QORI3DGeoVisu, ItemVisu)

QORMathPointf PositionOf(int leaf) {
    const int column = leaf % 100, row = leaf / 100 % 100, layer = leaf / kLayerSize;
    return {2.f * static_cast<float>(column), 2.f * static_cast<float>(row), 2.f * static_cast<float>(layer)};
}

std::array<unsigned char, 4> ColourOf(int leaf) {
    const auto component = [leaf](int stride) { return static_cast<unsigned char>(64 + leaf % 192 * stride % 192); };
    return {component(37), component(101), component(163), 255};
}

Box::Box() {
    for (int side = 0; side < 6; ++side) {
        const int axis = side / 2;
        const float sign = side % 2 ? -1.f : 1.f;
        for (const unsigned corner : {0, 1, 2, 0, 2, 3})
            triangles.push_back(4 * side + corner);
        for (const auto [u, v] : {std::array{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}}) {
            float point[3], normal[3] = {};
            point[axis] = sign / 2;
            point[(axis + 1) % 3] = u * sign / 2;
            point[(axis + 2) % 3] = v / 2;
            normal[axis] = sign;
            vertices.insert(vertices.end(), point, point + 3);
            normals.insert(normals.end(), normal, normal + 3);
        }
    }
}

Model::Model(int leafCount, unsigned char alpha) : m_root(QORMake<Item>()) {
    const Box box;
    std::vector<int> offsets;
    for (const unsigned vertex : box.triangles)
        offsets.push_back(3 * static_cast<int>(vertex));
    m_shape =
        QORMake<QOR3DFaceGP>(QORFaceArrays{.vertices = box.vertices, .normals = box.normals, .triangles = offsets});

    const auto addChild = [](Item& father) -> Item& {
        Item& child = *father.children.emplace_back(QORMake<Item>());
        Query<QORIModelEvents>(father)->ConnectTo(&child);
        return child;
    };
    for (int index = 0; index < leafCount; ++index) {
        Item& leaf = addChild(index % kGroupSize == 0 ? addChild(*m_root) : *m_root->children.back());
        leaf.index = index;
        leaf.shape = m_shape.Get();
        leaf.alpha = alpha;
    }
}

/// A leaf keeps its group alive, and a group the root, until it dies itself.
Model::~Model() {
    for (const QORRef<Item>& group : m_root->children)
        group->children.clear();
    m_root->children.clear();
}

QORRef<QORPathElement> Model::PathOf(int leaf) const {
    auto path = QORMake<QORPathElement>(m_root.Get());
    path->AddChildElement(m_root->children[leaf / kGroupSize].Get());
    path->AddChildElement(&Leaf(leaf));
    return path;
}
