#include <cstdio>
#include <cstdlib>
#include <random>

#include "Ads/House/HouseAds.h"
#include "Engine/Runtime/Application.h"
#include "Platform/Desktop/DesktopServices.h"
#include "Scenes/StartGame.h"

int main() {
  using namespace Boltrix3D;
  int status = EXIT_SUCCESS;
  try {
    Services services = MakeDesktopServices({});
    services.ads = std::make_shared<HouseAds>();
    Application application(std::move(services), std::random_device()());
    StartGame();
    application.Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Boltrix 3D cannot run: %s\n", error.what());
    status = EXIT_FAILURE;
  }
  // Everything is saved by now. A hung request may still be running, and must not meet the libraries' destructors.
  std::quick_exit(status);
}
