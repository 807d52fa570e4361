/*
 * Keeps one selected path for the whole process, held as a clone and not as the caller's own
 * object.
 */
#include "qor/viewers/QORVisContextualManager.h"

#include "qor/scene/QORPathElement.h"

QORVisContextualManager::QORVisContextualManager() = default;
QORVisContextualManager::~QORVisContextualManager() = default;

QORVisContextualManager* QORVisContextualManager::GetContextualManager() {
    // Never destroyed: a menu may close while the process exits.
    static auto* const manager = new QORVisContextualManager;
    return manager;
}

void QORVisContextualManager::SetSelection(QORPathElement* path) {
    // A null path clears the selection.
    m_selection = QORAdopt(path ? path->Clone() : nullptr);
}

QORPathElement* QORVisContextualManager::GetSelection() const {
    // The caller receives a reference of its own and must release it; null when nothing is
    // selected.
    return QORRef(m_selection).Detach();
}
