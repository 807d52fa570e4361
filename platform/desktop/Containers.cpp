// The peers of frames and tabs, and the grid that they share with the windows.

#include "platform/desktop/Grid.h"
#include "qor/dialogs/QORDlgWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QScrollArea>
#include <QTabWidget>
#include <algorithm>

namespace qor::desktop {
namespace {

constexpr int kSpacing = 6;
constexpr int kSpacingAroundDrawing = 2;
constexpr int kFrameMargin = 4;

// The alignments index both tables, so their order and number must agree. The last entry, with no
// flag, makes Qt stretch the widget over its cell.
Qt::Alignment AlignmentOf(const QORDlgArrangement::Item& item) {
    // In the order of QORDlgArrangement::Alignment.
    constexpr Qt::Alignment kAcross[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, {}};
    constexpr Qt::Alignment kDown[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom, {}};
    return kAcross[static_cast<int>(item.spans[QORDlgAxisX].alignment)] |
           kDown[static_cast<int>(item.spans[QORDlgAxisY].alignment)];
}

/// Qt shares all the room of the stretching tracks by their factors, whatever they hold. So that none of them gets less
/// than it asks for while another gets more, the factors follow their wishes.
class GridLayout : public QGridLayout {
public:
    GridLayout(QWidget& area, const QORDlgArrangement& arrangement)
        : QGridLayout(&area), m_stretches(arrangement.stretches) {
        // There are no items yet, so each stretching track starts with a factor of 1.
        UpdateFactors();
    }

    // The wishes of the children may have changed since the last pass, so the factors are renewed
    // before Qt shares out the room.
    void setGeometry(const QRect& rect) override {
        UpdateFactors();
        QGridLayout::setGeometry(rect);
    }

private:
    void UpdateFactors() {
        for (const QORDlgAxis axis : {QORDlgAxisX, QORDlgAxisY}) {
            const std::vector<bool>& stretches = m_stretches[axis];
            const int tracks = static_cast<int>(stretches.size());
            for (int track = 0; track < tracks; ++track)
                SetFactor(axis, track, stretches[track] ? WishOf(axis, track) : 0);
            // With no stretching track, an empty one after the last takes the spare room, and the
            // others keep their size. For three tracks, 0 to 2, that is track 3.
            if (std::ranges::count(stretches, true) == 0)
                SetFactor(axis, tracks, 1);
        }
    }

    /// Setting a factor asks for another pass, even when it stays the same.
    void SetFactor(QORDlgAxis axis, int track, int factor) {
        // A track that the grid does not have yet counts as 0, since Qt can only be asked about
        // existing ones.
        if (axis == QORDlgAxisX && factor != (track < columnCount() ? columnStretch(track) : 0))
            setColumnStretch(track, factor);
        if (axis == QORDlgAxisY && factor != (track < rowCount() ? rowStretch(track) : 0))
            setRowStretch(track, factor);
    }

    // The largest share that an item asks for in this track: one 90 wide over three columns asks
    // 30 of each. It is at least 1, because a factor of 0 would keep the track from stretching.
    int WishOf(QORDlgAxis axis, int track) const {
        int wish = 1;
        for (int index = 0; index < count(); ++index) {
            int first[2], span[2];
            // Qt gives the row before the column, so the Y axis comes first in each pair.
            getItemPosition(index, &first[QORDlgAxisY], &first[QORDlgAxisX], &span[QORDlgAxisY], &span[QORDlgAxisX]);
            const QSize hint = itemAt(index)->sizeHint();
            if (track >= first[axis] && track < first[axis] + span[axis])
                wish = std::max(wish, (axis == QORDlgAxisX ? hint.width() : hint.height()) / span[axis]);
        }
        return wish;
    }

    std::array<std::vector<bool>, 2> m_stretches;
};

template <class Model, class Widget>
class GridPeer : public PeerOf<Model, Widget> {
public:
    // The widget belongs to the base class, which is built before m_grid, so the grid can refer to
    // it.
    explicit GridPeer(Model& model, int margin = 0) : PeerOf<Model, Widget>(model), m_grid(this->TheWidget(), margin) {}

    void UpdateChildren(Mirror& mirror) override { m_grid.Update(mirror, this->TheModel()); }

private:
    Grid m_grid;
};

class BorderedFramePeer : public GridPeer<QORDlgFrame, QFrame> {
public:
    explicit BorderedFramePeer(Model& model) : GridPeer(model, kFrameMargin) {
        TheWidget().setFrameShape(QFrame::StyledPanel);
    }
};

class TitledFramePeer : public GridPeer<QORDlgFrame, QGroupBox> {
public:
    explicit TitledFramePeer(Model& model) : GridPeer(model, kMargin) {}

    void Refresh() override { TheWidget().setTitle(ToCaption(TheModel().FindTitle().value_or(""))); }
};

class TabPagePeer : public GridPeer<QORDlgTabPage, QWidget> {
public:
    explicit TabPagePeer(Model& model) : GridPeer(model, kMargin) {}
};

class ScrollArea : public QScrollArea {
public:
    ScrollArea() {
        setFrameShape(QFrame::NoFrame);
        // The inner widget fills the area, and scrolling starts only when the area is smaller than
        // its minimum.
        setWidgetResizable(true);
        setWidget(new QWidget);
        // Has to follow setWidget, which turns the filling on.
        widget()->setAutoFillBackground(false);
        viewport()->setAutoFillBackground(false);
    }

    // Takes the larger value on each axis: a wish of 200 by 50 and contents of 120 by 80 give 200
    // by 80.
    QSize sizeHint() const override { return wish.expandedTo(widget()->sizeHint()); }

    QSize wish;
};

class ContainerPeer : public PeerOf<QORDlgContainer, ScrollArea> {
public:
    // The grid lies in the inner widget, so that its contents scroll.
    explicit ContainerPeer(Model& model) : PeerOf(model), m_grid(*TheWidget().widget(), 0) {}

    void RequestRect(const QORDlgRect& rect) override {
        TheWidget().wish = {rect.width, rect.height};
        TheWidget().updateGeometry();
    }
    void UpdateChildren(Mirror& mirror) override { m_grid.Update(mirror, TheModel()); }

private:
    Grid m_grid;
};

class TabContainerPeer : public PeerOf<QORDlgTabContainer, QTabWidget> {
public:
    explicit TabContainerPeer(Model& model) : PeerOf(model) {
        connect(&TheWidget(), &QTabWidget::currentChanged, this,
                [this](int index) { Act([=](Model& tabs) { tabs.UserSelect(index); }); });
    }

    void Refresh() override {
        // Otherwise setting the index would come back through currentChanged as a choice of the
        // user.
        const QSignalBlocker silence(TheWidget());
        TheWidget().setCurrentIndex(TheModel().GetSelectedPage());
    }

    void UpdateChildren(Mirror& mirror) override {
        QTabWidget& tabs = TheWidget();
        // Inserting and removing tabs can change the current one, which must not reach the model
        // as the user's choice.
        const QSignalBlocker silence(tabs);
        int index = 0;
        for (QORDlgTabPage* page : TheModel().GetPages()) {
            QWidget* widget = mirror.Show(*page);
            const QString title = ToCaption(page->GetTitle());
            // Only a page out of place is moved. When A, B, C becomes C, A, B, C is taken out and
            // put first, and the other two then fit. For a new page indexOf gives -1, which
            // removeTab ignores.
            if (tabs.widget(index) != widget) {
                tabs.removeTab(tabs.indexOf(widget));
                tabs.insertTab(index, widget, title);
            }
            if (tabs.tabText(index) != title)
                tabs.setTabText(index, title);
            ++index;
        }
        // What is left behind the last page belongs to no page any more. Removing a tab does not
        // delete its widget.
        while (tabs.count() > index)
            tabs.removeTab(index);
        // The selection is set after the changes, since they may have moved it.
        Refresh();
    }
};

}  // namespace

// Brings the area in line with the model, and rebuilds the layout only if the arrangement, a
// widget or a widget's parent has changed.
void Grid::Update(Mirror& mirror, const QORDialog& model) {
    QORDlgArrangement arrangement = QORDlgLayout::Arrange(model);
    // A QPointer turns null when its widget is deleted, so a new widget at the same address is not
    // taken for the old one.
    std::vector<QPointer<QWidget>> widgets;
    for (const auto& item : arrangement.items)
        widgets.emplace_back(mirror.Show(*item.widget));
    mirror.ShowContextualMenus(model);

    // A child may have been lent to another parent and given back.
    const auto isHere = [this](const QWidget* widget) { return widget && widget->parentWidget() == &m_area; };
    if (arrangement == m_arrangement && widgets == m_widgets && std::ranges::all_of(widgets, isHere))
        return;

    // Only widgets that are still in this area are hidden; one that has moved to another parent is
    // left alone.
    for (const auto& former : m_widgets)
        if (isHere(former) && std::ranges::count(widgets, former) == 0)
            former->hide();
    m_arrangement = std::move(arrangement);
    m_widgets = std::move(widgets);
    Rebuild();
}

void Grid::Rebuild() {
    // A widget takes no second layout while it has one, so the old one goes first. Deleting it
    // leaves the widgets alive.
    delete m_area.layout();
    auto* layout = new GridLayout(m_area, m_arrangement);
    const bool hasDrawing = std::ranges::any_of(
        m_arrangement.items, [](const auto& item) { return QORKindCast<QORDlgWindows>(item.widget) != nullptr; });
    // A grid with a drawing directly in it has no margin, and less spacing.
    const int margin = hasDrawing ? 0 : m_margin;
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(hasDrawing ? kSpacingAroundDrawing : kSpacing);

    for (std::size_t i = 0; i < m_widgets.size(); ++i) {
        const auto& item = m_arrangement.items[i];
        const auto& [across, down] = item.spans;
        // Qt takes the row before the column, so the vertical span comes first.
        layout->addWidget(m_widgets[i], down.first, across.first, down.count, across.count, AlignmentOf(item));
    }
    // A widget that an earlier update hid stays hidden until it is shown explicitly.
    for (const auto& widget : m_widgets)
        widget->show();
    m_area.updateGeometry();
}

std::unique_ptr<Peer> MakeContainerPeer(QORDialog& model) {
    // A frame with a border gets a title only if it has one and its style does not forbid it. A
    // borderless frame goes on to the list below.
    if (auto* frame = dynamic_cast<QORDlgFrame*>(&model); frame && !frame->HasStyle(QORDlgFrameBorderless)) {
        if (frame->HasStyle(QORDlgFrameUntitled) || !frame->FindTitle())
            return std::make_unique<BorderedFramePeer>(*frame);
        return std::make_unique<TitledFramePeer>(*frame);
    }
    // The plain grid takes any QORDialog, so it must stay last.
    return MakeFirstFittingPeer<TabContainerPeer, TabPagePeer, ContainerPeer, GridPeer<QORDialog, QWidget>>(model);
}

}  // namespace qor::desktop
