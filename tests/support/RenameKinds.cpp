/*
 * Lets a test run the same save once per replacement method, with one data row for each.
 */
#include "RenameKinds.h"

#include "platform/SaveSeams.h"

#include <utility>

void useRenames(Renames renames)
{
    // Exchange passes false and false, LinkAside true and false, LastLook true and true.
    fileio::seams::refuseRenames(renames != Renames::Exchange, renames == Renames::LastLook);
}

void addRenameRows(const char *name, const std::function<void(QTestData &)> &more)
{
    for (const auto &[label, renames] : {std::pair{"exchange", Renames::Exchange},
                                         std::pair{"link aside", Renames::LinkAside},
                                         std::pair{"last look", Renames::LastLook}}) {
        QTestData &row = QTest::addRow("%s, %s", name, label) << renames;
        if (more)
            more(row);
    }
}
