#pragma once

#include <string>

namespace Boltrix3D {

// Who the application is and which addresses it knows; read from the packaged settings/Settings.json.
struct AppSettings {
  std::string applicationId;
  std::string version;
  std::string remoteConfigAddress;  // empty: no server is asked
  std::string storeAddress;
  std::string supportMail;

  // The application's own page in the store.
  std::string StorePageLink() const { return storeAddress + "/store/apps/details?id=" + applicationId; }
};

}  // namespace Boltrix3D
