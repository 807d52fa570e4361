#pragma once

#include "qor/QORExport.h"

/// Knows whether notifications are on their way. A transaction is the delivery of one notification to the command
/// tree, with all that its callbacks do.
class QOR_PLATFORM_API QORNotifier {
public:
    enum TransactionMode { SuspendTransactions = -1, ResumeTransactions = 0 };

    /// Suspends transactions while it lives.
    class QOR_PLATFORM_API Suspension {
    public:
        Suspension();
        ~Suspension();
        Suspension(const Suspension&) = delete;
        Suspension& operator=(const Suspension&) = delete;
    };

    QORNotifier() = delete;

    /// False for plain user input, and while transactions are suspended.
    static bool IsInTransaction();

private:
    friend class QORCleaner;
    friend class QORCommand;

    struct Delivery {
        Delivery();
        ~Delivery();
    };

    static bool IsDelivering();
};

/// Takes a QORNotifier::TransactionMode. Suspensions nest; QORNotifier::Suspension pairs the two calls.
QOR_PLATFORM_API void QORNotifierTransactionMode(int mode, int reserved = 0);
