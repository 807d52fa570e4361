/*
 * Gathers commands and objects that must not die at once, and destroys them together in Flush,
 * which QORClock::RunPending calls at the end of a turn.
 */
#include "qor/commands/QORCleaner.h"

#include "qor/commands/QORClock.h"
#include "qor/commands/QORCommand.h"
#include "qor/commands/QORNotifier.h"

#include <utility>
#include <vector>

namespace {

struct Bin {
    std::vector<QORWeak<QORCommand>> commands;
    std::vector<QORRef<QORBaseUnknown>> objects;
    bool flushing = false;
    /// Only makes the event loop take a turn: the flush comes after the turn's last task.
    QORIdleTask turn{[] {}};
};

Bin& TheBin() {
    static auto* bin = new Bin;
    return *bin;
}

}  // namespace

void QORCleaner::DeleteOnTransactionEnd(QORBaseUnknown* object) {
    if (!object)
        return;
    TheBin().objects.push_back(QORAdopt(object));
    TheBin().turn.Request();
}

void QORCleaner::Doom(QORCommand& command) {
    TheBin().commands.emplace_back(&command);
    TheBin().turn.Request();
}

void QORCleaner::Flush() {
    Bin& bin = TheBin();
    // A nested call or one during a delivery leaves the bin as it is, for a later flush.
    if (bin.flushing || QORNotifier::IsDelivering())
        return;

    bin.flushing = true;
    // Destroying one thing may doom others. Each list is emptied before its entries are destroyed,
    // and the loop goes on until nothing new has arrived.
    while (!bin.commands.empty() || !bin.objects.empty()) {
        for (const auto& command : std::exchange(bin.commands, {}))
            if (command)
                command->DestroyNow();
        std::exchange(bin.objects, {}).clear();
    }
    bin.flushing = false;
    bin.turn.Cancel();
}

bool QORCleaner::IsFlushing() {
    return TheBin().flushing;
}
