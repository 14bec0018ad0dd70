/*
 * Fetches web addresses with libcurl and blocks the caller until the transfer ends. Get gathers
 * the body in memory and Download writes it to a file; each gives Transfer a sink for the arriving
 * pieces. Transfer runs one curl handle, whose callbacks enforce the size limit, the stall limit
 * and abandonment. A callback that stops the transfer leaves its reason in error_, which Run
 * prefers to curl's general wording.
 */
#include "Platform/Desktop/Network/CurlHttpClient.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <system_error>

#include "Platform/Desktop/Storage/FileDescriptor.h"
#include "Platform/Url.h"

namespace Boltrix3D {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kWebProtocols = "https,http";

// Reads errno, so call it before anything else can change that.
std::string WriteError() { return "the file cannot be written: " + std::generic_category().message(errno); }

// One request, from its address to the last byte of its body.
class Transfer {
 public:
  // Takes the next piece of the body; on failure it leaves the reason in errno.
  using Sink = std::function<bool(std::string_view)>;

  Transfer(const HttpRequest& request, Sink sink, std::atomic<float>* progress = nullptr)
      : request_(request), sink_(std::move(sink)), progress_(progress) {}

  HttpResult Run() {
    const bool isFile = request_.allowFileUrl && request_.url.starts_with("file:");
    if (!isFile && !IsWebLink(request_.url)) return {.error = "only https and http addresses are fetched"};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return {.error = "the HTTP client did not start"};

    Configure(curl.get(), isFile ? "file" : kWebProtocols);
    // curl itself fails a body that is shorter than announced, and a certificate that it cannot verify.
    const CURLcode code = curl_easy_perform(curl.get());
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);

    // Of the HTTP statuses only 200 is a success: a 204 is an error although curl reports none.
    // The status stays 0 where no HTTP answer came, as with a file address. After other curl
    // failures, such as a broken connection, the reason is taken below instead.
    if (status != 0 && status != 200 && (code == CURLE_OK || code == CURLE_HTTP_RETURNED_ERROR)) {
      error_ = fmt::format("the server answered with status {}", status);
    } else if (error_.empty() && code != CURLE_OK) {
      error_ = curl_easy_strerror(code);
    }
    return {.error = error_, .status = static_cast<int>(status)};
  }

 private:
  using Clock = std::chrono::steady_clock;

  void Configure(CURL* curl, const char* protocols) {
    curl_easy_setopt(curl, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols);
    // Redirects have their own list, so that even a request allowed to read a file cannot be
    // redirected to one.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Makes curl fail on a status of 400 or above instead of delivering the error page as the
    // body.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps curl from using signals for its timeouts, which does not work reliably with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // To curl, 0 means no limit on the whole transfer; the stall check in OnTick still applies.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    // curl calls OnTick only with this set to 0; otherwise neither a stall nor an abandoned
    // request would be noticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnTick);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
  }

  static std::size_t OnBytes(char* bytes, std::size_t, std::size_t count, Transfer* self) {
    self->lastArrival_ = Clock::now();
    self->received_ += count;
    // Checked before the sink is called, so the piece that crosses the limit is not stored.
    if (self->received_ > self->request_.maxBytes) {
      self->error_ = fmt::format("the answer is larger than {} bytes", self->request_.maxBytes);
    } else if (!self->sink_({bytes, count})) {
      self->error_ = WriteError();
    }
    // Returning less than count makes curl end the transfer with a write error.
    return self->error_.empty() ? count : 0;
  }

  // Called at least once a second, even while nothing arrives. Anything but 0 ends the transfer.
  static int OnTick(Transfer* self, curl_off_t announced, curl_off_t, curl_off_t, curl_off_t) {
    // The announced length is 0 while unknown, and progress then stays as it was. With 300 of 1200
    // bytes received it is 0.25.
    if (self->progress_ && announced > 0) {
      *self->progress_ = static_cast<float>(self->received_) / static_cast<float>(announced);
    }
    if (self->request_.abandoned && *self->request_.abandoned) {
      self->error_ = "the transfer was abandoned";
      return 1;
    }
    if (Clock::now() - self->lastArrival_ < self->request_.stallTimeout) return 0;
    self->error_ = "the transfer stalled";
    return 1;
  }

  // Held by reference: the request must outlive the transfer.
  const HttpRequest& request_;
  const Sink sink_;
  std::atomic<float>* const progress_;
  std::uint64_t received_ = 0;
  // Starts at construction, so a server that never sends a byte also counts as stalled.
  Clock::time_point lastArrival_ = Clock::now();
  std::string error_;
};

}  // namespace

// Never undone: quitting does not wait for a hung request, so one may be running until the process ends.
CurlHttpClient::CurlHttpClient() {
  // A static local is initialised once, however many clients are made and on whichever threads.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpResult CurlHttpClient::Get(const HttpRequest& request) {
  std::string body;
  const auto append = [&](std::string_view bytes) {
    body += bytes;
    return true;
  };
  HttpResult result = Transfer(request, append).Run();
  // A body cut short by a failure is dropped.
  if (result.Succeeded()) result.body = std::move(body);
  return result;
}

HttpResult CurlHttpClient::Download(const HttpRequest& request, const std::filesystem::path& file,
                                    std::atomic<float>& progress) {
  progress = 0;
  const auto output = FileDescriptor::Create(file);
  if (!output.IsOpen()) return {.error = WriteError()};

  const auto write = [&](std::string_view bytes) { return output.Write(bytes); };
  HttpResult result = Transfer(request, write, &progress).Run();
  // A failed sync turns a finished transfer into an error, so the file is removed below.
  if (result.Succeeded() && !output.Sync()) result.error = WriteError();
  if (result.Succeeded()) {
    progress = 1;
  } else {
    // No partial file is left to be taken for a whole one.
    std::remove(file.c_str());
  }
  return result;
}

}  // namespace Boltrix3D
