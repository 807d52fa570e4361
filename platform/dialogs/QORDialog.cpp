/*
 * Keeps the tree of widgets together with their settings, grid layout, texts and notifications.
 * Setters store a value and call Changed(), which raises the widget's revision and tells the
 * current display. A new widget joins its parent at once, but its create notification waits for an
 * idle task that calls Realize(). The layout data of a child lives in its parent, so a child that
 * leaves its parent must be forgotten there too. Sizes from the program and from the user meet in
 * UserResize(), which decides whether a resize notification is due.
 */
#include "qor/dialogs/QORDialog.h"

#include "platform/dialogs/NamedNotification.h"
#include "qor/commands/QORClock.h"
#include "qor/dialogs/QORDlgDisplay.h"
#include "qor/dialogs/QORDlgDragNotification.h"
#include "qor/dialogs/QORDlgWindow.h"
#include "qor/system/QORMsgCatalog.h"

#include <algorithm>

QOR_IMPLEMENT_CLASS(QORDialog, QORCommand)
QOR_IMPLEMENT_NOTIFICATION(QORDialog, Create)
QOR_IMPLEMENT_NOTIFICATION(QORDialog, Resize)
QOR_IMPLEMENT_NOTIFICATION(QORDialog, Visibility)

namespace {

using WeakWidgets = std::vector<QORWeak<QORDialog>>;

/// The create notification cannot come from a constructor, before the derived classes have subscribed to it.
void RealizeAtIdle(QORDialog& widget) {
    static auto* waiting = new WeakWidgets;
    static auto* task = new QORIdleTask([] {
        // The list is taken out before the loop, so a widget made by a handler goes into a fresh
        // list and a new request instead of disturbing this walk. The references are weak: a
        // widget destroyed before the idle moment is skipped.
        for (const auto& newcomer : std::exchange(*waiting, {}))
            if (newcomer)
                newcomer->Realize();
    });
    waiting->emplace_back(&widget);
    task->Request();
}

template <class Notification>
QORNotification* ExampleOf() {
    // One instance for each class, shared by all callers and never deleted.
    static auto* example = new Notification;
    return example;
}

bool IsWindow(const QORDialog& widget) {
    return dynamic_cast<const QORDlgWindow*>(&widget) != nullptr;
}

/// The descendants of `root` that are not doomed, nearest first.
std::vector<QORDialog*> LiveDescendants(const QORDialog& root) {
    std::vector<QORDialog*> found;
    const auto addChildren = [&](const QORDialog& parent) {
        for (QORDialog* child : parent.GetChildren())
            if (!child->IsDoomed())
                found.push_back(child);
    };
    addChildren(root);
    // The list grows while it is walked, which gives the nearest-first order; an index survives
    // the reallocation that would invalidate iterators. A doomed child is never added, so its
    // whole subtree stays out.
    for (std::size_t i = 0; i < found.size(); ++i)
        addChildren(*found[i]);
    return found;
}

std::optional<QORUnicodeString> FindInCatalogs(const QORDialog& owner, const std::vector<std::string>& keys) {
    // Files are tried from level 0 until a null name. The order of files outranks that of keys: a
    // later key in an earlier file wins over the first key in a later one.
    for (int level = 0; const char* name = owner.GetResourceFilename(level); ++level) {
        const QORMsgCatalog catalog(name);
        for (const std::string& key : keys)
            if (catalog.HasMessage(key))
                return catalog.BuildMessage(key);
    }
    return std::nullopt;
}

}  // namespace

QORDialog::QORDialog(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORCommand(parent, name), m_style(style) {
    JoinParent(parent);
    EnableRecording();
    RealizeAtIdle(*this);
}

// The copy joins the same parent and awaits its own create notification, but the children are not
// copied.
QORDialog::QORDialog(const QORDialog& other) : QORDialog(other.m_parent, other.GetName(), other.m_style) {
    SetFather(other.GetFather());
    *this = other;
}

QORDialog& QORDialog::operator=(const QORDialog& other) {
    QORCommand::operator=(other);
    m_style = other.m_style;
    m_settings = other.m_settings;
    // Cells and attachments refer to the other widget's own children, so they are not taken over.
    m_layout.orientation = other.m_layout.orientation;
    Changed();
    return *this;
}

QORDialog::~QORDialog() {
    // The derived parts are gone, so what the children send as they die must not reach their methods.
    BeginDestruction();
    StopListening();
    LeaveParent();
    // Each child leaves before it is destroyed, so the list shrinks with every round and the loop
    // ends. When the child's destructor calls LeaveParent() again, it finds no parent and leaves
    // this list alone.
    while (!m_children.empty()) {
        QORDialog* child = m_children.back();
        child->LeaveParent();
        child->DestroyNow();
    }
}

void QORDialog::JoinParent(QORDialog* parent) {
    m_parent = parent;
    if (parent)
        parent->m_children.push_back(this);
    Changed();
}

void QORDialog::LeaveParent() {
    if (QORDialog* parent = std::exchange(m_parent, nullptr)) {
        std::erase(parent->m_children, this);
        parent->m_layout.Forget(this);
    }
    Changed();
}

QORDlgWindow* QORDialog::GetFatherWindow() const {
    for (QORDialog* above = m_parent; above; above = above->m_parent)
        if (auto* window = dynamic_cast<QORDlgWindow*>(above))
            return window;
    return nullptr;
}

void QORDialog::Reparent(QORDialog* parent) {
    if (!parent)
        return;
    // A parent that is this widget or lies below it is refused, since the tree would close into a
    // ring and the walks up through m_parent would not end.
    for (const QORDialog* above = parent; above; above = above->m_parent)
        if (above == this)
            return;
    LeaveParent();
    JoinParent(parent);
    SetFather(parent);
}

QORDialog* QORDialog::Find(std::string_view path) const {
    // Each step of the path may skip levels: "a/b" finds a descendant "a" at any depth, then a "b"
    // at any depth below it. If the nearest "a" has no "b", the next "a" is tried.
    const std::size_t slash = path.find('/');
    for (QORDialog* widget : LiveDescendants(*this)) {
        if (widget->GetName().Str() != path.substr(0, slash))
            continue;
        if (QORDialog* found = slash == path.npos ? widget : widget->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

void QORDialog::Realize() {
    if (IsDoomed())
        return;
    // The children are noted before the notification, whose handlers may add or destroy some.
    // Those added meanwhile have their own idle request. The flag is set before sending, so a
    // nested call cannot notify twice.
    const WeakWidgets children(m_children.begin(), m_children.end());
    if (!std::exchange(m_realized, true))
        Notify(GetCreateNotification());
    for (const auto& child : children)
        if (child && !IsWindow(*child.Get()))
            child->Realize();
}

void QORDialog::RequestDelayedDestruction() {
    QORCommand::RequestDelayedDestruction();
    Changed();
}

QORNotification* QORDialog::GetActionNotification() const {
    return nullptr;
}

QORNotification* QORDialog::GetDragEnterNotification() {
    return ExampleOf<QORDlgDragEnterNotification>();
}

QORNotification* QORDialog::GetDragOverNotification() {
    return ExampleOf<QORDlgDragOverNotification>();
}

QORNotification* QORDialog::GetDragLeaveNotification() {
    return ExampleOf<QORDlgDragLeaveNotification>();
}

QORNotification* QORDialog::GetDropNotification() {
    return ExampleOf<QORDlgDropNotification>();
}

void QORDialog::Changed() {
    ++m_revision;
    QORDlgDisplay::Current().WidgetsChanged();
}

bool QORDialog::Notify(QORNotification* notification) {
    return SendNotification(this, notification);
}

void QORDialog::Changed(bool notify, QORNotification* notification) {
    // The display is told first; callers have stored the new state by then, so handlers read the
    // new value.
    Changed();
    if (notify)
        Notify(notification);
}

void QORDialog::SetVisibility(unsigned long visibility) {
    // Only the value opposite to the present state has an effect; a repeated or unknown one sends
    // nothing.
    if (visibility != (m_settings.shown ? QORDlgHidden : QORDlgShown))
        return;
    m_settings.shown = !m_settings.shown;
    Changed(true, GetVisibilityNotification());
}

void QORDialog::SetSensitivity(unsigned long sensitivity) {
    if (sensitivity != (m_settings.enabled ? QORDlgDisabled : QORDlgEnabled))
        return;
    m_settings.enabled = !m_settings.enabled;
    Changed();
}

bool QORDialog::AcceptsInput() const {
    // Being disabled or hidden counts only up to and including the widget's own window, so a
    // disabled main window does not block a dialog beneath it. A doomed ancestor blocks input at
    // any height. Whether the window itself is shown is not asked.
    bool inOwnWindow = true;
    for (const QORDialog* widget = this; widget; widget = widget->m_parent) {
        const bool isWindow = IsWindow(*widget);
        const bool usable = widget->m_settings.enabled && (isWindow || widget->m_settings.shown);
        if (widget->IsDoomed() || (inOwnWindow && !usable))
            return false;
        inOwnWindow = inOwnWindow && !isWindow;
    }
    return true;
}

void QORDialog::SetRectDimensions(int x, int y, int height, int width) {
    m_settings.requestedRect = QORDlgRect{x, y, std::max(width, 0), std::max(height, 0)};
    Changed();
    UserResize(*m_settings.requestedRect);
}

void QORDialog::UserResize(const QORDlgRect& rect) {
    // A mere move, or a new size before the create notification, is stored without notifying.
    const bool resized = rect.Size() != m_settings.rect.Size();
    m_settings.rect = rect;
    if (resized && m_realized && !IsDoomed())
        Notify(GetResizeNotification());
}

QORDialog::QORDlgCursor QORDialog::SetCursor(QORDlgCursor cursor) {
    if (cursor < ArrowCursor || cursor > LastCursor || cursor == m_settings.cursor)
        return m_settings.cursor;
    Changed();
    return std::exchange(m_settings.cursor, cursor);
}

void QORDialog::SetStatusBarTemporaryText(const QORUnicodeString& text) {
    // The text goes to the topmost window above, or to this widget if it is a window with none
    // above it. Without any window it is dropped.
    auto* outermost = dynamic_cast<QORDlgWindow*>(this);
    for (QORDlgWindow* window = GetFatherWindow(); window; window = window->GetFatherWindow())
        outermost = window;
    if (!outermost)
        return;
    outermost->m_temporaryStatusText = text;
    outermost->Changed();
}

const char* QORDialog::GetResourceFilename(int) const {
    return nullptr;
}

std::optional<QORUnicodeString> QORDialog::FindResourceText(std::string_view attribute) const {
    if (auto text = FindInCatalogs(*this, {std::string(attribute)}))
        return text;

    // For "Title" of a widget "ok" in "row" in "main", the files of "row" are asked for
    // "ok.Title", then those of "main" for "row.ok.Title" and "ok.Title". The longest key stands
    // first, so the most exact entry in a file wins.
    std::vector<std::string> keys{GetName().Str() + '.' + std::string(attribute)};
    for (const QORDialog* owner = m_parent; owner; owner = owner->m_parent) {
        if (auto text = FindInCatalogs(*owner, keys))
            return text;
        keys.insert(keys.begin(), owner->GetName().Str() + '.' + keys.front());
    }
    return std::nullopt;
}

void QORDialog::SetTitle(const QORUnicodeString& title) {
    m_settings.title = title;
    Changed();
}

std::optional<QORUnicodeString> QORDialog::FindTitle() const {
    const auto title = FindResourceText("Title");
    return title ? title : m_settings.title;
}

QORUnicodeString QORDialog::GetTitle() const {
    return FindTitle().value_or(GetName());
}

void QORDialog::SetIconName(const QORString& name) {
    m_settings.iconName = name;
    Changed();
}

void QORDialog::SetGridConstraints(const QORDlgCell& cell) {
    if (!m_parent)
        return;
    // The cell is kept by the parent under this child's address and replaces any former one.
    m_parent->m_layout.cells[this] = cell;
    m_parent->Changed();
}

void QORDialog::SetGridConstraints(int row, int column, int columnSpan, int rowSpan, unsigned justification) {
    SetGridConstraints({row, column, columnSpan, rowSpan, justification});
}

void QORDialog::SetGridRowResizable(int row, bool resizable) {
    m_layout.resizable[QORDlgAxisY][row] = resizable;
    Changed();
}

void QORDialog::SetGridColumnResizable(int column, bool resizable) {
    m_layout.resizable[QORDlgAxisX][column] = resizable;
    Changed();
}

void QORDialog::AttachToFourSides() {
    if (!m_parent)
        return;
    m_parent->ResetAttachment(this);
    m_parent->m_layout.filling.push_back(this);
}

void QORDialog::SetHorizontalAttachment(int line, QORDlgAttachment mode, std::initializer_list<QORDialog*> children) {
    // A horizontal line is fixed by its height, so it is filed under the vertical axis; vertical
    // lines go under the other.
    Attach(QORDlgAxisY, line, mode, children);
}

void QORDialog::SetVerticalAttachment(int line, QORDlgAttachment mode, std::initializer_list<QORDialog*> children) {
    Attach(QORDlgAxisX, line, mode, children);
}

void QORDialog::Attach(QORDlgAxis axis, int line, QORDlgAttachment mode, std::initializer_list<QORDialog*> children) {
    for (const QORDialog* child : children) {
        if (!child || child->m_parent != this)
            continue;
        // Each edge of a widget holds on to one line: the last that it was given.
        for (auto& [number, attachments] : m_layout.lines[axis])
            std::erase_if(attachments, [&](const QORDlgLayout::Attachment& old) {
                return old.widget == child && (old.mode == QORDlgTrailing) == (mode == QORDlgTrailing);
            });
        m_layout.lines[axis][line].push_back({child, mode});
    }
    Changed();
}

void QORDialog::ResetAttachment(QORDialog* child) {
    m_layout.Forget(child);
    Changed();
}

void QORDialog::SetDefaultOrientation(QORDlgOrientation orientation) {
    m_layout.orientation = orientation;
    Changed();
}

bool QORDialog::IsElastic(QORDlgAxis axis) const {
    const unsigned natural = axis == QORDlgAxisX ? QORDlgCellNaturalWidth : QORDlgCellNaturalHeight;
    // One shown, laid out child that can stretch along the axis is enough, and having no children
    // gives false. A natural size in the child's cell rules it out for that axis only; a child
    // without a cell is judged by its own answer.
    return std::ranges::any_of(m_children, [&](const QORDialog* child) {
        const auto cell = m_layout.cells.find(child);
        const bool keepsItsSize = cell != m_layout.cells.end() && (cell->second.justification & natural);
        return child->IsShown() && child->IsLaidOut() && !keepsItsSize && child->IsElastic(axis);
    });
}
