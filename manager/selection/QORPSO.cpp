/*
 * Commits the preselected set's batches only while preselection mode is on; otherwise pending
 * additions are thrown away. `Empty` works in either mode.
 */
#include "qor/manager/QORPSO.h"

#include "qor/contract/QORCsoNotifications.h"
#include "qor/scene/QORSceneSettings.h"

QOR_IMPLEMENT_CLASS(QORPSO, QORXSO)

void QORPSO::EndAddElements() {
    if (QORGetPreSelectionMode())
        CommitAdditions(true);
    else if (m_additions)
        m_additions->Empty();
}

void QORPSO::EndRemoveElements() {
    if (QORGetPreSelectionMode())
        CommitRemovals(true);
}

void QORPSO::Empty() {
    QORRemoveElements notification;
    CommitEmptying(notification, true);
}
