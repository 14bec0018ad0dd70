#include <GLES3/gl3.h>
#include <malloc.h>

#include "Core/PlayerData.h"
#include "Core/SceneNames.h"
#include "Engine/Scene/Scenes.h"
#include "Support/GameTest.h"

// Present only under a sanitizer, which has a heap of its own.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is the sanitizer's.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace Boltrix3D {

namespace {

std::size_t HeapBytes() {
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

// GL cannot list what it holds, but hands its names out from 1 upwards.
std::map<std::string, int> CountGlResources() {
  constexpr GLuint kMostNames = 30'000;
  const std::map<std::string, GLboolean (*)(GLuint)> kinds = {
      {"textures", glIsTexture},           {"buffers", glIsBuffer},
      {"vertex arrays", glIsVertexArray},  {"framebuffers", glIsFramebuffer},
      {"renderbuffers", glIsRenderbuffer}, {"programs", glIsProgram}};
  std::map<std::string, int> counts;
  for (const auto& [kind, exists] : kinds)
    for (GLuint name = 1; name <= kMostNames; ++name) counts[kind] += exists(name);
  return counts;
}

using LeakTest = GameTest;

TEST_F(LeakTest, TwoHundredSceneChangesLeaveNoMoreBehindThanTen) {
  const std::array round = {SceneName::kGame, SceneName::kStoryLevel, SceneName::kStoryLevel, SceneName::kGame,
                            SceneName::kMenu};
  // Mesa's drawing threads hold on to deleted textures for as long as it suits them.
  setenv("LP_NUM_THREADS", "0", true);
  Launch({.size = {90, 160}});
  EnterScene(SceneName::kMenu);
  int changes = 0;
  // Each scene is left in the middle of something. One that was drawn dissolves into the next.
  const auto changeUntil = [&](int total) {
    for (; changes < total; ++changes) {
      PlayerData::CurrentLevel.Set(2 + changes % 11);
      PlayerData::CurrentStoryLevel.Set(changes % 19);
      Scenes::Load(round[changes % round.size()]);
      driver().Until(round[changes % round.size()]);
      driver().Wait(0.1);
      if (const auto board = SightBoard(); board && !board->screws.empty()) driver().Tap(board->screws.front().point);
      if (changes < 10 || changes % 3 == 0) driver().application().Screenshot();
    }
  };
  // The menu's map depends on the level, so it is measured at the same one both times.
  const auto settle = [&] {
    PlayerData::CurrentLevel.Set(2);
    PlayerData::CurrentStoryLevel.Set(0);
    Scenes::Reload();
    driver().Wait(3);
    driver().application().Screenshot();
  };

  changeUntil(10);
  settle();
  const int objects = ObjectCount();
  const std::size_t bytes = HeapBytes();
  const std::map<std::string, int> glResources = CountGlResources();
  ASSERT_GT(glResources.at("textures"), 0);

  changeUntil(200);
  settle();
  EXPECT_EQ(ObjectCount(), objects);
  EXPECT_EQ(CountGlResources(), glResources);
  // Lists keep the room that the largest level needed.
  EXPECT_LE(HeapBytes(), bytes + (1 << 20));
}

}  // namespace

}  // namespace Boltrix3D
