#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Every file under a folder, hidden ones included, by path relative to it,
// with its bytes: two snapshots compare equal only when nothing was written,
// added or removed.
using FolderSnapshot = QMap<QString, QByteArray>;

FolderSnapshot takeSnapshot(const QString &folder);
