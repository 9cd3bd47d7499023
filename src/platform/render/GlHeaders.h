#pragma once
// The OpenGL declarations: libepoxy's loader on the desktop, the browser's WebGL 2 (OpenGL ES 3.0)
// entry points in the WebAssembly build, which needs no loader.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
