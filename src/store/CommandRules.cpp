/*
 * Answers each question from the open text as it is at the call, and from the forum choice and
 * selected title copied at construction. The open text is held by reference, so it must outlive
 * this object.
 */
#include "CommandRules.h"

#include "OpenText.h"

CommandRules::CommandRules(const OpenText &open, bool forumChosen, const QString &selectedTitle)
    : m_open(open), m_forumChosen(forumChosen), m_selectedTitle(selectedTitle)
{
}

bool CommandRules::openIsSelected() const
{
    return m_open.isOpen() && m_open.title() == m_selectedTitle;
}

bool CommandRules::editing() const
{
    return m_open.isOpen() && !m_selectedTitle.isNull();
}

bool CommandRules::changingText() const
{
    return editing() && !m_open.isReadOnly();
}

bool CommandRules::tagging() const
{
    return changingText() && m_forumChosen;
}

bool CommandRules::subcatChoice() const
{
    return m_open.showsSubcat();
}

bool CommandRules::subcatAdd() const
{
    return m_forumChosen && openIsSelected() && (m_open.showsSubcat() || !m_open.isReadOnly());
}

bool CommandRules::subcatDelete() const
{
    return m_open.showsSubcat() && openIsSelected();
}

bool CommandRules::subcatRename() const
{
    return subcatDelete() && m_forumChosen;
}

bool CommandRules::selectedCannedChange() const
{
    // With nothing open, any selected title will do; with "a" open, selecting "b" rules the
    // command out.
    return !m_selectedTitle.isNull() && m_forumChosen && (!m_open.isOpen() || openIsSelected());
}
