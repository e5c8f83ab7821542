#pragma once

// Root passes every permission check. A test of read-only files and folders
// started as root starts again here as the user nobody (through setpriv),
// whom permissions bind; otherwise this returns. Should setpriv be missing,
// it returns too, and the test must then fail on finding itself root.
void restartAsNobodyWhenRoot(int argc, char *argv[]);
