#pragma once

#include <optional>
#include <string>

class QORCommand;

namespace qor {

/// Names a command in a way that holds from one run of a program to the next.
struct CommandAddress {
    std::string path;  ///< The names from the root down.
    int rank = 0;      ///< Among the recordable commands with that path, oldest first.
};

void AddRecordableCommand(QORCommand& command);
void RemoveRecordableCommand(QORCommand& command);

/// Empty for a command that is not recordable.
std::optional<CommandAddress> AddressOf(const QORCommand& command);
QORCommand* FindCommand(const CommandAddress& address);

}  // namespace qor
