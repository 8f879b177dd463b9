#pragma once

// Navigation: agents walking the mesh built from the scene's navigation-static colliders,
// the off-mesh links, and the mesh queries.
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavLink.h"
#include "platform/nav/NavLinkGroup.h"
#include "platform/nav/NavQueries.h"
