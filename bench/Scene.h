#pragma once

// The benchmark's scene: unit boxes on a lattice, in groups of 100 under one root.

#include <array>
#include <vector>

#include "qor/maths/QORMathPointf.h"
#include "qor/system/QORRef.h"

class QOR3DFaceGP;
class QORPathElement;

inline constexpr int kWidth = 1280;
inline constexpr int kHeight = 720;
inline constexpr int kGroupSize = 100;
inline constexpr int kLayerSize = 10'000;
inline constexpr float kViewHeight = 200;
inline constexpr QORMathPointf kViewCentre{99, 99, 0};

QORMathPointf PositionOf(int leaf);
std::array<unsigned char, 4> ColourOf(int leaf);

/// Four vertices for each of the six sides.
struct Box {
    Box();

    std::vector<float> vertices;
    std::vector<float> normals;
    std::vector<unsigned> triangles;
};

/// A group, or with an index a leaf.
class Item : public QORBaseUnknown {
    QOR_DECLARE_CLASS(Item)

public:
    int index = -1;
    QOR3DFaceGP* shape = nullptr;
    unsigned char alpha = 255;
    std::vector<QORRef<Item>> children;
};

class Model {
public:
    /// Every box has that alpha.
    Model(int leafCount, unsigned char alpha);
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;
    ~Model();

    Item& Root() const { return *m_root; }
    Item& Leaf(int leaf) const { return *m_root->children[leaf / kGroupSize]->children[leaf % kGroupSize]; }
    QORRef<QORPathElement> PathOf(int leaf) const;

private:
    QORRef<QOR3DFaceGP> m_shape;
    QORRef<Item> m_root;
};
