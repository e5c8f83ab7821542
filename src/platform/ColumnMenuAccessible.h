#pragma once

// What a screen reader sees of a column menu: a popup menu whose children are
// its entries, each a menu item named by its text that can be pressed, and
// whose focused child is the entry active under the keys or the pointer.
namespace columnmenuaccessible {

// Makes the interface known to Qt's accessibility; calls after the first do
// nothing.
void install();

} // namespace columnmenuaccessible
