#pragma once

#include "Desktop.h"
#include "StartupReport.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Far beyond any start or end, so that only a program that hangs fails.
inline constexpr std::chrono::seconds kRunLimit(60);

// Asks a shown window to go away, as the user would.
using CloseWindow = std::function<void(xcb_window_t)>;

// Starts `program` in `folder` (its output in output.log there), waits for
// its window in `role` mapped by the window manager, closes it with `close`
// and waits for the process to end, which must end with status 0. Throws,
// naming the program and its output, when any of it fails.
RunFigures timedRun(Desktop &desktop, const std::filesystem::path &program, const std::vector<std::string> &environment,
                    const std::filesystem::path &folder, WindowRole role, const CloseWindow &close);
