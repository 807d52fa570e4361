#pragma once

#include "qor/commands/QORCommand.h"

/// A father that never dies and listens to nothing: the place for a command that must no longer reach its own.
class QOR_PLATFORM_API QORCommandSelector : public QORCommand {
    QOR_DECLARE_CLASS(QORCommandSelector)

public:
    static QORCommandSelector* GetCommandSelectorInstance();

private:
    QORCommandSelector();
};
