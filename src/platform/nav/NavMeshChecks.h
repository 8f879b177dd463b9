#pragma once

#include <DetourNavMesh.h>

#include <string>

#include "platform/nav/NavMesh.h"

// The checks a packed tile read back from disk goes through before the library sees it, shared
// by the reader of its counts and indices and the reader of its numbers.

namespace platform::nav::checks {

// Views of the sections, taken only once the header has been found consistent.
struct Sections {
    const dtMeshHeader* header;
    const float* verts;
    const dtPoly* polys;
    const dtPolyDetail* details;
    const float* detailVerts;
    const unsigned char* detailTris;
    const dtBVNode* nodes;
    const dtOffMeshConnection* links;
};

Sections Lay(const unsigned char* data);

// Every float of the tile finite and inside `within`, its header's walker and grid the ones it
// was built for, its place the one `tiling` gives its grid position, every polygon convex.
bool CheckNumbers(const Sections& s, const NavBuildSettings& settings, const NavBounds& within,
                  const NavTiling& tiling, std::string& error);

}  // namespace platform::nav::checks
