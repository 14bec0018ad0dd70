/*
 * Checks the two stages of remote configuration against a loopback server: Fetch gets and parses
 * the values, and Activate makes them readable. A failed fetch must leave the active values alone,
 * even if Activate follows it.
 */
#include <gtest/gtest.h>

#include <future>

#include "Platform/Desktop/Network/CurlHttpClient.h"
#include "Platform/Desktop/Network/HttpRemoteConfig.h"
#include "Support/LoopbackServer.h"

namespace Boltrix3D {
namespace {

using namespace std::chrono_literals;
using Fault = LoopbackServer::Fault;

class RemoteConfigTest : public testing::Test {
 protected:
  // Declared before the configuration, which takes its address from the server and so needs it
  // running.
  LoopbackServer server_;
  const std::shared_ptr<HttpClient> http_ = std::make_shared<CurlHttpClient>();
  HttpRemoteConfig config_{http_, server_.Url("/config"), 1s};
};

TEST_F(RemoteConfigTest, FetchedValuesTakeEffectOnlyOnceActivated) {
  // These brackets sit inside a text, after an escaped quote, so they must not count as nesting.
  const std::string brackets(100, '[');
  server_.Serve("/config", {.body = R"({"text":"\")" + brackets + R"(","record":{"a":1},"none":null})", .delay = 50ms});
  auto fetch = std::async(std::launch::async, [&] { return config_.Fetch(); });
  while (fetch.wait_for(1ms) == std::future_status::timeout) EXPECT_EQ(config_.GetString("text"), "");
  ASSERT_TRUE(fetch.get());
  EXPECT_EQ(config_.GetString("text"), "");

  config_.Activate();
  EXPECT_EQ(config_.GetString("text"), '"' + brackets);
  // A value that is not a text is handed out as its JSON.
  EXPECT_EQ(config_.GetString("record"), R"({"a":1})");
  EXPECT_EQ(config_.GetString("none"), "");
  EXPECT_EQ(config_.GetString("absent"), "");
}

TEST_F(RemoteConfigTest, ABadServerChangesNothing) {
  const std::string plausible = R"({"value":"bad"})";
  // Most of these carry a readable value, so a wrongly accepted reply would show up as "bad". The
  // trickle pauses for 200ms, well under the limit of 1s, so that limit has to cover the whole
  // fetch and not just the silences.
  const LoopbackServer::Reply replies[] = {
      {.body = plausible, .status = 404},
      {.body = plausible, .status = 500},
      {.body = plausible, .fault = Fault::Hang},
      {.body = plausible, .fault = Fault::Trickle, .delay = 200ms},
      {.body = plausible + std::string(100, ' '), .fault = Fault::CutShort},
      {.body = std::string(4096, ' '), .fault = Fault::Endless},
      {.body = "<html>\xFF\xFE"},
      {.body = "[1, 2]"},
      {.body = R"({"value":1e999})"},
      {.body = R"({"value":)" + std::string(400'000, '[') + std::string(400'000, ']') + "}"},
  };
  // A good value must be active first, or there would be nothing for the bad replies to spoil.
  server_.Serve("/config", {.body = R"({"value":"good"})"});
  ASSERT_TRUE(config_.Fetch());

  for (const auto& reply : replies) {
    SCOPED_TRACE(&reply - replies);
    server_.Serve("/config", reply);
    EXPECT_FALSE(config_.Fetch());
    config_.Activate();
    EXPECT_EQ(config_.GetString("value"), "good");
  }
  EXPECT_FALSE(HttpRemoteConfig(http_, LoopbackServer::RefusingUrl()).Fetch());
}

// The client is null, so this also shows that Fetch succeeds without using one.
TEST_F(RemoteConfigTest, WithoutAnAddressNothingIsAsked) { EXPECT_TRUE(HttpRemoteConfig(nullptr, "").Fetch()); }

}  // namespace
}  // namespace Boltrix3D
