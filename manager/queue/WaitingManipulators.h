#pragma once

#include <unordered_map>

#include "qor/manager/QORSortedPtrMap.h"
#include "qor/system/QORRef.h"

namespace qor {

/// The manipulators of deleted objects, which get their reps back if the objects are created again.
class WaitingManipulators {
public:
    /// An object has one rep in each interface, so several may wait for it; they are served in order.
    void Add(QORBaseUnknown& object, QORManipulator& manipulator) {
        DropIfReborn(object);
        m_identities.try_emplace(&object, &object);
        m_byObject.Add(&object, &manipulator);
        m_byManipulator.Add(&manipulator, &object);
    }

    /// Null when none waits for `object`.
    QORManipulator* Take(QORBaseUnknown& object) {
        DropIfReborn(object);
        QORManipulator* manipulator = m_byObject.First(&object);
        if (manipulator)
            Remove(&object, manipulator);
        return manipulator;
    }

    void Forget(QORManipulator* manipulator) {
        while (QORBaseUnknown* object = m_byManipulator.First(manipulator))
            Remove(object, manipulator);
    }

private:
    /// A new object may lie where a deleted one did.
    void DropIfReborn(QORBaseUnknown& object) {
        if (const auto known = m_identities.find(&object); known != m_identities.end() && !known->second)
            while (QORManipulator* manipulator = m_byObject.First(&object))
                Remove(&object, manipulator);
    }

    void Remove(QORBaseUnknown* object, QORManipulator* manipulator) {
        m_byObject.Remove(object, manipulator);
        m_byManipulator.Remove(manipulator, object);
        if (!m_byObject.Contains(object))
            m_identities.erase(object);
    }

    QORSortedPtrMap<QORBaseUnknown, QORManipulator> m_byObject;
    QORSortedPtrMap<QORManipulator, QORBaseUnknown> m_byManipulator;
    std::unordered_map<const QORBaseUnknown*, QORWeak<QORBaseUnknown>> m_identities;
};

}  // namespace qor
