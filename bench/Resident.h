#pragma once

#include <fstream>

// Resident set size in kilobytes, from the kernel's view of this process.
inline long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}
