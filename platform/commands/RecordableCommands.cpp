/*
 * Gives commands addresses that can be saved and looked up again. Commands are kept in the order
 * in which they were added, and an address joins the path of names with the rank among the living
 * commands on that path. It therefore finds its command again only if namesakes are added in the
 * same order.
 */
#include "platform/commands/RecordableCommands.h"

#include "qor/commands/QORCommand.h"

#include <algorithm>
#include <vector>

namespace qor {
namespace {

std::vector<QORCommand*>& Recordables() {
    // Never deleted, so commands destroyed late, at the end of the process, can still remove
    // themselves.
    static auto* commands = new std::vector<QORCommand*>;
    return *commands;
}

std::string PathOf(const QORCommand& command) {
    const QORCommand* father = command.GetFather();
    // The root gets a slash too: Box under Root is "/Root/Box".
    return (father ? PathOf(*father) : "") + '/' + command.GetName().Str();
}

std::vector<QORCommand*> CommandsAt(const std::string& path) {
    std::vector<QORCommand*> found;
    // PathOf walks up all the fathers and builds strings, so the cheaper tests come before it.
    for (QORCommand* command : Recordables())
        if (!command->IsDoomed() && path.ends_with(command->GetName().Str()) && PathOf(*command) == path)
            found.push_back(command);
    return found;
}

}  // namespace

void AddRecordableCommand(QORCommand& command) {
    Recordables().push_back(&command);
}

void RemoveRecordableCommand(QORCommand& command) {
    std::erase(Recordables(), &command);
}

std::optional<CommandAddress> AddressOf(const QORCommand& command) {
    const std::string path = PathOf(command);
    const auto namesakes = CommandsAt(path);
    const auto found = std::ranges::find(namesakes, &command);
    if (found == namesakes.end())
        return std::nullopt;
    return CommandAddress{path, static_cast<int>(found - namesakes.begin())};
}

QORCommand* FindCommand(const CommandAddress& address) {
    const auto namesakes = CommandsAt(address.path);
    return address.rank >= 0 && address.rank < std::ssize(namesakes) ? namesakes[address.rank] : nullptr;
}

}  // namespace qor
