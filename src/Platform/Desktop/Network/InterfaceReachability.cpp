/*
 * Walks the system's list of network interfaces and stops at the first that will do.
 */
#include "Platform/Desktop/Network/InterfaceReachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace Boltrix3D {

bool InterfaceReachability::IsOnline() const {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  constexpr unsigned kConnected = IFF_UP | IFF_RUNNING;
  bool online = false;
  for (const ifaddrs* entry = interfaces; entry && !online; entry = entry->ifa_next) {
    // Loopback is in the mask but not in the expected value, so its bit must be clear.
    online = (entry->ifa_flags & (kConnected | IFF_LOOPBACK)) == kConnected;
  }
  freeifaddrs(interfaces);
  return online;
}

}  // namespace Boltrix3D
