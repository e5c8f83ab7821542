#pragma once

#include "Dialogs.h"
#include "FileError.h"

#include <exception>
#include <functional>

class QWidget;

// Ends a command whose failure the user has already been told of.
struct CommandStopped {};

// Tells the user of a failed file or settings operation, in their words.
using FailureReport = std::function<void(const FileError &error)>;

// Runs one command. A failed file or settings operation ends the command where
// it stands and goes to `report`; another failure is shown in the error box.
// Nothing crosses the event loop. Gives false when the command ended on an
// error or was stopped.
template <typename Command>
bool runGuarded(Dialogs &dialogs, QWidget *parent, const FailureReport &report, Command &&command)
{
    try {
        command();
        return true;
    } catch (const CommandStopped &) {
    } catch (const FileError &error) {
        report(error);
    } catch (const std::exception &error) {
        dialogs.showError(parent, QString::fromLocal8Bit(error.what()));
    }
    return false;
}
