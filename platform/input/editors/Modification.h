#pragma once

#include "qor/scene/QORViewpoint.h"

namespace qor {

/// Makes all the changes to a viewpoint within a scope one event.
class Modification {
public:
    explicit Modification(QORViewpoint& viewpoint) : m_viewpoint(viewpoint) { viewpoint.BeginModification(); }
    Modification(const Modification&) = delete;
    Modification& operator=(const Modification&) = delete;
    ~Modification() { m_viewpoint.EndModification(); }

private:
    QORViewpoint& m_viewpoint;
};

}  // namespace qor
