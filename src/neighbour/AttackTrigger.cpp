/*
 * Picks the catch animation from a fixed table of level numbers. Level 5 gives "Attack" and level
 * 6 gives "Attack1", while 0 or 26 gives null, so the caller must check before using the name.
 */
#include "neighbour/AttackTrigger.h"

const char* AttackTriggerForLevel(int level) {
    switch (level) {
        case 1:
        case 5:
        case 9:
        case 12:
        case 14:
        case 16:
        case 19:
        case 22:
        case 25:
            return "Attack";
        case 2:
        case 3:
        case 4:
        case 6:
        case 7:
        case 8:
        case 10:
        case 11:
        case 13:
        case 15:
        case 17:
        case 18:
        case 20:
        case 21:
        case 23:
        case 24:
            return "Attack1";
        default:
            return nullptr;
    }
}
