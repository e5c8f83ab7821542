#pragma once

#include <QString>

class OpenText;

// Whether each command on the open text and the selected canned speech
// applies, from what is open, whether a forum is chosen and which canned
// speech the list selects. The window enables its controls by these, and a
// handler whose command does not apply does nothing.
class CommandRules
{
public:
    // `selectedTitle` is null when the list selects no row.
    CommandRules(const OpenText &open, bool forumChosen, const QString &selectedTitle);

    // The editor in use (reading, selecting, copying): a text is open and its
    // row selected.
    bool editing() const;
    // Changing the editor's text (typing, fields, suggestions, the phpBB
    // forms): the same, the text not read-only.
    bool changingText() const;
    // The tag toolbar: changing the text in a chosen forum.
    bool tagging() const;
    // Choosing a subcategory in the selector, stepping with ">>".
    bool subcatChoice() const;
    // "+": the open text's row is selected in a chosen forum, and a main file
    // shown is not read-only: the first subcategory takes its text. The commands
    // below refresh the subcategories from the selected row, which must then
    // be the canned speech whose text the editor holds.
    bool subcatAdd() const;
    // "-": a subcategory of the selected canned speech is shown.
    bool subcatDelete() const;
    // "ab|": the same, in a chosen forum.
    bool subcatRename() const;
    // Deleting or renaming the selected canned speech, which must not carry
    // the open text into another canned speech's files.
    bool selectedCannedChange() const;

private:
    bool openIsSelected() const;

    const OpenText &m_open;
    bool m_forumChosen;
    QString m_selectedTitle;
};
