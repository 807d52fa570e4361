#pragma once

#include "panels/colour/editor/QORVisColorManager.h"
#include "qor/dialogs/QORDlgDialog.h"

class QORDlgEditor;

/// Renames a favourite colour; without one, makes a favourite of the manager's new colour. It shows itself, and
/// destroys itself when the user is done or the favourite has gone.
class QORVisFavoriteColorNameEditor : public QORDlgDialog {
public:
    enum Mode : int { CanDelete = 2 };

    QORVisFavoriteColorNameEditor(QORDialog* parent, const QORString& name, FavoriteColor* favorite, int mode);

    QOR_DECLARE_RESOURCE(QORVisFavoriteColorNameEditor, QORDlgDialog)

private:
    QORUnicodeString ProposeName() const;
    void OKCB(QORCommand* sender, QORNotification* notification, void* data);
    void DeleteCB(QORCommand* sender, QORNotification* notification, void* data);
    void Close();

    const QORRef<QORVisColorManager> m_manager{QORVisColorManager::GetInstance()};
    FavoriteColor* m_favorite;
    QORDlgEditor* m_editor;
};
