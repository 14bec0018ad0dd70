// ScrewHandler: setting up a freshly placed model and dealing the colours onto its screws.

#include <algorithm>

#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Runtime/ScopeExit.h"
#include "Game/Block/BlockRotationController.h"
#include "Game/Screw/ScrewHandler.h"

namespace Boltrix3D {

namespace {

// So much work a frame keeps a large model from stalling one.
constexpr int kRenderersPerFrame = 10, kScrewsPerFrame = 5;

}  // namespace

// A number cast to ScrewColor that matches no case gets the white at the end.
Color ScrewHandler::GetColorFromEnum(ScrewColor color) {
  switch (color) {
    case ScrewColor::Red: return {1, 0, 0};
    case ScrewColor::Blue: return {0, 0.4f, 1};
    case ScrewColor::Green: return {0, 1, 0};
    case ScrewColor::Yellow: return Color::Hex(0xffeb04);
    case ScrewColor::Purple: return {0.67f, 0, 0.96f};
    case ScrewColor::Pink: return {1, 0.5f, 0.64f};
    case ScrewColor::Silver: return {0.75f, 0.75f, 0.75f};
    case ScrewColor::Cyan: return {0, 1, 1};
    case ScrewColor::DarkGreen: return {0, 0.39f, 0};
    case ScrewColor::Orange: return {1, 0.5f, 0};
    case ScrewColor::SaddleBrown: return {0.38f, 0.23f, 0.08f};
    case ScrewColor::DarkSlateBlue: return {0.45f, 0.38f, 0.72f};
  }
  return kWhite;
}

// Lets a task wait for a routine: the routine gets its own copy of the completion, and the
// returned task ends when that succeeds or fails.
Task<> ScrewHandler::InitializeModelRoutineAsync(Ref<Object> instance) {
  const Completion<> completion;
  StartRoutine(InitializeModelRoutine(instance, completion));
  return completion.task();
}

Routine ScrewHandler::InitializeModelRoutine(Ref<Object> instance, Completion<> completion) {
  // Unless it succeeds first, the start learns that the routine failed or was stopped instead of waiting for good.
  const ScopeExit giveUp(
      [&] { completion.Fail(std::make_exception_ptr(std::runtime_error("the model was not set up"))); });

  // This has to be set before OnModelReady, which on the first level asks the handler for the
  // model's position.
  middleModelHandlerRef = instance->GetInChildren<MiddleModelHandler>();
  const std::vector<Ref<Renderer>> renderers = instance->AllInChildren<Renderer>(true);
  int converted = 0;
  for (const Ref<Renderer>& renderer : renderers) {
    const Object& owner = renderer->object();
    if (renderer->material)
      renderer->material->shader = owner.Get<Screw>()            ? standardShader
                                   : owner.Get<ParticleSystem>() ? particleShader
                                                                 : levelShader;
    // Renderers without a material count too: with 25 of them the routine waits after the 10th and
    // the 20th.
    if (++converted % kRenderersPerFrame == 0) co_await Wait::NextFrame();
  }

  OnModelReady();
  blockRotationControllerRef->currentRotationBlock = instance;
  allCurrentBlockScrews = allCurrentBlockScrewsForShuffle = middleModelHandlerRef->AllScrews;
  // Colours are dealt in the order of this list, so shuffling it spreads each colour over the
  // model. The list for the shuffle hint keeps the model's order.
  ShuffleList(allCurrentBlockScrews);
  blockRotationControllerRef->Initialize();
  completion.Succeed();
}

// Deals each pair's colour to its count times kScrewsPerBox screws, continuing where the last pair
// stopped. If a box held 3, pairs of 2 and 1 would colour screws 0 to 5 and then 6 to 8.
Task<> ScrewHandler::InitializeScrewColorsAsync() {
  Trace("Total screws to color: {}", currentLevel.totalScrews);
  // The copy keeps the indexes steady over the waits below, during which RefreshList may shorten
  // the original.
  const std::vector<Ref<Screw>> screws = allCurrentBlockScrews;
  std::size_t next = 0;
  for (const BoxPair pair : currentLevel.boxPairs) {
    // A number that has no colour name is dealt as red.
    const ScrewColor color = ColorName(pair.color).empty() ? ScrewColor::Red : static_cast<ScrewColor>(pair.color);
    for (int dealt = 0; dealt < pair.count * kScrewsPerBox; ++dealt) {
      // The break leaves only the inner loop; a later pair with screws to deal stops here again on
      // its first one.
      if (next == screws.size()) {
        if (isLogEnable) Log::Warning("Not enough screws in AllScrews list to assign colors!");
        break;
      }
      PaintScrew(*screws[next], color);
      if (++next % kScrewsPerFrame == 0) co_await Wait::NextFrame();
    }
  }
  if (next < screws.size() && isLogEnable) Log::Warning("Unused screws found: {}", screws.size() - next);
}

void ScrewHandler::PaintScrew(Screw& screw, ScrewColor color) {
  // The game matches by this value and the player sees the property block, so both are set
  // together. A screw without a renderer still gets its colour for matching.
  screw.screwColor = color;
  propBlock.color = GetColorFromEnum(color);
  if (auto* renderer = screw.object().Get<Renderer>()) renderer->properties = propBlock;
}

}  // namespace Boltrix3D
