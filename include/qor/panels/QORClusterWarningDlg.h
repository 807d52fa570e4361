#pragma once

#include "qor/QORExport.h"
#include "qor/dialogs/QORDlgNotify.h"

/// Tells the user that the display cluster, or its VR configuration, is missing. Made with `new` and forgotten: it
/// shows itself only when it has something to say, and destroys itself either way.
class QOR_VIS_API QORClusterWarningDlg : public QORDlgNotify {
    QOR_DECLARE_CLASS(QORClusterWarningDlg)

public:
    enum Mode : int {
        ClusterOptional = 0,  ///< Warns only of a cluster without a configuration.
        ClusterRequired = 1,
    };

    QORClusterWarningDlg(QORDialog* parent, int mode);

    QOR_DECLARE_RESOURCE(QORClusterWarningDlg, QORDlgNotify)

    void DeleteCB(QORCommand* sender, QORNotification* notification, void* data);
};
