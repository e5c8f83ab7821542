#pragma once

#include <QString>

class DropDownList;
class TForm1;

// Which file the editor's text belongs to, and writing it back there.
namespace shown {

// True when the editor holds the text of the canned speech selected in the
// list (or of none), so a command on the selected row cannot carry one canned
// speech's text into another one's files.
bool belongsToSelectedRow(const TForm1 &form);

// The selector's entry whose text the editor shows; -1 while the subcategory
// controls are off.
int subcatRow(const TForm1 &form);
QString subcatFile(const TForm1 &form);
void setSubcatRow(TForm1 &form, int row);

// Writes the editor's text to the file it shows: the shown subcategory, else
// the main file of the current canned speech; nothing when none is current.
void saveText(TForm1 &form);

// Shows the subcategory at `row`, its text written back first. When the
// write or the load fails, the selector names the entry shown again.
void switchSubcat(TForm1 &form, int row);

// Keeps only the selector's entries whose files are still on disk; when the
// shown one has gone, the controls are refreshed from the disk.
void dropVanishedSubcats(TForm1 &form);

// Drops the list down, unless it is already, and gives it the focus.
void openList(DropDownList *list);

} // namespace shown
