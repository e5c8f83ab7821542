#pragma once

#include "Dialogs.h"
#include "FileError.h"

#include <exception>

class QWidget;

// Ends a command whose failure the user has already been told of.
struct CommandStopped {};

// Runs one command. A failed file or settings operation ends the command where
// it stands and is shown in the error box; nothing crosses the event loop.
// Gives false when the command ended on an error or was stopped.
template <typename Command>
bool runGuarded(Dialogs &dialogs, QWidget *parent, Command &&command)
{
    try {
        command();
        return true;
    } catch (const CommandStopped &) {
    } catch (const FileError &error) {
        dialogs.showError(parent, error.message());
    } catch (const std::exception &error) {
        dialogs.showError(parent, QString::fromLocal8Bit(error.what()));
    }
    return false;
}
