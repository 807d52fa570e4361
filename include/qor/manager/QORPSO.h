#pragma once

#include "qor/manager/QORDrawnSet.h"

/// The paths under the pointer, shown in the viewpoints that `QORVisManager::AttachPSOTo` gives the set to.
///
/// While preselection is off (`QORGetPreSelectionMode`), additions are dropped and removals wait.
class QOR_VIS_API QORPSO : public QORDrawnSet {
    QOR_DECLARE_CLASS(QORPSO)

public:
    QORPSO() : QORDrawnSet(QORPreselectionContext) {}

    void EndAddElements() override;
    void EndRemoveElements() override;
    void Empty() override;
};
