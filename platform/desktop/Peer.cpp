/*
 * Keeps Qt widgets in step with the tree of models. Mirror::Update() walks the windows and calls
 * Show(), which finds or makes a model's peer and updates it; the peer then refreshes its widget
 * and passes on to its children. In the other direction, an event filter reports moves and resizes
 * to the model. Either side may vanish first, so a peer counts as alive only while both its model
 * and its widget exist.
 */
#include "platform/desktop/Peer.h"

#include "platform/desktop/Artwork.h"
#include "qor/dialogs/QORDlgMenu.h"
#include "qor/dialogs/QORDlgWindow.h"

#include <QEvent>
#include <utility>

namespace qor::desktop {

Peer::Peer(QORDialog& model, QWidget* widget) : m_model(&model), m_widget(widget) {
    widget->setObjectName(ToQt(model.GetName()));
    widget->installEventFilter(this);
}

Peer::~Peer() {
    if (!m_widget)
        return;
    // One of the widget's own handlers may be what brought us here.
    m_widget->removeEventFilter(this);
    m_widget->blockSignals(true);
    m_widget->hide();
    m_widget->deleteLater();
}

void Peer::Update(Mirror& mirror) {
    const QORDialog& model = *GetModel();
    // The revision is stored before Refresh(), so a change that the model makes meanwhile is
    // picked up by the next update.
    if (std::exchange(m_revision, model.GetRevision()) != model.GetRevision()) {
        m_widget->setEnabled(model.GetSensitivity() == QORDlgEnabled);
        ShowCursor(*m_widget, model.GetCursor());
        Refresh();
        // Only a new request is applied; repeating the old one would undo a size that the user has
        // chosen since.
        if (std::exchange(m_requestedRect, model.GetRequestedRect()) != m_requestedRect && m_requestedRect)
            RequestRect(*m_requestedRect);
    }
    // Runs even when this model is unchanged, because a child may have changed.
    UpdateChildren(mirror);
}

// Ignores the revision: a model that refused the action has not changed, and Update() would leave
// the widget showing the refused state.
void Peer::Reconcile() {
    if (IsAlive())
        Refresh();
}

void Peer::RequestRect(const QORDlgRect& rect) {
    m_widget->setMinimumSize(rect.width, rect.height);
}

void Peer::ReportRect() {
    m_model->UserResize({m_widget->x(), m_widget->y(), m_widget->width(), m_widget->height()});
}

// False lets the widget handle the event as well.
bool Peer::eventFilter(QObject*, QEvent* event) {
    if (IsAlive() && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        ReportRect();
    return false;
}

void Mirror::Update() {
    // Qt reports sizes and focus changes as we go, and a callback may then ask for an update.
    if (std::exchange(m_updating, true))
        return;
    std::erase_if(m_peers, [](const auto& entry) { return !entry.second->IsAlive(); });

    const auto& all = QORDlgWindow::GetAllWindows();
    // A copy, since showing a window can run callbacks that open or close others.
    for (const auto& window : std::vector<QORWeak<QORDlgWindow>>(all.begin(), all.end())) {
        if (window && window->IsShown())
            Show(*window.Get());
        else if (QWidget* widget = FindWidget(window.Get()))
            widget->hide();
    }
    m_updating = false;
}

QWidget* Mirror::Show(QORDialog& model) {
    // The reference must survive the making of children, which add entries of their own; an
    // unordered_map does not move its elements when it grows.
    std::unique_ptr<Peer>& peer = m_peers[&model];
    if (peer && !peer->IsAlive())
        peer.reset();
    if (!peer)
        model.Realize();
    // The container maker takes any model and so must be last; after it there is always a peer.
    for (const auto make : {MakeControlPeer, MakeCanvasPeer, MakeWindowPeer, MakeMenuPeer, MakeContainerPeer})
        if (!peer)
            peer = make(model);
    peer->Update(*this);
    return peer->GetWidget();
}

void Mirror::ShowContextualMenus(const QORDialog& parent) {
    // Hidden menus that already have a widget are included, so that their peer can close them.
    for (QORDialog* child : std::vector(parent.GetChildren()))
        if (QORKindCast<QORDlgContextualMenu>(child) && (child->IsShown() || FindWidget(child)))
            Show(*child);
}

QWidget* Mirror::FindWidget(const QORDialog* model) const {
    const auto found = m_peers.find(model);
    return found != m_peers.end() && found->second && found->second->IsAlive() ? found->second->GetWidget() : nullptr;
}

QORDialog* Mirror::FindModel(const QWidget* widget) const {
    for (; widget; widget = widget->parentWidget())
        for (const auto& [model, peer] : m_peers)
            if (peer && peer->GetWidget() == widget)
                return peer->GetModel();
    return nullptr;
}

}  // namespace qor::desktop
