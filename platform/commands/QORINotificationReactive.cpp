/*
 * Lets an owner react to a command's notifications and take those reactions back by naming sender,
 * kind and owner. The list hangs on the command as an extension, and each entry keeps the callback
 * identifier that the command needs for the removal.
 */
#include "qor/commands/QORINotificationReactive.h"

#include <string>
#include <utility>
#include <vector>

QOR_IMPLEMENT_INTERFACE(QORINotificationReactive, QORBaseUnknown, "5B0E7C42-91D3-4F6A-8C27-3AE1D4906B58")

namespace {

class QORExtINotificationReactive : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORExtINotificationReactive)

public:
    void AddReaction(QORCommand* sender, const char* kind, const IID& owner, QORCommand::Handler handler) {
        // An identifier of zero means that no callback was added, so nothing is remembered for it.
        if (const int identifier = Command().AddAnalyseNotificationCB(sender, kind, std::move(handler)))
            m_reactions.push_back({sender, kind, owner, identifier});
    }

    void RemoveReaction(const QORCommand* sender, const char* kind, const IID& owner) {
        std::erase_if(m_reactions, [&](const Reaction& reaction) {
            // A null kind matches nothing; it is tested first because a string must not be
            // compared with null.
            const bool matches = kind && reaction.sender == sender && reaction.kind == kind && reaction.owner == owner;
            if (matches)
                Command().RemoveAnalyseNotificationCB(reaction.identifier);
            return matches;
        });
    }

private:
    struct Reaction {
        const QORCommand* sender;
        std::string kind;
        IID owner;
        int identifier;
    };

    QORCommand& Command() const { return *static_cast<QORCommand*>(GetImpl()); }

    std::vector<Reaction> m_reactions;
};

QOR_IMPLEMENT_DATA_EXTENSION(QORExtINotificationReactive, QORBaseUnknown, QORCommand)
QOR_BIND(QORINotificationReactive, QORExtINotificationReactive)

}  // namespace
