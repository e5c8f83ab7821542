/*
 * Has glibc release free heap memory, keeping no padding on top.
 */
#include "WorkingSet.h"

#include <malloc.h>

void TrimWorkingSet()
{
    malloc_trim(0);
}
