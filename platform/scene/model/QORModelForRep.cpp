/*
 * Holds one rep through a weak reference, gives it this model as its id if it has none yet, and
 * takes that id back when it lets go.
 */
#include "qor/scene/QORModelForRep.h"

#include "qor/scene/QORRep.h"

QOR_IMPLEMENT_CLASS(QORModelForRep, QORBaseUnknown)

QORModelForRep::~QORModelForRep() {
    BeginDestruction();
    UnreferenceRep();
}

void QORModelForRep::SetRep(QORRep* rep) {
    UnreferenceRep();
    if (!rep)
        return;
    m_rep = QORAdopt(rep->GetRepWeakRef());
    if (rep->GetIdentificator()->GetIntId() == 0)
        rep->SetNewId(this);
}

QORRep* QORModelForRep::GiveRep() {
    return m_rep ? m_rep->GetRep() : nullptr;
}

void QORModelForRep::UnreferenceRep() {
    QORRep* const rep = QORModelForRep::GiveRep();
    // A rep that has since been given another id keeps it.
    if (rep && rep->GetIdentificator()->GetId() == this)
        rep->SetNewId({});
    m_rep.Reset();
}
