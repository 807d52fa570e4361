#pragma once

#include "qor/commands/QORCommand.h"
#include "qor/dialogs/QORDlgConstants.h"
#include "qor/dialogs/QORDlgLayout.h"
#include "qor/system/QORString.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QORDlgWindow;

/// In a widget's class: its texts come from the message catalog named after `Class`, then from those of `Base`.
#define QOR_DECLARE_RESOURCE(Class, Base)                                  \
    const char* GetResourceFilename(int level) const override {            \
        return level <= 0 ? #Class : Base::GetResourceFilename(level - 1); \
    }

/// The base of every widget. The widget tree holds state and needs no display; a QORDlgDisplay shows it.
///
///     auto* frame = Add<QORDlgFrame>("mainFrame", QORDlgFramePlain | QORDlgGridLayout);
///     frame->AttachToFourSides();
///     frame->AddAt<QORDlgLabel>({0, 0}, "angleLabel");
///     m_angle = frame->AddAt<QORDlgEditor>({0, 1}, "angle", QORDlgEditorFloat);
///     OnAction(m_angle, &Panel::AngleCB);
///
/// A parent owns its children and destroys them after its own destructor's body; it is also their first father.
/// Setters notify only when asked to, and then at once, even if nothing changed. The operations named User... are
/// the user's actions, for the display and for tests: they notify, and answer false when the widget refuses input.
class QOR_PLATFORM_API QORDialog : public QORCommand {
    QOR_DECLARE_CLASS(QORDialog)

public:
    /// Every value from 0 to 30 is a cursor; those without a name here look like the arrow.
    enum QORDlgCursor : int {
        ArrowCursor = 0,
        BusyCursor = 1,
        CrossCursor = 2,
        HandCursor = 3,
        PointingCursor = 6,
        MoveCursor = 12,
        DrillCursor = 26,
        DrillVertexCursor = 27,
        DrillEdgeCursor = 28,
        DrillFaceCursor = 29,
        LastCursor = 30,
    };

    QORDialog(QORDialog* parent, const QORString& name, QORDlgStyle style = 0);
    /// A copy is a sibling with the same settings, and with neither children nor callbacks.
    QORDialog(const QORDialog& other);
    /// Takes over the settings; the parent and the children stay.
    QORDialog& operator=(const QORDialog& other);
    ~QORDialog() override;

    QORDlgStyle GetStyle() const { return m_style; }
    bool HasStyle(QORDlgStyle bits) const { return (m_style & bits) == bits; }

    // The tree.

    /// Makes a child: `new Widget(this, arguments...)`.
    template <class Widget, class... Arguments>
    Widget* Add(Arguments&&... arguments) {
        return new Widget(this, std::forward<Arguments>(arguments)...);
    }

    /// Makes a child and places it on the grid.
    template <class Widget, class... Arguments>
    Widget* AddAt(const QORDlgCell& cell, Arguments&&... arguments) {
        Widget* child = Add<Widget>(std::forward<Arguments>(arguments)...);
        child->SetGridConstraints(cell);
        return child;
    }

    QORDialog* GetParent() const { return m_parent; }
    /// Oldest first.
    const std::vector<QORDialog*>& GetChildren() const { return m_children; }
    /// The nearest window above this widget; null when there is none.
    QORDlgWindow* GetFatherWindow() const;

    /// Moves this widget, with all that it holds, under `parent`, which also becomes its father. Its place in the old
    /// layout is forgotten. A parent that is null, or inside this widget, is refused.
    virtual void Reparent(QORDialog* parent);

    /// The nearest descendant with that name, or null. In a path such as "NearFrame/NearFixed" each name is looked for
    /// below the one before it. Doomed widgets are not found.
    QORDialog* Find(std::string_view path) const;
    template <class Widget>
    Widget* Find(std::string_view path) const {
        return dynamic_cast<Widget*>(Find(path));
    }

    /// Sends the create notification of this widget and of those inside it, unless they have sent it. This happens by
    /// itself when their window is shown, or else at the first idle moment after their construction.
    void Realize();
    bool IsRealized() const { return m_realized; }

    void RequestDelayedDestruction() override;

    // Notifications. The objects live for ever and can be sent, and compared by address.

    /// Subscribes to the main notification of `widget`; takes what AddAnalyseNotificationCB() takes after the kind.
    template <class... Callback>
    int OnAction(QORDialog* widget, Callback&&... callback) {
        return AddAnalyseNotificationCB(widget, widget->GetActionNotification(), std::forward<Callback>(callback)...);
    }

    /// Subscribes one callback to several notifications of `sender`.
    template <class... Callback>
    void OnEach(QORCommand* sender, std::initializer_list<QORNotificationKind> kinds, const Callback&... callback) {
        for (const QORNotificationKind kind : kinds)
            AddAnalyseNotificationCB(sender, kind, callback...);
    }

    /// What the widget is for: activate for a push button, modify for an editor, select for a combo. Null here.
    virtual QORNotification* GetActionNotification() const;

    static QORNotification* GetCreateNotification();
    static QORNotification* GetResizeNotification();
    static QORNotification* GetVisibilityNotification();
    /// These four are examples of their kinds; what is sent is a QORDlgDragNotification with a place and a text.
    static QORNotification* GetDragEnterNotification();
    static QORNotification* GetDragOverNotification();
    static QORNotification* GetDragLeaveNotification();
    static QORNotification* GetDropNotification();

    // State.

    /// QORDlgShown or QORDlgHidden. Windows and contextual menus start hidden. A change notifies.
    virtual void SetVisibility(unsigned long visibility);
    unsigned long GetVisibility() const { return m_settings.shown ? QORDlgShown : QORDlgHidden; }
    /// Whether it is shown and not doomed.
    bool IsShown() const { return m_settings.shown && !IsDoomed(); }

    /// QORDlgEnabled or QORDlgDisabled. A disabled widget disables all that is inside it.
    virtual void SetSensitivity(unsigned long sensitivity);
    unsigned long GetSensitivity() const { return m_settings.enabled ? QORDlgEnabled : QORDlgDisabled; }

    /// False when this widget, or one around it in its window, is hidden or disabled, or when an owner is doomed.
    bool AcceptsInput() const;

    /// Note the order: the height comes before the width. A window's place is on the screen, another widget's in its
    /// parent. The size is a wish that the layout may exceed. A realized widget notifies a change of size.
    void SetRectDimensions(int x, int y, int height, int width);
    /// The rectangle as it is now, and as SetRectDimensions() last asked for it.
    const QORDlgRect& GetRect() const { return m_settings.rect; }
    const std::optional<QORDlgRect>& GetRequestedRect() const { return m_settings.requestedRect; }
    /// The display, or the user through it, gave the widget this rectangle.
    void UserResize(const QORDlgRect& rect);

    /// Answers the previous cursor. A value that is no cursor changes nothing.
    QORDlgCursor SetCursor(QORDlgCursor cursor);
    QORDlgCursor GetCursor() const { return m_settings.cursor; }

    /// Shows `text` on the status line of the outermost window above this widget; an empty one takes it away.
    void SetStatusBarTemporaryText(const QORUnicodeString& text);

    // Texts.

    /// The message catalogs of this class, from the most derived at level 0; null past the last.
    virtual const char* GetResourceFilename(int level) const;

    /// Looks for `attribute` in the widget's own catalogs, then in those of each parent under the widget's path from
    /// there: "frame.label.Title" first, then "label.Title".
    std::optional<QORUnicodeString> FindResourceText(std::string_view attribute) const;

    /// The catalog's "Title" wins over this one.
    void SetTitle(const QORUnicodeString& title);
    /// The title from the catalog, else from SetTitle(); empty when there is none.
    std::optional<QORUnicodeString> FindTitle() const;
    /// The title that is shown: without any, the widget's name.
    QORUnicodeString GetTitle() const;

    /// A label or button with an icon shows it in place of its title, which becomes its tool tip.
    void SetIconName(const QORString& name);
    const QORString& GetIconName() const { return m_settings.iconName; }

    // Layout. It may change at any time. Hidden children take no room.

    /// Places this widget on its parent's grid.
    void SetGridConstraints(const QORDlgCell& cell);
    void SetGridConstraints(int row, int column, int columnSpan, int rowSpan, unsigned justification);
    /// Which rows and columns of this widget's grid take the spare room.
    void SetGridRowResizable(int row, bool resizable);
    void SetGridColumnResizable(int column, bool resizable);

    /// Makes this widget fill its parent.
    void AttachToFourSides();

    /// Attaches children to a numbered horizontal line, along which they then follow each other from left to right.
    /// Lines run from top to bottom in the order of their numbers, which may leave gaps. Nulls are skipped.
    void SetHorizontalAttachment(int line, QORDlgAttachment mode, std::initializer_list<QORDialog*> children);
    /// The same for the vertical lines, which run from left to right.
    void SetVerticalAttachment(int line, QORDlgAttachment mode, std::initializer_list<QORDialog*> children);
    /// Takes every constraint from `child`.
    void ResetAttachment(QORDialog* child);

    /// Frames start with QORDlgLeftToRight, windows with QORDlgTopToBottom.
    void SetDefaultOrientation(QORDlgOrientation orientation);

    const QORDlgLayout& GetLayout() const { return m_layout; }

    /// Whether the widget makes use of more room than it needs. A container does when a child does.
    virtual bool IsElastic(QORDlgAxis axis) const;
    /// False for windows and menus, which take no room in their parent.
    virtual bool IsLaidOut() const { return true; }

    /// Grows with every change of the widget's own state, so that a display knows what to refresh.
    unsigned GetRevision() const { return m_revision; }

protected:
    /// Tells the display that the state has changed.
    void Changed();
    /// Sends `notification` from this widget, starting with its own callbacks. Answers whether somebody took it.
    bool Notify(QORNotification* notification);
    /// Changed(), then Notify() if `notify`.
    void Changed(bool notify, QORNotification* notification);
    /// For the constructor of a widget that starts hidden.
    void StartHidden() { m_settings.shown = false; }

private:
    struct Settings {
        bool shown = true;
        bool enabled = true;
        QORDlgRect rect;
        std::optional<QORDlgRect> requestedRect;
        QORDlgCursor cursor = ArrowCursor;
        std::optional<QORUnicodeString> title;
        QORString iconName;
    };

    void JoinParent(QORDialog* parent);
    void LeaveParent();
    void Attach(QORDlgAxis axis, int line, QORDlgAttachment mode, std::initializer_list<QORDialog*> children);

    QORDlgStyle m_style;
    QORDialog* m_parent = nullptr;
    std::vector<QORDialog*> m_children;
    Settings m_settings;
    QORDlgLayout m_layout;
    unsigned m_revision = 1;
    bool m_realized = false;
};
