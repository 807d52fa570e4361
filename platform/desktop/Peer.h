#pragma once

#include "qor/dialogs/QORDialog.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <unordered_map>

namespace qor::desktop {

class Mirror;

inline QString ToQt(const QORUnicodeString& text) {
    return QString::fromStdString(text.Str());
}

/// For buttons, tabs and menus, where an ampersand would mark a shortcut.
inline QString ToCaption(const QORUnicodeString& text) {
    return ToQt(text).replace('&', "&&");
}

/// The Qt side of one widget of the tree, its model. State flows from the model, and the user's actions go back
/// through the model's User... operations, so the model alone decides what is shown.
class Peer : public QObject {
public:
    ~Peer() override;

    QORDialog* GetModel() const { return m_model.Get(); }
    QWidget* GetWidget() const { return m_widget; }
    /// Qt destroys a widget with its former parent, and then the model needs a new peer.
    bool IsAlive() const { return m_model && m_widget; }

    /// Brings the widget, and all that is in it, up to date.
    void Update(Mirror& mirror);

protected:
    Peer(QORDialog& model, QWidget* widget);

    /// Shows the model's own state. Called when that has changed.
    virtual void Refresh() {}
    virtual void UpdateChildren(Mirror&) {}
    /// Applies a new rectangle that the model asks for.
    virtual void RequestRect(const QORDlgRect& rect);
    /// Tells the model where the widget is.
    virtual void ReportRect();
    bool eventFilter(QObject* watched, QEvent* event) override;

    /// Puts the widget back in step after a user's action, which the model may have refused or changed.
    void Reconcile();

private:
    QORWeak<QORDialog> m_model;
    QPointer<QWidget> m_widget;
    unsigned m_revision = 0;
    std::optional<QORDlgRect> m_requestedRect;
};

/// A peer that knows the classes of its two sides.
template <class ModelType, class WidgetType>
class PeerOf : public Peer {
public:
    using Model = ModelType;

protected:
    explicit PeerOf(Model& model) : Peer(model, new WidgetType) {}

    Model& TheModel() const { return *static_cast<Model*>(GetModel()); }
    WidgetType& TheWidget() const { return *static_cast<WidgetType*>(GetWidget()); }

    /// Hands a user's action to the model, if it still lives.
    template <class Action>
    void Act(Action action) {
        if (!IsAlive())
            return;
        const QPointer<Peer> self(this);
        std::invoke(action, TheModel());
        if (self)
            Reconcile();
    }
};

/// The peer of the first of `Peers` that is for the model's class; null when none is.
template <class... Peers>
std::unique_ptr<Peer> MakeFirstFittingPeer(QORDialog& model) {
    std::unique_ptr<Peer> peer;
    const auto tryOne = [&]<class Candidate>() {
        if (auto* fitting = dynamic_cast<typename Candidate::Model*>(&model); fitting && !peer)
            peer = std::make_unique<Candidate>(*fitting);
    };
    (tryOne.template operator()<Peers>(), ...);
    return peer;
}

// Each answers null for a model of another family, except the last, which takes any.
std::unique_ptr<Peer> MakeControlPeer(QORDialog& model);
std::unique_ptr<Peer> MakeCanvasPeer(QORDialog& model);
std::unique_ptr<Peer> MakeWindowPeer(QORDialog& model);
std::unique_ptr<Peer> MakeMenuPeer(QORDialog& model);
std::unique_ptr<Peer> MakeContainerPeer(QORDialog& model);

/// The peers of all widgets that have been on the screen.
class Mirror {
public:
    /// Makes the screen agree with the widget tree.
    void Update();

    /// The Qt widget of `model`, made if need be, and up to date.
    QWidget* Show(QORDialog& model);
    void ShowContextualMenus(const QORDialog& parent);

    QWidget* FindWidget(const QORDialog* model) const;
    /// The model of `widget`, or of the nearest widget around it that has one.
    QORDialog* FindModel(const QWidget* widget) const;

private:
    std::unordered_map<const QORDialog*, std::unique_ptr<Peer>> m_peers;
    bool m_updating = false;
};

}  // namespace qor::desktop
