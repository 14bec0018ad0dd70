#pragma once

#include <memory>

#include "Platform/AndroidBridge.h"
#include "Platform/Log.h"
#include "Platform/SocialSdk.h"
#include "Platform/StoreReview.h"
#include "Platform/Window.h"

namespace Boltrix3D {

// A desktop needs no permissions, and its way to pass a text to another application is the clipboard.
class DesktopAndroidBridge final : public AndroidBridge {
 public:
  explicit DesktopAndroidBridge(std::shared_ptr<Window> window) : window_(std::move(window)) {}

  int ApiLevel() const override { return 0; }
  bool HasPermission(std::string_view) const override { return true; }
  void RequestPermission(std::string_view, std::function<void(PermissionAnswer)> answered) override {
    answered(PermissionAnswer::Granted);
  }
  void Send(const SendIntent& intent) override { window_->SetClipboardText(intent.text); }

 private:
  const std::shared_ptr<Window> window_;
};

// There is no store to ask, which leads the game to its own rate panel.
class UnavailableStoreReview final : public StoreReview {
 public:
  void RequestFlow(std::function<void(ReviewInfo)> answered) override {
    answered({.error = ReviewError::NotAvailable});
  }
  void LaunchFlow(const ReviewInfo&, std::function<void()> finished) override { finished(); }
};

class LoggingSocialSdk final : public SocialSdk {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Initialize(std::function<void()> completed) override {
    initialized_ = true;
    completed();
  }
  void ActivateApp() override { Log::Info("Social SDK: app activated"); }

 private:
  bool initialized_ = false;
};

}  // namespace Boltrix3D
