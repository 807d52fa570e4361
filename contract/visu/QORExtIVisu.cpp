// The life of the rep, rep paths and pick decoding.

#include "qor/contract/QORExtIVisu.h"

#include "contract/events/Announce.h"
#include "contract/visu/RepPlace.h"
#include "qor/contract/QOREntityNotifications.h"
#include "qor/contract/QORIAsmGraphicProperties.h"
#include "qor/contract/QORIBrothers.h"
#include "qor/contract/QORIGraphicProperties.h"
#include "qor/manager/QORSO.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORRep.h"
#include "qor/scene/QORRepPath.h"

QOR_IMPLEMENT_CLASS(QORExtIVisu, QORBaseUnknown)

namespace {

l_QORVisManager* Manager() {
    return l_QORVisManager::GetLetterVisManager();
}

bool IsHiddenShape(const QORBaseUnknown& object) {
    // An object with assembly properties is judged by them alone, and then counts as hidden only
    // if it is also associated to a shape.
    if (auto assembly = Query<QORIAsmGraphicProperties>(object))
        return assembly->GetShowMode() == QORNoShow && assembly->IsAssociatedToShape();
    auto properties = Query<QORIGraphicProperties>(object);
    return properties && properties->GetShowMode() == QORNoShow;
}

void AddBrothers(const QORBaseUnknown& object, QORPathElement& path) {
    auto brothers = Query<QORIBrothers>(object);
    if (auto set = QORAdopt(brothers ? brothers->GetBrothers() : nullptr))
        for (int i = 0; i < set->GetSize(); ++i)
            path.AddBrotherElement((*set)[i]);
}

}  // namespace

QORExtIVisu::QORExtIVisu() : QORExtIVisu(TIEPointer ? TIEPointer->GetMetaObject()->GetClassId() : IID_QORBaseUnknown) {}

QORExtIVisu::~QORExtIVisu() {
    DestroyRep();
}

HRESULT QORExtIVisu::ChangeComponentState(int from, int to, const void*) {
    if (from == kComponentInUse && to == kComponentDeleted) {
        // Announced before the flag is set, so receivers can still get the rep from GiveRep.
        // Deletion keeps the rep, which lets a return to use find it again; only going away
        // destroys it.
        qor::Announce(this, QORDelete(this));
        m_deleted = true;
    } else if (from == kComponentDeleted && to == kComponentInUse) {
        m_deleted = false;
    } else if (to == kComponentGoingAway) {
        DestroyRep();
    }
    return S_OK;
}

void QORExtIVisu::StoreRep(QORRep* rep) {
    // Only a weak reference is kept, so this object does not hold the rep alive through m_rep.
    m_rep = QORAdopt(rep ? rep->GetRepWeakRef() : nullptr);
}

QORRef<QORIVisu> QORExtIVisu::VisuOf(const QORBaseUnknown* object) const {
    // An extension made by hand, or first asked for something else, holds an identifier of another kind.
    return QORRef(dynamic_cast<QORIVisu*>(Query<QORBaseUnknown>(object, *m_interfaceId).Get()));
}

QORRep* QORExtIVisu::GiveRep() {
    return QORExtIVisu::IsRepOK();
}

QORRep* QORExtIVisu::IsRepOK() {
    // Null also when a rep exists but is out of date; GetStoredRep gives the rep regardless of its
    // state.
    return m_upToDate && !m_deleted ? GetStoredRep() : nullptr;
}

HRESULT QORExtIVisu::GiveContextualRep(QORVisRepContext&, QORRep*& rep) {
    rep = GetStoredRep();
    return rep ? S_OK : E_FAIL;
}

HRESULT QORExtIVisu::SetVisuRep(QORRep*) {
    if (QORRep* rep = GetStoredRep(); rep && Manager())
        rep->AddRefNbr();
    return E_FAIL;
}

QORVisBuildingState QORExtIVisu::PreProcess() {
    const l_QORVisManager* manager = Manager();
    // In the state QORCellShownOnly a hidden object is not rebuilt; GetRep then answers the stored
    // rep as it is, even if out of date or null.
    const bool keep = manager && manager->GetCurrentState() == QORCellShownOnly && IsHiddenShape(*this);
    return keep ? QORVisKeepRep : QORVisBuildRep;
}

QORRep* QORExtIVisu::GetRep() {
    const QORVisBuildingState state = PreProcess();
    if (!Manager() || m_deleted)
        return nullptr;
    QORRep* rep = GetStoredRep();
    if (state == QORVisKeepRep || (rep && m_upToDate))
        return rep;

    // The place has to be noted before the old rep is emptied and destroyed, so that its successor
    // can take it over.
    const qor::RepPlace place = rep ? qor::RepPlace(*rep) : qor::RepPlace();
    if (rep) {
        rep->Empty();
        rep->Destroy();
        m_rep.Reset();
    }
    rep = BuildRep();
    // Set even if the build gave nothing. GetRep tries again then, as it also asks for a rep, but
    // ExtendRepPath does not.
    m_upToDate = true;

    // The build may have sent a notification whose handler had a newer rep built.
    if (QORRep* newer = GetStoredRep(); newer && newer != rep) {
        // The rep built here is dropped in favor of the newer one, which was already stored and
        // counted by the inner call.
        if (rep)
            rep->Destroy();
        place.Fill(*newer);
        return newer;
    }
    StoreRep(rep);
    if (!rep)
        return nullptr;
    place.Fill(*rep);
    // This count is paired with SubRefNbr in LetRepGo.
    rep->AddRefNbr();
    // Identifier 0 means that the build gave none. The rep must lead back to its object, as
    // GetChildrenList relies on that.
    if (rep->GetIdentificator()->GetIntId() == 0)
        rep->SetNewId(QORModelIdentificator(this));
    SetGraphicAttribut();
    return GetStoredRep();
}

/// Forgets the rep and answers it. It no longer designates the object, so the manager will not hear of its end.
QORRep* QORExtIVisu::LetRepGo() {
    QORRep* rep = GetStoredRep();
    m_rep.Reset();
    if (!rep)
        return nullptr;
    rep->SetNewId({});
    if (Manager())
        rep->SubRefNbr();
    return rep;
}

void QORExtIVisu::UnreferenceRep() {
    // Unlike DestroyRep, this leaves the rep itself in existence for others that use it.
    LetRepGo();
}

void QORExtIVisu::DestroyRep() {
    if (QORRep* rep = LetRepGo()) {
        rep->Empty();
        rep->Destroy();
    }
}

list<QORBaseUnknown>* QORExtIVisu::GetChildrenList() {
    const QORRep* rep = GetStoredRep();
    const list<QORRep>* children = rep ? rep->GetChildren() : nullptr;
    // Without children the answer is null, not an empty list. Otherwise the caller gets a newly
    // allocated list, in which children whose rep leads to no object are left out.
    if (!children || children->IsEmpty())
        return nullptr;
    auto* objects = new list<QORBaseUnknown>;
    for (const QORRep* child : *children)
        if (QORBaseUnknown* object = child->GetIdentificator()->GetId())
            objects->Append(object);
    return objects;
}

HRESULT QORExtIVisu::IsHighlightValid(QORPathElement& path) {
    if (!GetStoredRep())
        return E_FAIL;
    // Elements without a visu are skipped. The first one that has it decides for the rest of the
    // path, which NextChildElement has already moved on; reaching the end means valid.
    while (QORBaseUnknown* element = path.NextChildElement())
        if (auto visu = VisuOf(element))
            return visu->IsHighlightValid(path);
    return S_OK;
}

HRESULT QORExtIVisu::BuildRepPath(const QORPathElement& path, QORRepPath& repPath) {
    return ExtendRepPath(path, repPath, PathKind::Reps);
}

HRESULT QORExtIVisu::BuildHighlightLook(const QORPathElement& path, QORRepPath& repPath) {
    return ExtendRepPath(path, repPath, PathKind::HighlightLook);
}

HRESULT QORExtIVisu::ExtendRepPath(const QORPathElement& path, QORRepPath& repPath, PathKind kind) {
    // An outdated rep is rebuilt first, since GiveRep would answer null for it.
    if (!m_upToDate)
        GetRep();
    HRESULT result = E_FAIL;
    l_QORVisManager* manager = Manager();
    if (QORRep* rep = GiveRep(); rep && manager) {
        // Each object adds its own rep before the manager goes on to the next, so the path runs
        // from the outside in.
        repPath.AddRep(rep);
        int found = 0;
        QORRep* next = manager->FindNextRep(path, found);
        // Found without a next rep means that the path ends here, which is success. For a
        // highlight look the next rep must also have a reference count above 0, or the result
        // stays E_FAIL.
        if (found && !next)
            result = S_OK;
        else if (found && kind == PathKind::Reps)
            result = manager->BuildRepPath(*next, path, repPath);
        else if (found && next->GetRefNbr() > 0)
            result = manager->BuildHighlightLook(*next, path, repPath);
    }
    // Clears the reps added further out as well, so a failed call never leaves a partial path.
    if (result == E_FAIL)
        repPath.Empty();
    return result;
}

HRESULT QORExtIVisu::DecodeGraphic(const QORPickPath& pickPath, QORPathElement& path) {
    // This object and its brothers go into the path before the manager decodes deeper levels,
    // which append behind them.
    path.AddChildElement(this);
    AddBrothers(*this, path);
    l_QORVisManager* manager = Manager();
    return manager ? manager->DecodeNextGraphicElement(pickPath, path) : E_FAIL;
}

int QORExtIVisu::IsAppliMigrated() {
    return DecideMigration(Query<QORIVisProperties>(GetImpl()).Get());
}

bool QORExtIVisu::DecideMigration(QORIVisProperties* properties) {
    // A local variable, because the call takes the type by reference. Every answer except
    // S_AUTOMATIC counts as migrated.
    int global = QORVPGlobalType;
    const bool migrated = properties && properties->IsGeomTypeDefined(global) != S_AUTOMATIC;
    m_migration = migrated ? Migration::Done : Migration::NotDone;
    return migrated;
}

bool QORExtIVisu::IsMigrated() {
    // Decided on first need and then remembered, whereas IsAppliMigrated works it out afresh at
    // each call and updates the memory.
    if (m_migration == Migration::Unknown)
        IsAppliMigrated();
    return m_migration == Migration::Done;
}
