/*
 * Sets the two buffers in separate calls, since neither call changes the other.
 */
#include "ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>

void putOnClipboardAndSelection(const QString &text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
}
