#include "levels/Level22.h"

