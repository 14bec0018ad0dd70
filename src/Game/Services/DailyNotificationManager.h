#pragma once

#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// Puts two daily reminders on the device, once per installation, and asks once for the permission to show them.
class DailyNotificationManager : public Component {
 public:
  static inline Ref<DailyNotificationManager> Instance;

  // Does nothing where no permission is needed, or once it has been answered.
  void RequestNotification();

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;

  bool isRequestingPermission = false;
};

}  // namespace Boltrix3D
