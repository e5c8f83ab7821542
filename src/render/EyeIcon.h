#pragma once

#include <string>

namespace render {

// A small drawing of an eye as a data: URI, so that a spoiler box shows its
// icon without the page loading anything from the network.
const std::string &eyeIconDataUri();

} // namespace render
