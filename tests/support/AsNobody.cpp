/*
 * Replaces the running process with setpriv, which runs the same command line again as user and
 * group 65534.
 */
#include "AsNobody.h"

#include <vector>

#include <unistd.h>

void restartAsNobodyWhenRoot(int argc, char *argv[])
{
    if (::geteuid() != 0)
        return;
    std::vector<char *> command = {const_cast<char *>("setpriv"), const_cast<char *>("--reuid=65534"),
                                   const_cast<char *>("--regid=65534"), const_cast<char *>("--clear-groups"),
                                   const_cast<char *>("--")};
    command.insert(command.end(), argv, argv + argc);
    // execvp finds the end of the arguments by this null pointer.
    command.push_back(nullptr);
    ::execvp("setpriv", command.data());
}
