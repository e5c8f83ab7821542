#pragma once

#include <functional>
#include <string>

// Reads "--name value" options, giving each pair to `take`, which says
// whether it knows the name. Throws std::invalid_argument with `usage` on an
// option it does not know, or one without its value.
void readOptions(int argc, char **argv, const char *usage,
                 const std::function<bool(const std::string &name, const std::string &value)> &take);
