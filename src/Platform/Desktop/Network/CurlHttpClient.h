/*
 * Declares an HTTP client for the desktop whose downloads go to a file and report progress through
 * the caller's atomic.
 */
#pragma once

#include "Platform/HttpClient.h"

namespace Boltrix3D {

class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient();

  HttpResult Get(const HttpRequest& request) override;
  HttpResult Download(const HttpRequest& request, const std::filesystem::path& file,
                      std::atomic<float>& progress) override;
};

}  // namespace Boltrix3D
