/*
 * Answers GET requests from a table of scripted replies on a background thread, so that a client
 * can be tested against slow, broken or endless responses. Each request is counted and its reply
 * copied under one mutex, and the answer is then written from that copy. Sleeping handlers share a
 * condition variable with the destructor, which must wake them before it can join the listener.
 */
#include "Support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Boltrix3D {

class LoopbackServer::Implementation {
 public:
  Implementation() {
    // The pattern matches every path, so a path without a reply also reaches the table and is
    // counted.
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      Answer(TakeRequest(request.path), response);
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("No port is free on the loopback interface");
    listener_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!server_.is_running()) std::this_thread::yield();
  }

  ~Implementation() {
    {
      // Setting the flag under the mutex keeps a handler from testing it, missing the notification
      // and then sleeping on. The wake-up has to come before the join, as the listener waits for
      // its running handlers.
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    stopped_.notify_all();
    server_.stop();
    listener_.join();
  }

  void Serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(mutex_);
    // Only the reply changes; the count of earlier requests goes on.
    routes_[path].reply = std::move(reply);
  }

  int RequestCount(const std::string& path) {
    const std::lock_guard lock(mutex_);
    // Asking about an unknown path adds a route with a count of 0, which still answers 404.
    return routes_[path].requests;
  }

  int Port() const { return port_; }

 private:
  static constexpr std::chrono::hours kForEver{1};
  static constexpr const char* kContentType = "application/octet-stream";

  struct Route {
    Reply reply{.body = "Not found", .status = 404};
    int requests = 0;
  };

  Reply TakeRequest(const std::string& path) {
    const std::lock_guard lock(mutex_);
    Route& route = routes_[path];
    ++route.requests;
    return route.reply;
  }

  // The wait gives the mutex up, so other requests and the test go on meanwhile. After a stop it
  // returns at once.
  void Sleep(std::chrono::milliseconds time) {
    std::unique_lock lock(mutex_);
    stopped_.wait_for(lock, time, [this] { return stopping_; });
  }

  void Answer(const Reply& reply, httplib::Response& response) {
    Sleep(reply.fault == Fault::Hang ? kForEver : reply.delay);
    response.status = reply.status;
    // The redirect sets its own status, 302, over the one assigned above.
    if (!reply.redirectTo.empty()) return response.set_redirect(reply.redirectTo);

    // The provider runs after Answer has returned, so it holds its own copy of the reply. For
    // Trickle it is called once per byte, with the offset moved on by one each time.
    const auto sendPiece = [this, reply](std::size_t offset, std::size_t, httplib::DataSink& sink) {
      if (reply.fault == Fault::Trickle) {
        Sleep(reply.delay);
        return sink.write(&reply.body[offset], 1);
      }
      // The header has promised the whole size, so returning false after half of it breaks the
      // connection: of 5 bytes, 2 arrive.
      sink.write(reply.body.data(), reply.body.size() / 2);
      if (reply.fault == Fault::Stall) Sleep(kForEver);
      return false;
    };
    // It never reports that it is done, so the chunks go on until a write fails.
    const auto sendAgain = [reply](std::size_t, httplib::DataSink& sink) {
      return sink.write(reply.body.data(), reply.body.size());
    };
    switch (reply.fault) {
      case Fault::None:
      case Fault::Hang: return response.set_content(reply.body, kContentType);
      case Fault::Stall:
      case Fault::CutShort:
      case Fault::Trickle: return response.set_content_provider(reply.body.size(), kContentType, sendPiece);
      case Fault::Endless: return response.set_chunked_content_provider(kContentType, sendAgain);
    }
  }

  std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  std::map<std::string, Route> routes_;

  httplib::Server server_;
  int port_ = 0;
  std::thread listener_;
};

LoopbackServer::LoopbackServer() : implementation_(std::make_unique<Implementation>()) {}

LoopbackServer::~LoopbackServer() = default;

void LoopbackServer::Serve(const std::string& path, Reply reply) { implementation_->Serve(path, std::move(reply)); }

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(implementation_->Port()) + path;
}

int LoopbackServer::RequestCount(const std::string& path) const { return implementation_->RequestCount(path); }

}  // namespace Boltrix3D
