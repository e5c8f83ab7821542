#pragma once

#include "platform/PassingNotice.h"

#include <chrono>

// The picker's notices, shown in the middle of the screen the pointer is on,
// over whatever window the user was typing in: "Copied: paste with Ctrl+V".
class Notice : public PassingNotice
{
    Q_OBJECT
public:
    // How long a notice that the user has to read stays.
    static constexpr std::chrono::milliseconds kToRead{4000};

    explicit Notice(QWidget *parent = nullptr);
};
