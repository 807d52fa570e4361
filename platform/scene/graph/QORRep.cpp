/*
 * Takes a rep from copying to its end, with seldom used data in m_rare, which is allocated on
 * demand. Destroy tells the manager, unhooks the rep, strips its children and then releases it;
 * the destructor unhooks too, for a rep deleted without Destroy. Unhook runs once: it tells the
 * observers, then clears the weak references, then leaves the parents.
 */
#include "qor/scene/QORRep.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/scene/graph/RepDetails.h"
#include "qor/scene/QORRepChildren.h"
#include "qor/scene/QORVizBaseAbstractManager.h"

QOR_IMPLEMENT_CLASS(QORRep, QORVizBaseIUnknown)

namespace {

using Observers = std::vector<QORRepObserver*>;

/// Never freed: static reps die late.
Observers& GlobalObservers() {
    static auto& observers = *new Observers;
    return observers;
}

void AddOnce(Observers& observers, QORRepObserver& observer) {
    if (std::ranges::find(observers, &observer) == observers.end())
        observers.push_back(&observer);
}

void TellObservers(const Observers& observers, QORRep& rep) {
    if (observers.size() == 1)
        return observers.front()->OnRepDying(rep);
    // An observer may remove itself or others.
    for (QORRepObserver* observer : Observers(observers)) {
        // If A removes B while being told, B is still in the copy but no longer in the list, and
        // is skipped.
        if (std::ranges::find(observers, observer) != observers.end())
            observer->OnRepDying(rep);
    }
}

}  // namespace

unsigned QORRepWeakRef::Release() const {
    const unsigned left = --m_references;
    if (left == 0)
        delete this;
    return left;
}

QORRep::QORRep() = default;

QORRep::QORRep(const QORRep& other) : QORVizBaseIUnknown(other) {
    CopyProperties(other);
}

QORRep& QORRep::operator=(const QORRep& other) {
    CopyProperties(other);
    SetInvalid();
    VisibilityChanged();
    return *this;
}

void QORRep::CopyProperties(const QORRep& other) {
    m_attributes = other.m_attributes;
    m_layer = other.m_layer;
    m_hasViewMode = other.m_hasViewMode;
    m_hasMaterial = other.m_hasMaterial;
    m_imposesMaterial = other.m_imposesMaterial;
    m_validTextureCoordinates = other.m_validTextureCoordinates;
    // Two reps without rare data stay without; a target that has some gets the defaults if the
    // source has none. Observers, controller and weak references are not copied.
    if (m_rare || other.m_rare)
        GetRare().properties = other.m_rare ? other.m_rare->properties : Rare::Properties();
}

QORRep::~QORRep() {
    m_dying = true;
    Unhook();
}

void QORRep::Destroy() {
    if (m_dying)
        return;
    m_dying = true;

    QORVizBaseAbstractManager* const manager = QORVizBaseAbstractManager::sGetVizBaseManager();
    if (manager && m_identificator.GetId()) {
        // The model clears our identificator when it lets go of us.
        QORModelIdentificator model = m_identificator;
        manager->RepIsDying(this, model, !IsA3DRep());
    }
    Unhook();

    while (QORRep* const child = m_children ? m_children->GetLast() : nullptr) {
        // A child that has no other parent is destroyed, and its Unhook takes it out of our list,
        // which moves the loop on. One that is shared, already dying or listed without a link is
        // just removed.
        if (child->GetNbParents() == 1 && HasChild(*child) && !child->m_dying)
            child->Destroy();
        else
            m_children->Remove(*child);
    }
    Release();
}

void QORRep::Unhook() {
    if (m_unhooked)
        return;
    m_unhooked = true;

    if (m_rare)
        TellObservers(m_rare->observers, *this);
    TellObservers(GlobalObservers(), *this);
    // Observers may have taken weak references just now, so clearing comes after them to catch
    // those as well.
    DropWeakRefs();
    // Starting from the last parent spares RemoveLink from moving links about. Without parents the
    // index is -1, which answers null and ends the loop.
    while (QORRep* const parent = GetRepParents(GetNbParents() - 1))
        parent->m_children->Remove(*this);
}

QORRep::Rare& QORRep::GetRare() {
    if (!m_rare)
        m_rare = std::make_unique<Rare>();
    return *m_rare;
}

QORRepWeakRef* QORRep::GetRepWeakRef() const {
    // A reference made after DropWeakRefs would not be cleared any more, so this one is null from
    // the start.
    if (m_unhooked && !m_weakRef)
        return new QORRepWeakRef(nullptr);
    if (!m_weakRef)
        m_weakRef = new QORRepWeakRef(const_cast<QORRep*>(this));
    // One count stays with the rep until DropWeakRefs; this one is the caller's to release.
    m_weakRef->AddRef();
    return m_weakRef;
}

void QORRep::DropWeakRefs() {
    if (const auto weakRef = QORAdopt(std::exchange(m_weakRef, nullptr)))
        weakRef->m_rep = nullptr;
    if (!m_rare)
        return;
    for (const auto& former : m_rare->formerWeakRefs)
        former->m_rep = nullptr;
}

void QORRep::HandWeakRefTo(QORRep& successor) {
    if (!m_weakRef)
        return;
    // The successor's own reference may have holders too: it is set aside, still pointing at the
    // successor, for DropWeakRefs to clear.
    if (successor.m_weakRef)
        successor.GetRare().formerWeakRefs.push_back(QORAdopt(successor.m_weakRef));
    successor.m_weakRef = std::exchange(m_weakRef, nullptr);
    successor.m_weakRef->m_rep = &successor;
}

void QORRep::AddObserver(QORRepObserver& observer) {
    AddOnce(GetRare().observers, observer);
}

void QORRep::RemoveObserver(QORRepObserver& observer) {
    if (m_rare)
        std::erase(m_rare->observers, &observer);
}

void QORRep::AddGlobalObserver(QORRepObserver& observer) {
    AddOnce(GlobalObservers(), observer);
}

unsigned QORRep::GetTKQId() const {
    return m_rare ? m_rare->properties.tkqId : 0;
}

void QORRep::SetTKQId(unsigned id) {
    GetRare().properties.tkqId = id;
}

int QORRep::GetNamingContext() const {
    return m_rare ? m_rare->properties.namingContext : 0;
}

void QORRep::SetNamingContext(int context) {
    GetRare().properties.namingContext = context;
}

QORVisuController* QORRep::GetControllerId() const {
    return m_rare ? m_rare->controller : nullptr;
}

void QORRep::SetControllerId(QORVisuController* controller) {
    // Clearing a controller that was never set allocates no rare data.
    if (controller != GetControllerId())
        GetRare().controller = controller;
}

QORManipulator* QORRep::GetManipulator() const {
    return m_rare ? m_rare->manipulator : nullptr;
}

void QORRep::SetManipulator(QORManipulator* manipulator) {
    if (manipulator != GetManipulator())
        GetRare().manipulator = manipulator;
}
