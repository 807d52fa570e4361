#pragma once

#include <vector>

#include "qor/input/QORManipulator.h"
#include "qor/scene/QORRep.h"

namespace qor {

/// Where a rep hung and what manipulated it, for its successor. Any of those may die meanwhile.
class RepPlace {
public:
    RepPlace() = default;

    /// Takes `rep` out of all its parents.
    explicit RepPlace(QORRep& rep) : m_manipulator(rep.GetManipulator()) {
        for (QORRep* parent : rep.GetParents()) {
            m_parents.push_back(QORAdopt(parent->GetRepWeakRef()));
            parent->RemoveChild(rep);
        }
    }

    void Hang(QORRep& rep) const {
        for (const auto& weakParent : m_parents)
            if (QORRep* parent = weakParent->GetRep(); parent && parent->GetRefNbr() > 0 && rep.GetRefNbr() > 0)
                parent->AddChild(rep);
    }

    /// Hangs `rep` and gives it the manipulator.
    void Fill(QORRep& rep) const {
        Hang(rep);
        if (m_manipulator && !m_manipulator->IsDestroyed())
            m_manipulator->AddRepToManipulate(&rep);
    }

private:
    std::vector<QORRef<QORRepWeakRef>> m_parents;
    QORWeak<QORManipulator> m_manipulator;
};

}  // namespace qor
