#pragma once
// The GL entry points: libepoxy's loader on the desktop; in the browser the page's WebGL 2, which
// is OpenGL ES 3.0 and nothing else, so the two questions epoxy answers have fixed answers there.
#if __EMSCRIPTEN__
#include <GLES3/gl3.h>
inline bool epoxy_is_desktop_gl() { return false; }
inline int epoxy_gl_version() { return 30; }
#else
#include <epoxy/gl.h>
#endif
