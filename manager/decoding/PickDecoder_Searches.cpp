/*
 * Searches the graph of reps in both directions. `ChainFinder` climbs from a rep through its
 * parents and collects the ways down from a cell's bag rep, which `FathersTillRoot` turns into
 * paths of objects and `ReverseGenerateTree` into rep paths. `RecursiveFind` first goes down to
 * the rep of an object and then lists the ways to it. `GatherBags` stands apart and puts the bag
 * reps of a viewpoint's cells under a new bag.
 */
#include <unordered_set>
#include <utility>
#include <vector>

#include "manager/decoding/PickDecoder.h"
#include "qor/manager/QORSO.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORRepPath.h"

// Reps may be shared, so each walk remembers where it has been in vain.

namespace qor {

namespace {

using Chain = std::vector<QORRep*>;
using RepSet = std::unordered_set<const QORRep*>;

/// Finds every chain of reps that leads from a top rep down to another, both included.
class ChainFinder {
public:
    static std::vector<Chain> Find(const QORRep* top, QORRep* rep) {
        ChainFinder finder(top);
        if (top && rep)
            finder.Climb(*rep);
        return std::move(finder.m_chains);
    }

private:
    explicit ChainFinder(const QORRep* top) : m_top(top) {}

    // If top T has children A and B, and both have child R, climbing from R stores T/A/R and
    // T/B/R. `m_climbed` grows from the bottom up, hence the reversed copy.
    void Climb(QORRep& rep) {
        if (m_deadEnds.contains(&rep))
            return;
        const std::size_t known = m_chains.size();
        m_climbed.push_back(&rep);
        if (&rep == m_top)
            m_chains.emplace_back(m_climbed.rbegin(), m_climbed.rend());
        else
            for (int index = 0; QORRep* parent = rep.GetRepParents(index); ++index)
                Climb(*parent);
        m_climbed.pop_back();
        // Only a rep that gave no chain is marked. One that led to the top must be climbed again
        // when met by another way, since that makes a further chain.
        if (m_chains.size() == known)
            m_deadEnds.insert(&rep);
    }

    const QORRep* m_top;
    Chain m_climbed;
    RepSet m_deadEnds;
    std::vector<Chain> m_chains;
};

QORRep* FindBelow(const QORRep& rep, const QORBaseUnknown& object, RepSet& searched) {
    const list<QORRep>* children = rep.GetChildren();
    // Only a rep with several parents can be reached twice, so only those are remembered.
    if (!children || (rep.GetNbParents() > 1 && !searched.insert(&rep).second))
        return nullptr;
    for (QORRep* child : *children) {
        if (child->GetIdentificator()->GetId() == &object)
            return child;
        if (QORRep* found = FindBelow(*child, object, searched))
            return found;
    }
    return nullptr;
}

}  // namespace

QORSO* PickDecoder::FathersTillRoot(const Cell* cell, QORRep* rep) {
    if (!cell || rep == cell->GetBagRep())
        return nullptr;
    auto paths = QORMake<QORSO>();
    for (const Chain& chain : ChainFinder::Find(cell->GetBagRep(), rep)) {
        const auto path = QORMake<QORPathElement>();
        // The first link is the bag rep, which is left out: bag/A/R gives the objects of A and R.
        for (auto link = chain.begin() + 1; link != chain.end(); ++link)
            path->AddChildElement((*link)->GetIdentificator()->GetId());
        paths->AddElement(path.Get());
    }
    return paths->GetSize() > 0 ? paths.Detach() : nullptr;
}

void PickDecoder::ReverseGenerateTree(const Cell* cell, QORRep* rep, list<QORRepPath>& paths) {
    if (!cell)
        return;
    for (const Chain& chain : ChainFinder::Find(cell->GetBagRep(), rep)) {
        auto* path = new QORRepPath(cell->GetViewpoint());
        path->SetInteractiveContext(QORHighlightContext);
        path->SetFurtive(1);
        for (QORRep* link : chain)
            path->AddRep(link);
        paths.Append(path);
    }
}

// Null means that no rep below `rep` stands for the object. The list can still be empty, when the
// rep found does not hang below the cell's bag rep or there is no cell.
list<QORRepPath>* PickDecoder::RecursiveFind(const Cell* cell, QORBaseUnknown* object, QORRep* rep) {
    object = QORImplOf(object);
    RepSet searched;
    QORRep* found = object && rep ? FindBelow(*rep, *object, searched) : nullptr;
    if (!found)
        return nullptr;
    auto* paths = new list<QORRepPath>;
    ReverseGenerateTree(cell, found, *paths);
    return paths;
}

QORRep* PickDecoder::GatherBags(const QORVisManagerTable& table, QORViewpoint* viewpoint) {
    const list<Cell>* cells = table.SearchAll(viewpoint);
    if (!cells)
        return nullptr;
    QORRep* bag = (*cells)[0]->Is3D() ? static_cast<QORRep*>(new QOR3DBagRep) : new QOR2DBagRep;
    for (const Cell* cell : *cells)
        bag->AddChild(cell->GetBagRep());
    return bag;
}

}  // namespace qor
