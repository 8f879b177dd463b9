#pragma once

// The one include of the OpenGL entry points; only files of the window backend see it.
#include <epoxy/gl.h>
