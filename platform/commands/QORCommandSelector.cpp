/*
 * Hands out one process-wide command selector, built on the first call and never deleted.
 */
#include "qor/commands/QORCommandSelector.h"

QOR_IMPLEMENT_CLASS(QORCommandSelector, QORCommand)

QORCommandSelector::QORCommandSelector() : QORCommand(nullptr, "CommandSelector") {}

QORCommandSelector* QORCommandSelector::GetCommandSelectorInstance() {
    static auto* instance = new QORCommandSelector;
    return instance;
}
