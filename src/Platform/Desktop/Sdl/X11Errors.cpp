/*
 * Installs an Xlib error handler for the whole process that logs a rejected request and lets the
 * program continue.
 */
#include "Platform/Desktop/Sdl/X11Errors.h"

#include <X11/Xlib.h>

#include "Platform/Log.h"

namespace Boltrix3D {

void SurviveX11Errors() {
  XSetErrorHandler([](Display*, XErrorEvent* error) {
    Log::Warning("The X server rejected request {} with error {}", error->request_code, error->error_code);
    return 0;
  });
}

}  // namespace Boltrix3D
