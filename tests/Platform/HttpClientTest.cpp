/*
 * Runs the curl client against a server on the loopback address and checks what various answers
 * leave behind: the body, the error text, the progress and the file on disk. Tests register
 * replies by path and then request them, mostly through the fixture's one target file and progress
 * value. Where timing matters the download runs on a second thread, while the test watches the
 * atomic progress or sets the flag that abandons it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <thread>

#include "Platform/Desktop/Network/CurlHttpClient.h"
#include "Platform/Desktop/Storage/Disk.h"
#include "Platform/Url.h"
#include "Support/FullDisk.h"
#include "Support/LoopbackServer.h"
#include "Support/TemporaryFolder.h"

namespace Boltrix3D {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Fault = LoopbackServer::Fault;

class HttpClientTest : public testing::Test {
 protected:
  HttpResult Download(const HttpRequest& request) { return http_.Download(request, file_, progress_); }

  // The zero byte shows up code that treats the body as a C string. The length of 4 is given
  // because the literal would otherwise end at that byte.
  const std::string body_ = std::string(100'000, 'x') + std::string("\0end", 4);
  TemporaryFolder folder_;
  const std::filesystem::path file_ = folder_ / "download";
  std::atomic<float> progress_ = 0;
  CurlHttpClient http_;
  LoopbackServer server_;
};

TEST_F(HttpClientTest, FetchesAWholeBodyThroughARedirect) {
  server_.Serve("/file", {.body = body_});
  server_.Serve("/moved", {.redirectTo = server_.Url("/file")});
  // The limit equals the body, 100,004 bytes, so a body of just the permitted size must still
  // pass.
  const HttpRequest request{.url = server_.Url("/moved"), .maxBytes = body_.size()};

  EXPECT_EQ(http_.Get(request).body, body_);
  EXPECT_EQ(Download(request).error, "");
  EXPECT_EQ(ReadSmallFile(file_), body_);
  EXPECT_EQ(progress_, 1);
}

TEST_F(HttpClientTest, ABadAnswerFailsAndLeavesNoFile) {
  const struct {
    LoopbackServer::Reply reply;
    const char* reason;
    // Far longer than a local reply takes. The cases that are meant to stall set 100ms, so that
    // the test need not wait.
    std::chrono::milliseconds stallTimeout = 30s;
  } cases[] = {
      {{.body = "Not found", .status = 404}, "404"},
      {{.body = "Sorry", .status = 500}, "500"},
      {{.status = 204}, "204"},
      {{.body = body_, .fault = Fault::CutShort}, "partial"},
      {{.body = body_, .fault = Fault::Endless}, "larger"},
      {{.body = body_, .fault = Fault::Stall}, "stalled", 100ms},
      {{.fault = Fault::Hang}, "stalled", 100ms},
      {{.redirectTo = server_.Url("/bad")}, "redirects"},
  };
  // The replies take turns at one path, so the one that redirects to that path leads back to
  // itself until the client gives up.
  for (const auto& [reply, reason, stallTimeout] : cases) {
    server_.Serve("/bad", reply);
    EXPECT_THAT(Download({.url = server_.Url("/bad"), .stallTimeout = stallTimeout}).error, HasSubstr(reason));
    EXPECT_FALSE(std::filesystem::exists(file_)) << reason;
  }
  EXPECT_THAT(Download({.url = LoopbackServer::RefusingUrl()}).error, HasSubstr("connect"));
}

TEST_F(HttpClientTest, ASlowBodyIsNoStallAndShowsItsProgress) {
  server_.Serve("/slow", {.body = std::string(50, 'x'), .fault = Fault::Trickle, .delay = 30ms});
  const HttpRequest request{.url = server_.Url("/slow"), .stallTimeout = 1s};
  // The task uses the request by reference. The future is declared after it and waits in its
  // destructor, so the request outlives the download even when a check ends the test early.
  auto download = std::async(std::launch::async, [&] { return Download(request); });
  bool seenUnderWay = false;
  while (download.wait_for(5ms) == std::future_status::timeout) seenUnderWay |= progress_ > 0 && progress_ < 1;

  EXPECT_EQ(download.get().error, "");
  EXPECT_TRUE(seenUnderWay);
}

TEST_F(HttpClientTest, AnAbandonedDownloadEndsWithinASecondAndLeavesNoFile) {
  server_.Serve("/slow", {.body = std::string(200, 'x'), .fault = Fault::Trickle, .delay = 50ms});
  const auto abandoned = std::make_shared<std::atomic<bool>>(false);
  const HttpRequest request{.url = server_.Url("/slow"), .abandoned = abandoned};
  auto download = std::async(std::launch::async, [&] { return Download(request); });
  while (progress_ == 0) std::this_thread::sleep_for(5ms);

  *abandoned = true;
  // Allows half a second beyond the promised one. If it fails, the future still waits for the
  // download to end before the fixture goes away.
  ASSERT_EQ(download.wait_for(1500ms), std::future_status::ready);
  EXPECT_THAT(download.get().error, HasSubstr("abandoned"));
  EXPECT_FALSE(std::filesystem::exists(file_));
}

TEST_F(HttpClientTest, ReportsAFileThatCannotBeWritten) {
  server_.Serve("/file", {.body = body_});
  const HttpRequest request{.url = server_.Url("/file")};
  EXPECT_THAT(http_.Download(request, folder_ / "no/such/folder", progress_).error, HasSubstr("cannot be written"));

  // One byte short of the body, so that the failure comes at the very end, where an unchecked last
  // write would pass off a cut file as whole.
  const FullDisk full(body_.size() - 1);
  EXPECT_THAT(Download(request).error, HasSubstr("cannot be written"));
  EXPECT_FALSE(std::filesystem::exists(file_));
}

TEST_F(HttpClientTest, ALinkInTheFilesPlaceIsReplacedAndNotFollowed) {
  server_.Serve("/file", {.body = "level"});
  std::ofstream(folder_ / "victim") << "untouched";
  // Opening the target in the usual way would write through this link into the victim, so the
  // client has to put a new file in its place.
  std::filesystem::create_symlink(folder_ / "victim", file_);
  EXPECT_EQ(Download({.url = server_.Url("/file")}).error, "");
  EXPECT_EQ(ReadSmallFile(file_), "level");
  EXPECT_EQ(ReadSmallFile(folder_ / "victim"), "untouched");
}

TEST_F(HttpClientTest, ReadsALocalFileOnlyWhenAllowedAndNeverByRedirect) {
  // The space, # and % have meanings of their own in a URL. Unescaped, the # would cut off the
  // rest of the name.
  const auto local = folder_ / "odd name #1 100%";
  std::ofstream(local) << "packed";
  // The permission covers the address that was asked for and not one that a server sends back.
  server_.Serve("/trap", {.redirectTo = FileUrl(local)});

  EXPECT_EQ(http_.Get({.url = FileUrl(local), .allowFileUrl = true}).body, "packed");
  EXPECT_FALSE(http_.Get({.url = FileUrl(local)}).Succeeded());
  for (const std::string& url :
       {server_.Url("/trap"), FileUrl(folder_ / "missing"), std::string("ftp://127.0.0.1/a")}) {
    // Local files are allowed in these requests, so the refusals do not come from a missing
    // permission.
    EXPECT_FALSE(http_.Get({.url = url, .allowFileUrl = true}).Succeeded()) << url;
  }
}

}  // namespace
}  // namespace Boltrix3D
