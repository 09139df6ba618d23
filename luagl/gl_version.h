// Whether the current context offers the OpenGL 2.0 shader entry points.
#pragma once

bool HasOpenGl2();
