#pragma once

// Model objects that describe their look through the older, per-geometry interfaces.

#include "qor/contract/QORModelGraphicAttribut.h"
#include "tests/support/library/Model.h"

namespace qor::test {

/// Stores its look in the standard QORIVisProperties, which leaves it to the interfaces of the subclasses.
class OldNode : public ModelNode {
    QOR_DECLARE_CLASS(OldNode)
};

/// Answers the mesh and the edge interface, and has a stack of materials.
class OldSolid : public OldNode {
    QOR_DECLARE_CLASS(OldSolid)
};

class OldWire : public OldNode {
    QOR_DECLARE_CLASS(OldWire)
};

class OldPoint : public OldNode {
    QOR_DECLARE_CLASS(OldPoint)
};

class OldAssembly : public OldNode {
    QOR_DECLARE_CLASS(OldAssembly)

public:
    bool hasShape = true;
};

/// Keeps a packed attribute of its own for each of the point, lineic, mesh, edge and surfacic interfaces.
class OldSheet : public ModelNode {
    QOR_DECLARE_CLASS(OldSheet)
};

/// Answers QORIGraphicProperties only.
class OldPart : public ModelNode {
    QOR_DECLARE_CLASS(OldPart)

public:
    QORModelGraphicAttribut look;
};

}  // namespace qor::test
