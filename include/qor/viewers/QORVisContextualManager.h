#pragma once

#include "qor/QORExport.h"
#include "qor/system/QORRef.h"

class QORPathElement;

/// Remembers the model path under the pointer while a viewer's contextual menu is open, so that the menu's commands
/// know what they apply to.
class QOR_VIS_API QORVisContextualManager {
public:
    static QORVisContextualManager* GetContextualManager();

    /// Keeps a clone; null forgets.
    void SetSelection(QORPathElement* path);
    /// With one reference for the caller. Null when no menu is open, or it opened over nothing.
    QORPathElement* GetSelection() const;

private:
    QORVisContextualManager();
    ~QORVisContextualManager();

    QORRef<QORPathElement> m_selection;
};
