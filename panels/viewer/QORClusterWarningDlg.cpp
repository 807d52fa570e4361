/*
 * Warns that a cluster or its configuration is lacking, or disappears without having been shown.
 * The constructor decides, so a caller just creates it; both ways out end in a delayed
 * destruction.
 */
#include "qor/panels/QORClusterWarningDlg.h"

#include "qor/scene/QORClusterEngine.h"
#include "qor/system/QORMsgCatalog.h"
#include "qor/vr/QORIVrcInfo.h"

QOR_IMPLEMENT_CLASS(QORClusterWarningDlg, QORDlgNotify)

namespace {
constexpr QORDlgStyle kStyle = 0x8040200 | QORDlgNotifyWarning;
}

QORClusterWarningDlg::QORClusterWarningDlg(QORDialog* parent, int mode)
    : QORDlgNotify(parent, "WarningCluster", kStyle) {
    const QORClusterEngine* engine = QORClusterEngine::GetClusterEngine();
    const bool hasCluster = engine && engine->IsClusterAvailable();
    const bool hasConfiguration = bool(QORIVrcInfo::InstantiateIfActive());
    // With a cluster, only a missing configuration is worth a warning, whatever the mode. Without
    // one, ClusterOptional keeps silent, even if the configuration is missing too; another mode
    // warns, with one or both messages.
    if (hasCluster ? hasConfiguration : mode == ClusterOptional) {
        // A constructor cannot delete its own object, so the dialog stays hidden until the delayed
        // destruction.
        RequestDelayedDestruction();
        return;
    }

    const QORMsgCatalog catalog(ClassName());
    QORUnicodeString text;
    if (!hasCluster)
        text += catalog.BuildMessage("WarningNoCluster");
    if (!hasConfiguration)
        text += catalog.BuildMessage("WarningNoConfig");
    SetTitle(catalog.BuildMessage("WarningTitle"));
    SetText(text);
    OnAction(this, &QORClusterWarningDlg::DeleteCB);
    SetVisibility(QORDlgShown);
}

void QORClusterWarningDlg::DeleteCB(QORCommand*, QORNotification*, void*) {
    RequestDelayedDestruction();
}
