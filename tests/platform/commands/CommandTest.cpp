/*
 * Sends notifications through a small tree of commands and checks who reacts, in which order, and
 * what happens when commands or notifications are destroyed on the way. A notification climbs from
 * father to father until one has a matching callback, and goes no further unless that callback
 * sends it on. Destruction can be put off until the current event is over, and Settle is what then
 * carries it out. Most results are read from a log that the callbacks write to.
 */
#include <gtest/gtest.h>

#include <string>

#include "qor/commands/QORCleaner.h"
#include "qor/commands/QORINotificationReactive.h"
#include "qor/commands/QORNotifier.h"
#include "tests/support/TestClock.h"

namespace {

using qor::test::Settle;

class Press : public QORNotification {
    QOR_DECLARE_CLASS(Press)
};
class LongPress : public Press {
    QOR_DECLARE_CLASS(LongPress)
};
QOR_IMPLEMENT_CLASS(Press, QORNotification)
QOR_IMPLEMENT_CLASS(LongPress, Press)

class Commands : public testing::Test {
protected:
    // A null sender matches any sender. The number returned identifies this one callback for
    // removal.
    int Listen(QORCommand& receiver, QORCommand* sender, const char* kind, const char* mark) {
        return receiver.AddAnalyseNotificationCB(sender, kind, [this, mark] { log += mark; });
    }

    // The log is cleared first, so the result holds only what this notification set off.
    std::string Send(QORCommand& sender, QORNotification&& notification) {
        log.clear();
        sender.SendNotification(&sender, &notification);
        return log;
    }

    // The root is the father of middle, which is the father of leaf and other. Fathers are
    // declared first and so are destroyed last.
    QORCommand root, middle{&root}, leaf{&middle}, other{&middle};
    std::string log;
};

TEST_F(Commands, ANotificationStopsAtTheFirstFatherThatWantsItsSenderAndKind) {
    Listen(root, nullptr, Press::ClassName(), "root");
    Listen(middle, &leaf, LongPress::ClassName(), "long ");
    Listen(middle, nullptr, LongPress::ClassName(), "any ");
    const int last = Listen(middle, &leaf, Press::ClassName(), "press");

    // A LongPress is also a Press, so all three callbacks of middle match and run in the order
    // they were added. The root is not reached.
    EXPECT_EQ(Send(leaf, LongPress()), "long any press");
    EXPECT_EQ(Send(leaf, Press()), "press");
    // The only callback of middle that accepts this sender wants a LongPress, so the plain press
    // climbs on to the root.
    EXPECT_EQ(Send(other, Press()), "root");

    middle.RemoveAnalyseNotificationCB(last);
    // Removal by sender and kind takes only the exact pair. The callback for any sender stays and
    // still stops a LongPress at middle.
    middle.RemoveAnalyseNotificationCB(&leaf, LongPress::ClassName());
    EXPECT_EQ(Send(leaf, Press()), "root");
    EXPECT_EQ(Send(leaf, LongPress()), "any ");
}

TEST_F(Commands, WhoeverPassesANotificationOnBecomesItsSender) {
    middle.AddAnalyseNotificationCB(&leaf, Press::ClassName(), [&](QORCommand*, QORNotification* notification) {
        EXPECT_TRUE(QORNotifier::IsInTransaction());
        // While this object lives the code counts as outside a transaction, even though it runs
        // inside a callback.
        const QORNotifier::Suspension suspension;
        EXPECT_FALSE(QORNotifier::IsInTransaction());
        middle.SendNotification(middle.GetFather(), notification);
    });
    Listen(root, &leaf, Press::ClassName(), "leaf");
    Listen(root, &middle, Press::ClassName(), "middle");
    // The root sees middle as the sender and no longer leaf, so only the second of its listeners
    // answers.
    EXPECT_EQ(Send(leaf, Press()), "middle");
    EXPECT_FALSE(QORNotifier::IsInTransaction());
}

TEST_F(Commands, ACallbackMayDestroyEitherEnd) {
    for (const bool receiverDies : {true, false}) {
        auto receiver = QORMake<QORCommand>();
        auto sender = QORMake<QORCommand>(receiver.Get());
        receiver->AddAnalyseNotificationCB(sender.Get(), Press::ClassName(),
                                           [&] { (receiverDies ? receiver : sender).Reset(); });
        // Added after the deadly callback, so it would run next; the death of either end must
        // prevent that.
        Listen(*receiver, nullptr, Press::ClassName(), "too late");
        EXPECT_EQ(Send(*sender, Press()), "");
        EXPECT_TRUE(!sender || !sender->GetFather());
    }
}

TEST_F(Commands, AFatherThatWouldCloseALoopIsRefused) {
    // The root is already above leaf, so this would make a circle. The call leaves the father
    // null.
    root.SetFather(&leaf);
    EXPECT_EQ(root.GetFather(), nullptr);
}

TEST_F(Commands, AnExtensionRemovesOnlyItsOwnReaction) {
    const auto reactive = Query<QORINotificationReactive>(root);
    ASSERT_TRUE(reactive);
    // The two reactions differ only in their last identifier, and that alone must be enough to
    // remove the first and spare the second.
    reactive->AddReaction(&leaf, Press::ClassName(), Press::ClassId(), [&](auto...) { log += "first"; });
    reactive->AddReaction(&leaf, Press::ClassName(), LongPress::ClassId(), [&](auto...) { log += "second"; });
    reactive->RemoveReaction(&leaf, Press::ClassName(), Press::ClassId());
    EXPECT_EQ(Send(leaf, Press()), "second");
}

// Logs its logical death and its release separately, and asks for the deletion of its dependant,
// which may be null, while dying. The log is held by reference and must outlive the object.
class Mortal : public QORCommand {
public:
    explicit Mortal(std::string& log, QORCommand* dependant = nullptr) : m_log(log), m_dependant(dependant) {}
    ~Mortal() override { m_log += "freed "; }

    int LogicalDeath() override {
        m_log += "dies ";
        QORCommandDeletion(m_dependant);
        return QORCommand::LogicalDeath();
    }

private:
    std::string& m_log;
    QORCommand* m_dependant;
};

TEST_F(Commands, DelayedDestructionWaitsForTheEventToEndAndHappensOnce) {
    auto* mortal = new Mortal(log, new Mortal(log));
    root.AddCallback(mortal, QORCommand::Delete(), [&] { log += "announced "; });
    root.AddAnalyseNotificationCB(&leaf, Press::ClassName(), [&] {
        // Destruction is requested twice within one event, and Settle is called before the event
        // is over. Nothing may happen yet, so the log is still empty when Send returns.
        mortal->RequestDelayedDestruction();
        QORCommandDeletion(mortal);
        Settle();
    });
    EXPECT_EQ(Send(leaf, Press()), "");
    Settle();
    // The first object is completely gone before its dependant dies, because that deletion was
    // only requested during the first death. Each dies once.
    EXPECT_EQ(log, "dies announced freed dies freed ");
}

TEST_F(Commands, OtherReferencesOutliveTheDestructionAndADeathByHandIsNotRepeated) {
    QORRef<Mortal> kept(new Mortal(log));
    // After this direct call the two deletions add no second death. The memory stays until the
    // last reference is dropped.
    kept->LogicalDeath();
    QORCommandDeletion(kept.Get());
    Settle();
    QORCommandDeletion(kept.Get());
    Settle();
    EXPECT_EQ(log, "dies ");
    kept.Reset();
    EXPECT_EQ(log, "dies freed ");
}

TEST_F(Commands, ANotificationHandedToTheCleanerOutlivesItsSending) {
    const QORWeak<Press> notification = new Press;
    // The cleaner owns the notification from here on. It survives the sending and is freed once
    // the pending work runs.
    QORCleaner::DeleteOnTransactionEnd(notification.Get());
    leaf.SendNotification(&root, notification.Get());
    EXPECT_TRUE(notification);
    Settle();
    EXPECT_FALSE(notification);
}

}  // namespace
