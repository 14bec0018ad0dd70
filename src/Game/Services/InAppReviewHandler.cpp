/*
 * Wraps the store's callbacks as tasks, so that one routine can request a review, launch it and
 * record it in that order.
 */
#include "Game/Services/InAppReviewHandler.h"

#include "Ads/DebugLogger.h"
#include "Core/ActionManager.h"
#include "Core/PlayerData.h"
#include "Engine/Async/Task.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Runtime/ScopeExit.h"
#include "Platform/StoreReview.h"

namespace Boltrix3D {

namespace {

Task<ReviewInfo> RequestFlow() {
  const Completion<ReviewInfo> answer;
  // The callback holds its own copy of the completion, since the answer can come after this
  // function has returned.
  Host::services().review->RequestFlow([answer](ReviewInfo info) { answer.Succeed(std::move(info)); });
  return answer.task();
}

Task<> LaunchFlow(const ReviewInfo& info) {
  const Completion<> end;
  Host::services().review->LaunchFlow(info, [end] { end.Succeed(); });
  return end.task();
}

}  // namespace

void InAppReviewHandler::OpenInAppReview() {
  if (!PlayerData::IsReviewPopupOpened.IsOn() && !isReviewRunning) StartRoutine(RunReviewFlow());
}

Routine InAppReviewHandler::RunReviewFlow() {
  DebugLogger::Log("[InAppReviewHandler Line Number:28] InAppReviewFlow Started");
  isReviewRunning = true;
  // Clears the flag on the early exit as well; otherwise a declined request would block later
  // attempts.
  const ScopeExit ended([this] { isReviewRunning = false; });
  const ReviewInfo info = co_await RequestFlow();
  if (info.error != ReviewError::None) {
    DebugLogger::Log("Review Error: {}", ToString(info.error));
    ActionManager::EnableGamePanelAction.Raise(GamePanels::RatePanel);
    co_return;
  }
  co_await LaunchFlow(info);
  // Reached only after a launch has ended, so a failed request is tried again on the next call.
  PlayerData::IsReviewPopupOpened.Set(1);
}

}  // namespace Boltrix3D
