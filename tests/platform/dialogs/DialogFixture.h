/*
 * Gives dialog tests a panel owned by a plain command, and collects watched notifications as words
 * in one log that a test reads and empties.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "qor/dialogs/QORDlgWidgets.h"
#include "tests/support/TestClock.h"

namespace qor::test {

/// An empty dialog, and a log of the notifications that a test watches.
class DialogFixture : public testing::Test {
protected:
    ~DialogFixture() override {
        // A test may have destroyed the dialog already, which leaves the weak pointer empty.
        if (dialog)
            dialog->DestroyNow();
    }

    void Watch(QORDialog* widget, QORNotification* kind, const std::string& mark) {
        owner.AddAnalyseNotificationCB(widget, kind, [this, mark] { m_log += mark + ' '; });
    }
    void Watch(QORDialog* widget) { Watch(widget, widget->GetActionNotification(), widget->GetName().Str()); }
    // Emptying the log while reading it means that a check sees just what happened since the one
    // before.
    std::string TakeLog() { return std::exchange(m_log, {}); }

    TestClock clock;
    QORCommand owner;
    QORWeak<QORDlgDialog> dialog = new QORDlgDialog(&owner, "panel");

private:
    std::string m_log;
};

}  // namespace qor::test
