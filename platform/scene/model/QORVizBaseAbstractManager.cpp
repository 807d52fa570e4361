/*
 * Keeps one manager pointer for the whole process, set and read through static methods, not owned,
 * and cleared when the registered manager is destroyed.
 */
#include "qor/scene/QORVizBaseAbstractManager.h"

QOR_IMPLEMENT_CLASS(QORVizBaseAbstractManager, QOREventSubscriber)

namespace {

QORVizBaseAbstractManager* registeredManager = nullptr;

}  // namespace

QORVizBaseAbstractManager::~QORVizBaseAbstractManager() {
    if (registeredManager == this)
        registeredManager = nullptr;
}

void QORVizBaseAbstractManager::sSetVizBaseManager(QORVizBaseAbstractManager* manager) {
    registeredManager = manager;
}

QORVizBaseAbstractManager* QORVizBaseAbstractManager::sGetVizBaseManager() {
    return registeredManager;
}
