#include "Platform/Desktop/System/SystemLinkOpener.h"

#include <SDL.h>

#include "Platform/Log.h"
#include "Platform/Url.h"

namespace Boltrix3D {

bool SystemLinkOpener::Open(const std::string& link) {
  if (!IsWebLink(link) && !IsMailLink(link)) {
    Log::Warning("Refused to open {:?}: it is not a web or mail link", link);
    return false;
  }
  Log::Info("Opening {}", link);
  // SDL passes the link to the system's opener as one argument; no shell ever parses it.
  if (headless_ || SDL_OpenURL(link.c_str()) == 0) return true;
  Log::Warning("The link could not be opened: {}", SDL_GetError());
  return false;
}

}  // namespace Boltrix3D
