#include "levels/Level21.h"

