/*
 * Checks the table that keeps cells by path, viewpoint and interfaces, and two queues that hand
 * out objects and notifications in order. In the table tests the fixture's Add makes a path and
 * registers a cell for it, and the searches then have to return that very cell. In the
 * notification queue, Add takes a notification with a callback number, and GetLast later gives a
 * clone, that number and a status that tells a new notification from a further delivery of the
 * same one.
 */
#include <memory>
#include <optional>
#include <vector>

#include "qor/contract/QOREntityNotifications.h"
#include "qor/contract/QORModifications.h"
#include "qor/manager/QORFifoVisuEvents.h"
#include "tests/manager/ManagerFixture.h"

namespace qor::test {
namespace {

using Cell = QORCellTableVisManager;

class Table : public testing::Test {
protected:
    Cell* Add(std::initializer_list<QORBaseUnknown*> objects, QORViewpoint& viewpoint,
              const list<IID>& ids = Visu3D()) {
        paths.push_back(PathOf(objects));
        return table.Add(paths.back()->GetLeaf(), paths.back().Get(), &viewpoint, ids);
    }

    QORBaseUnknown a, b, c;
    std::vector<QORRef<QORPathElement>> paths;
    QOR3DViewpoint left, right;
    // Declared last and so destroyed first, while the objects, paths and viewpoints that it was
    // given by pointer still exist.
    QORVisManagerTable table;
};

TEST_F(Table, CellIsItsPathViewpointAndOrderedInterfaces) {
    Cell* first = Add({&a}, left, {Visu3D()[0], Visu2D()[0]});
    EXPECT_EQ(Add({&a}, left, {Visu3D()[0], Visu2D()[0]}), nullptr);
    Cell* reordered = Add({&a}, left, {Visu2D()[0], Visu3D()[0]});
    Cell* elsewhere = Add({&a}, right);
    Cell* deeper = Add({&b, &a}, right);

    // Among several matches Search gives the newest and SearchFirst the oldest. A null viewpoint
    // matches any, so the path of a alone yields the cell in right.
    EXPECT_EQ(table.Search(&a), deeper);
    EXPECT_EQ(table.Search(PathOf({&a}).Get(), nullptr), elsewhere);
    EXPECT_EQ(table.Search(PathOf({&a}).Get(), &left), reordered);
    EXPECT_EQ(table.SearchFirst(&left), first);
    EXPECT_EQ(table.SearchByBagRep(deeper->GetBagRep()), deeper);

    const QORWeakCell handle = first;
    table.Remove(first);
    EXPECT_FALSE(handle);
    EXPECT_THAT(table.SearchAll(&left)->Items(), testing::ElementsAre(reordered));
    table.Remove(PathOf({&a}).Get(), &left);
    // With no cell left the answer is null, not an empty list. The two remaining cells share the
    // viewpoint right.
    EXPECT_EQ(table.SearchAll(&left), nullptr);
    EXPECT_FALSE(table.HasSeveralVpt());
}

TEST_F(Table, CallbackNamesItsNewestCell) {
    Cell* first = Add({&a}, left);
    Cell* second = Add({&b}, left);
    table.SetCallback(first, 7, nullptr);
    table.SetCallback(second, 7, nullptr);
    table.Remove(first);
    EXPECT_EQ(table.Search(7), second);

    // Number 0 disconnects the cell, after which no cell is listening.
    table.SetCallback(second, 0, nullptr);
    EXPECT_EQ(table.Search(7), nullptr);
    EXPECT_EQ(table.GetVisuConnected(second->GetTreeRoot(), nullptr), 0);
    list<Cell> listening;
    EXPECT_EQ(table.GiveAllListeningCells(listening), E_FAIL);
}

TEST_F(Table, FindsTheCellsThatShowAPath) {
    Cell* ofB = Add({&b}, left);
    Cell* ofAC = Add({&a, &c}, left);
    Add({&a}, right);
    EXPECT_EQ(table.SearchGenerate(PathOf({&b, &c}).Get(), &left), ofB);
    EXPECT_EQ(table.SearchGenerate(PathOf({&a, &b}).Get(), &left), nullptr) << "only the topmost root is tried";

    list<Cell> cells;
    EXPECT_EQ(table.SearchCellsWithTreeRootInPath(PathOf({&b, &a, &c}).Get(), &left, cells), S_OK);
    // The cell of a, c is found from the second object of the path on.
    EXPECT_THAT(cells.Items(), testing::ElementsAre(ofB, ofAC));
    EXPECT_EQ(table.SearchCellsWithTreeRootInPath(PathOf({&b}).Get(), &left, cells), E_INVALIDARG);
    cells.Clear();
    // The pair a, c ends this path, yet its cell is not given: a also stands at the front, where b
    // follows it.
    table.SearchCellsWithTreeRootInPath(PathOf({&a, &b, &a, &c}).Get(), &left, cells);
    EXPECT_THAT(cells.Items(), testing::ElementsAre(ofB));
}

TEST(Queue, RingKeepsItsOrderAsItGrows) {
    QORBaseUnknown objects[9];
    QORFifo ring;
    for (QORBaseUnknown& object : objects) {
        ring += &object;
        // Two of the first four leave early, so the ring no longer starts at its first element
        // when five more arrive. Objects 2 and 3 must still come out ahead of them.
        if (&object == &objects[3])
            --ring, --ring;
    }
    for (int index = 2; index < 9; ++index)
        EXPECT_EQ(--ring, &objects[index]);
    EXPECT_EQ(--ring, nullptr);
}

TEST(Queue, MergesDeliveriesOfOneNotificationButNotOfItsSuccessorAtThatAddress) {
    QORBaseUnknown object;
    QORFifoVisuEvents queue;
    std::optional<QORModifyDrawMode> change;
    queue.Add(&change.emplace(&object, QORVisDrawFurtive), 1);
    queue.Add(&*change, 2);
    // emplace destroys the old notification and builds the new one in the same storage, so both
    // have one address. The queue must neither merge them nor read the draw mode from the
    // original, which is gone by the time of delivery.
    queue.Add(&change.emplace(&object, QORVisDrawStandard), 3);

    QORModelNotification* clone = nullptr;
    int callback = 0;
    for (auto expected :
         {std::tuple(QORFifoEntryOpened, 1, QORVisDrawFurtive), std::tuple(QORFifoEntryGoesOn, 2, QORVisDrawFurtive),
          std::tuple(QORFifoEntryOpened, 3, QORVisDrawStandard)}) {
        const statusFifoVisuEvents status = queue.GetLast(clone, callback);
        EXPECT_EQ(std::tuple(status, callback, static_cast<QORModifyDrawMode*>(clone)->GetDrawMode()), expected);
    }
    EXPECT_EQ(queue.GetLast(clone, callback), QORFifoIsEmpty);
    EXPECT_STREQ(clone->IsA(), "QORModifyDrawMode") << "the finished clone lasts";
}

/// The queue takes the entry of a delivered notification for a later one, which must not inherit what the first
/// watched.
TEST(Queue, ALaterNotificationIsDeliveredWhenTheObjectOfAnEarlierDrawModeChangeHasDied) {
    auto watched = QORMake<QORBaseUnknown>();
    QORBaseUnknown other;
    QORFifoVisuEvents queue;
    QORModifyDrawMode change(watched.Get(), QORVisDrawFurtive);
    QORModify first(&other, IID_QORBaseUnknown), second(&other, IID_QORBaseUnknown);
    QORModelNotification* clone = nullptr;
    int callback = 0;

    queue.Add(&change, 1);
    ASSERT_EQ(queue.GetLast(clone, callback), QORFifoEntryOpened);
    queue.Add(&first, 2);
    ASSERT_EQ(queue.GetLast(clone, callback), QORFifoEntryOpened);
    queue.Add(&second, 3);
    watched.Reset();

    EXPECT_EQ(queue.GetLast(clone, callback), QORFifoEntryOpened);
    EXPECT_EQ(callback, 3);
    EXPECT_EQ(static_cast<QORModify*>(clone)->GetObject(), &other);
}

/// A long queue finds what waits by another way than a short one; both merge the same deliveries.
TEST(Queue, MergesTheDeliveriesOfEveryWaitingNotificationHoweverLongTheQueueGrows) {
    QORBaseUnknown object;
    QORFifoVisuEvents queue;
    std::vector<std::unique_ptr<QORModifyDrawMode>> changes;
    for (int index = 0; index < 40; ++index)
        changes.push_back(std::make_unique<QORModifyDrawMode>(&object, QORVisDrawFurtive));
    // All first deliveries go in before any second one, so the two of each notification are 40
    // apart on the way in but must come out together.
    for (const int callback : {1, 2})
        for (const auto& change : changes)
            queue.Add(change.get(), callback);

    QORModelNotification* clone = nullptr;
    int callback = 0;
    for (std::size_t index = 0; index < changes.size(); ++index) {
        ASSERT_EQ(queue.GetLast(clone, callback), QORFifoEntryOpened) << index;
        EXPECT_EQ(callback, 1);
        ASSERT_EQ(queue.GetLast(clone, callback), QORFifoEntryGoesOn) << index;
        EXPECT_EQ(callback, 2);
        if (index == 0)
            queue.Add(changes.back().get(), 3);
    }
    EXPECT_EQ(queue.GetLast(clone, callback), QORFifoEntryGoesOn);
    EXPECT_EQ(callback, 3) << "the last notification was still waiting, and gained a third delivery";
    EXPECT_EQ(queue.GetLast(clone, callback), QORFifoIsEmpty);

    // The earlier entry of this notification is used up, so a new one opens.
    queue.Add(changes.front().get(), 4);
    queue.Add(changes.front().get(), 5);
    EXPECT_EQ(queue.GetLast(clone, callback), QORFifoEntryOpened);
    EXPECT_EQ(queue.GetLast(clone, callback), QORFifoEntryGoesOn);
    EXPECT_EQ(callback, 5);
    EXPECT_EQ(queue.GetLast(clone, callback), QORFifoIsEmpty);
}

}  // namespace
}  // namespace qor::test
