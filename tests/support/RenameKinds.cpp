/*
 * Maps each way of replacing a file to the refusals that steer a save into it, and offers the ways
 * as test data rows.
 */
#include "RenameKinds.h"

#include <utility>

fileio::SaveSeams seamsFor(Renames renames)
{
    fileio::SaveSeams seams;
    // Refusals accumulate: LinkAside loses only the rename flags, LastLook loses links too.
    seams.refuseRenameFlags = renames != Renames::Exchange;
    seams.refuseLinks = renames == Renames::LastLook;
    return seams;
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
