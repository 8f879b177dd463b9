#include "levels/Level16.h"

