#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace Boltrix3D {

// A real HTTP server on 127.0.0.1 that misbehaves to order. A path that was never served answers 404.
class LoopbackServer {
 public:
  enum class Fault {
    None,
    Hang,      // never answers
    Stall,     // sends half of the body and then nothing
    CutShort,  // sends half of the body and hangs up
    Trickle,   // sends the body a byte at a time, each after the reply's delay
    Endless,   // repeats the body for ever
  };

  struct Reply {
    std::string body;
    int status = 200;
    Fault fault = Fault::None;
    std::chrono::milliseconds delay{0};
    std::string redirectTo;
  };

  LoopbackServer();
  // Releases every request that is still held.
  ~LoopbackServer();

  // `path` starts with a slash. Serving it again replaces its reply.
  void Serve(const std::string& path, Reply reply);
  std::string Url(const std::string& path = "") const;
  int RequestCount(const std::string& path) const;

  // An address at which every connection is refused.
  static std::string RefusingUrl() { return "http://127.0.0.1:1"; }

 private:
  class Implementation;
  std::unique_ptr<Implementation> implementation_;
};

}  // namespace Boltrix3D
