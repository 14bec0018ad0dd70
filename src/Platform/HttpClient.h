#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Boltrix3D {

struct HttpRequest {
  std::string url;
  std::uint64_t maxBytes = 1 << 20;
  std::chrono::milliseconds timeout{0};            // for the whole transfer; 0 is no limit
  std::chrono::milliseconds stallTimeout{30'000};  // for the wait between two pieces of the body
  bool allowFileUrl = false;                       // never extends to a redirect
  // Once it turns true, the transfer ends as a failure within a second; nobody waits for a file that is not wanted.
  std::shared_ptr<const std::atomic<bool>> abandoned;
};

struct HttpResult {
  std::string error;  // empty exactly when the whole body arrived with status 200
  int status = 0;     // 0 when no server answered
  std::string body;   // of a successful Get

  bool Succeeded() const { return error.empty(); }
};

// Fetches https and http addresses. Both calls block, so they belong on a background thread; any number may run at
// once.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  virtual HttpResult Get(const HttpRequest& request) = 0;

  // Writes the body into `file`, which is on the disk after a success and gone after a failure. Pass a temporary
  // name: what was there is lost either way. `progress` rises from 0 to 1.
  virtual HttpResult Download(const HttpRequest& request, const std::filesystem::path& file,
                              std::atomic<float>& progress) = 0;
};

}  // namespace Boltrix3D
