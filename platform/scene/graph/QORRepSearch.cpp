/*
 * Walks a rep graph depth first with a stack of its own and stops at the first surfacic rep that
 * is accepted; QORForEachSurfacicRep reaches them all by accepting none.
 */
#include "qor/scene/QORRepSearch.h"

#include <unordered_set>
#include <vector>

#include "qor/scene/QORSurfacicRep.h"

QORSurfacicRep* QORFindSurfacicRep(QORRep* root, const std::function<bool(QORSurfacicRep&)>& accepts) {
    std::vector<QORRep*> pending{root};
    std::unordered_set<const QORRep*> shared;
    while (!pending.empty()) {
        QORRep* const rep = pending.back();
        pending.pop_back();
        // A rep with one parent is reached once, so just the shared ones need remembering.
        if (!rep || (rep->GetNbParents() > 1 && !shared.insert(rep).second))
            continue;
        if (auto* const body = QORKindCast<QORSurfacicRep>(rep); body && accepts(*body))
            return body;
        // Pushed back to front, so that the first child is popped first.
        if (const list<QORRep>* const children = rep->GetChildren())
            pending.insert(pending.end(), children->Items().rbegin(), children->Items().rend());
    }
    return nullptr;
}

void QORForEachSurfacicRep(QORRep* root, const std::function<void(QORSurfacicRep&)>& visit) {
    QORFindSurfacicRep(root, [&](QORSurfacicRep& body) {
        visit(body);
        return false;
    });
}
