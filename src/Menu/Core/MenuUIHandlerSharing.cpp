/*
 * Shares a link to the game's store page through OpenOutsideScreen, and on devices that are not
 * mobile confirms it with a notice that shrinks away after two seconds.
 */
#include "Engine/Runtime/Host.h"
#include "Engine/Tween/Tweens.h"
#include "Menu/Core/MenuUIHandler.h"
#include "Menu/Core/OutsideScreen.h"
#include "Platform/AndroidBridge.h"
#include "Platform/Device.h"
#include "Platform/Log.h"

namespace Boltrix3D {

void MenuUIHandler::OnShareButton() {
  OpenOutsideScreen(*this, [this] {
    const Services& services = Host::services();
    // A failure is caught and logged here, so that OpenOutsideScreen still goes on to start the
    // reset of its flag.
    try {
      services.android->Send({"text/plain",
                              "🔥 Try this awesome game!\n\n👉 Download now:\n" + services.settings.StorePageLink(),
                              "Share via"});
      if (!services.device->IsMobile()) ShowCopiedNotice();
    } catch (const std::exception& failure) {
      Log::Error("Share Error: {}", failure.what());
    }
  });
}

void MenuUIHandler::ShowCopiedNotice() const {
  Object& notice = *copiedNotice;
  // After a second share, the first notice's sequence would otherwise hide the new notice too
  // early.
  Tween::KillAll(notice);
  notice.SetLocalScale(0);
  notice.SetActive(true);
  Tween::Sequence(notice)
      .Then(Tweens::Scale(notice, 1, _showDuration).Eased(_showEase))
      .ThenWait(2)
      .Then(Tweens::Scale(notice, 0, _showDuration).Eased(_closeEase))
      .OnComplete([&notice] { notice.SetActive(false); });
}

}  // namespace Boltrix3D
