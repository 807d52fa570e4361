#pragma once

#include "qor/scene/QOR2DCustomRep.h"

class QOR3DViewpoint;
class QORSupport;

namespace qor {

/// The model's x, y and z as the camera sees them, in the lower right corner of an overlay.
class ReferenceAxis : public QOR2DCustomRep {
public:
    void Follow(const QOR3DViewpoint& camera, const QORSupport& window);
};

}  // namespace qor
