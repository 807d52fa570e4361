#pragma once

#include "qor/manager/QORDrawnSet.h"
#include "qor/system/QORList.h"

class QORRep;

/// The highlighted paths. They light up in the viewpoints that `QORVisManager::AttachHSOTo` gives the set to.
class QOR_VIS_API QORHSO : public QORDrawnSet {
    QOR_DECLARE_CLASS(QORHSO)

public:
    QORHSO() : QORDrawnSet(QORHighlightContext) {}

    void EndAddElements() override;
    void EndRemoveElements() override;
    void Empty() override;

    /// While it stays the same, so does the content.
    QORUuid GetIdentifier() const { return m_identifier; }

private:
    void OnContentChanged() override { m_identifier = QORUuid(); }

    QORUuid m_identifier;
};

/// For each path, a new bag that holds the lowest rep of the path where the reps above it place it. The caller
/// deletes the list and destroys the bags.
QOR_VIS_API list<QORRep>* QORHSO3DRep(const QORHSO& set);
QOR_VIS_API list<QORRep>* QORHSO2DRep(const QORHSO& set);
