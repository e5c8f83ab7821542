#pragma once

// Hands the memory pages the program no longer uses back to the system.
void TrimWorkingSet();
