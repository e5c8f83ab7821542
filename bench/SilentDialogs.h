/*
 * Implements the dialog interface with calls that return at once, so no modal dialog can stall a
 * timed run.
 */
#pragma once

#include "platform/Dialogs.h"

// Dialogs answer nothing: the benchmarks' windows ask nothing.
class SilentDialogs : public Dialogs
{
public:
    void showMessage(QWidget *, const QString &) override {}
    int messageBox(QWidget *, const MessageRequest &) override { return mrCancel; }
    void showError(QWidget *, const QString &, const QString &) override {}
    void execTitlePrompt(QDialog *) override {}
    bool execDialog(QDialog *) override { return false; }
    // Returns false without writing through the colour pointer, so the caller's value stays
    // unchanged.
    bool chooseColor(QWidget *, const QColor &, QColor *) override { return false; }
    void openFile(const QString &) override {}
};
