#pragma once

#include <string_view>

#include "Platform/AdSdk.h"

namespace Boltrix3D {

// What the log calls a full-screen format.
struct AdWording {
  std::string_view name, capitalName;
  std::string_view title, capitalTitle;  // as the subject or object of a sentence
  std::string_view loadedToShow, notReady;

  static const AdWording& Of(AdFormat format) {
    // In the order of AdFormat.
    static constexpr AdWording kWordings[] = {
        {"interstitial", "Interstitial", "interstitial ad", "Interstitial ad",
         "Interstitial loaded successfully, showing now", "Interstitial cannot be shown"},
        {"rewarded", "Rewarded", "rewarded ad", "Rewarded ad", "Rewarded ad loaded successfully, showing now",
         "Rewarded ad not ready"},
        {"rewarded interstitial", "Rewarded interstitial", "rewarded interstitial", "Rewarded interstitial",
         "Rewarded interstitial loaded successfully, showing now", "Rewarded interstitial not available"},
        {"app open", "App open", "app open ad", "App open ad", "App open ad loaded successfully",
         "App open ad not ready"}};
    return kWordings[static_cast<int>(format)];
  }
};

}  // namespace Boltrix3D
