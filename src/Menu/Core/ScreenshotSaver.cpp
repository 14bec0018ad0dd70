/*
 * Names a PNG file by the wall clock, makes its folder under the data folder if needed, and asks
 * the host to write the screen there.
 */
#include "Menu/Core/ScreenshotSaver.h"

#include "Engine/Runtime/Host.h"
#include "Menu/Core/SavedDates.h"
#include "Platform/Log.h"

namespace Boltrix3D {

void ScreenshotSaver::TakeScreenshot() const {
  const std::filesystem::path folder = Host::services().dataFolder / folderPath;
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / (fileName + "_" + SavedDates::FormatNow("%Y%m%d_%H%M%S") + ".png");
  Host::RequestScreenshot({file, superSize});
  Log::Info("Screenshot saved to: {}", file.string());
}

}  // namespace Boltrix3D
