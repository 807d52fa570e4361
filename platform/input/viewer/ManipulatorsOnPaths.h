#pragma once

#include <vector>

#include "qor/scene/QORRepWeakRef.h"
#include "qor/system/QORRef.h"

class QORRepPath;

namespace qor {

/// The path-element reps whose manipulator serves one instance of a rep, and not the rep wherever it hangs.
class ManipulatorsOnPaths {
public:
    void Add(QORRep& pathRep);
    void Remove(const QORRep& pathRep);

    /// The latest added rep with a manipulator whose path ends in the rep at `level` of `picked`, or null.
    QORRep* Find(const QORRepPath& picked, int level) const;

private:
    std::vector<QORRef<QORRepWeakRef>> m_reps;
};

}  // namespace qor
