#include "XServer.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Xvfb writes the number of the display it took to this descriptor once it
// accepts connections, so no free number is guessed and no wait is timed.
std::string readDisplayNumber(int descriptor)
{
    std::string number;
    char c = 0;
    while (read(descriptor, &c, 1) == 1 && c != '\n')
        number += c;
    return number;
}

} // namespace

XServer::XServer()
{
    if (const char *given = std::getenv("DISPLAY"); given && *given) {
        m_display = given;
        return;
    }
    int channel[2];
    if (pipe(channel) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    // Only the write end reaches Xvfb.
    fcntl(channel[0], F_SETFD, FD_CLOEXEC);
    m_server = std::make_unique<ChildProcess>(
        std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", std::to_string(channel[1]), "-screen", "0",
                                 "1280x800x24", "-nolisten", "tcp"},
        environmentWith({}, {}), "/", "/dev/null");
    close(channel[1]);
    const std::string number = readDisplayNumber(channel[0]);
    close(channel[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    m_display = ":" + number;
}

XServer::~XServer()
{
    if (m_windowManager)
        m_windowManager->terminate();
    if (m_server)
        m_server->terminate();
}

void XServer::startWindowManager()
{
    if (!m_server)
        return;
    m_windowManager = std::make_unique<ChildProcess>(std::vector<std::string>{"/usr/bin/openbox"},
                                                     environmentWith({"DISPLAY=" + m_display}, {}), "/", "/dev/null");
}
