#pragma once

#include <QLabel>

// A short line shown for a few seconds near the pointer, which takes neither
// the focus nor a click: "Copied: paste with Ctrl+V".
class Notice : public QLabel
{
    Q_OBJECT
public:
    explicit Notice(QWidget *parent = nullptr);

    void tell(const QString &text);
};
