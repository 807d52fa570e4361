#pragma once

// The application's own model. Its classes know nothing of viewers: Model.cpp extends them.

#include <string>
#include <vector>

#include "qor/maths/QOR4x4Matrix.h"
#include "qor/system/QORRef.h"

class QORPathElement;

class Node : public QORBaseUnknown {
    QOR_DECLARE_CLASS(Node)

public:
    explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

    const std::string name;
};

/// A solid turned about the z axis; with few sides, a prism.
class Part : public Node {
    QOR_DECLARE_CLASS(Part)

public:
    struct Point {
        float radius;
        float z;
    };
    struct Colour {
        unsigned red, green, blue;
    };

    /// `outline` runs anticlockwise, with the radius to the right.
    Part(std::string partName, Colour colour, std::vector<Point> outline, int sideCount = 72);

    const std::vector<Point> profile;
    const int sides;
};

/// Nodes under one placement. A node may be in any number of groups.
class Group : public Node {
    QOR_DECLARE_CLASS(Group)

public:
    Group(std::string groupName, std::vector<QORRef<Node>> nodes, const QOR4x4Matrix& matrix = {});

    /// Children keep their fathers alive, so the owner of the root calls this before it lets go.
    void Dissolve();

    const std::vector<QORRef<Node>> children;
    const QOR4x4Matrix placement;
};

/// Two shafts, coupled by two flanges and a ring of bolts that share their shapes.
QORRef<Group> MakeCoupling();

/// "Coupling/Bolts/Bolt 3/Head".
std::string Describe(const QORPathElement& path);
