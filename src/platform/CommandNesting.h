#pragma once

// The commands running in a window (one waiting in a dialog while another
// runs from it nests them), and a refresh held back until the last has
// ended: a command goes on with what it started with.
class CommandNesting
{
public:
    void enter() { ++m_depth; }
    // True when the last command has ended with a refresh held back.
    bool leave()
    {
        --m_depth;
        return m_depth == 0 && m_refreshHeld;
    }
    bool busy() const { return m_depth > 0; }
    void holdRefresh() { m_refreshHeld = true; }
    void dropRefresh() { m_refreshHeld = false; }

private:
    int m_depth = 0;
    bool m_refreshHeld = false;
};
