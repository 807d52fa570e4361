#pragma once

#include "qor/commands/QORCommand.h"
#include "qor/system/QORAdapter.h"

extern QOR_PLATFORM_API const IID IID_QORINotificationReactive;

/// Every command answers this. It lets the command's extensions, which are no commands themselves, take the
/// notifications that reach it. An extension keeps its reactions apart under the identifier of its own interface.
class QOR_PLATFORM_API QORINotificationReactive : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORINotificationReactive)

public:
    /// As QORCommand::AddAnalyseNotificationCB().
    virtual void AddReaction(QORCommand* sender, const char* kind, const IID& owner, QORCommand::Handler handler) = 0;
    virtual void RemoveReaction(const QORCommand* sender, const char* kind, const IID& owner) = 0;
};

template <class Impl>
class QORINotificationReactiveAdapter : public QORAdapter<QORINotificationReactive, Impl> {
    using Interface = QORINotificationReactive;
    QOR_FORWARD(AddReaction, 4)
    QOR_FORWARD(RemoveReaction, 3)
};
