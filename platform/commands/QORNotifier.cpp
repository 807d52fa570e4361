/*
 * Counts the deliveries under way and the suspensions in force, process-wide, through objects that
 * raise a count while they live. A transaction is on while something is delivered and nothing
 * suspends it.
 */
#include "qor/commands/QORNotifier.h"

namespace {

int deliveries = 0;
int suspensions = 0;

}  // namespace

QORNotifier::Suspension::Suspension() {
    QORNotifierTransactionMode(SuspendTransactions);
}

QORNotifier::Suspension::~Suspension() {
    QORNotifierTransactionMode(ResumeTransactions);
}

QORNotifier::Delivery::Delivery() {
    ++deliveries;
}

QORNotifier::Delivery::~Delivery() {
    --deliveries;
}

bool QORNotifier::IsInTransaction() {
    return deliveries > 0 && suspensions == 0;
}

bool QORNotifier::IsDelivering() {
    return deliveries > 0;
}

void QORNotifierTransactionMode(int mode, int) {
    // Any other mode resumes, and a resume too many leaves the count at zero.
    if (mode == QORNotifier::SuspendTransactions)
        ++suspensions;
    else if (suspensions > 0)
        --suspensions;
}
