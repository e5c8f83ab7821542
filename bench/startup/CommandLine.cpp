/*
 * Walks the arguments in pairs from argv[1], so `--pairs` with nothing after it throws the usage.
 */
#include "CommandLine.h"

#include <stdexcept>

void readOptions(int argc, char **argv, const char *usage,
                 const std::function<bool(const std::string &name, const std::string &value)> &take)
{
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 == argc || !take(argv[i], argv[i + 1]))
            throw std::invalid_argument(usage);
    }
}
