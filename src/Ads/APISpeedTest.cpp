/*
 * Times one HTTP GET on a job and logs either its error or its duration in milliseconds with the
 * size of the body.
 */
#include "Ads/APISpeedTest.h"

#include "Engine/Async/Jobs.h"
#include "Engine/Runtime/Host.h"
#include "Platform/HttpClient.h"
#include "Platform/Log.h"

namespace Boltrix3D {

Task<> APISpeedTest::Measure(std::string address) {
  return Jobs::Run([http = Host::services().http, address = std::move(address)] {
    const auto start = std::chrono::steady_clock::now();
    const HttpResult result = http->Get({.url = address});
    // Taken before the result is looked at, so that logging adds nothing to the figure.
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    if (!result.Succeeded()) return Log::Error("GET {} failed: {}", address, result.error);
    Log::Info("GET {} took {:.0f} ms for {} bytes", address, elapsed.count(), result.body.size());
  });
}

}  // namespace Boltrix3D
