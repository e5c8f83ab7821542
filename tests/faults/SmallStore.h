#pragma once

#include "ProgramFolder.h"

// A program folder with a store of two forums, remembered on Forum1:
//   Forum1: Aide.txt "Aide", Merci.txt "Merci"
//   Forum2: Salut.txt "Salut"
void writeSmallStore(const TestProgramFolder &folder);
// Writes the small store in `folder` and shows a window on it.
TestWindow openSmallStore(const TestProgramFolder &folder);

// Chooses a canned speech of the list with the mouse, as the user does.
void clickCanned(const TestWindow &window, const QString &title);
// Picks a forum in the forum selector, as the user does.
void pickForum(const TestWindow &window, const QString &forum);
