#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Async/Routine.h"
#include "Engine/Scene/Event.h"

namespace Boltrix3D {

class Object;
class Painter;
struct PaintState;

// One behaviour of an object. It runs while it is enabled and its object is active.
class Component : public Entity, public std::enable_shared_from_this<Component> {
 public:
  // Throws once the object is destroyed, which is what ends a task that outlived its scene.
  Object& object() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsRunning() const { return running_; }

  // Removes this component at the end of the frame.
  void Destroy();

  // Runs `routine` up to its first wait. It stops when the object is switched off or this component is destroyed;
  // on an inactive object it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  // Once, when the object is first active. In a scene or template, every object is built and wired by then.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before this component's first frame.
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  // Only for a component that was created.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

  // The object has this component now, or has just moved to another parent; called on inactive objects too.
  virtual void OnAttach() {}

  // Keeps its switched-off object drawn for a moment, with this component's AdjustPaint, though nothing runs there.
  virtual bool IsLeaving() const { return false; }
  // Whether it can leave that way at all. While it shows, what leaves among its siblings is drawn beneath it.
  virtual bool CanLeave() const { return false; }
  // Changes how the object and everything below it is drawn.
  virtual void AdjustPaint(PaintState& /*state*/) const {}
  virtual void Paint(Painter& /*painter*/) {}

  // Subscribes a method of this component until it is disabled; meant for OnEnable.
  template <class Self, class Result, class... Args, class... Params>
  void Listen(Event<Args...>& event, Result (Self::*method)(Params...)) {
    event.Subscribe(static_cast<Self&>(*this), method);
    unsubscribers_.push_back([this, &event] { event.Unsubscribe(*this); });
  }

 private:
  friend class Object;
  friend class Painter;
  friend class World;

  // Calls the creation, enable or disable step that the flags now ask for.
  void Refresh();
  void Stop();
  void End();

  Ref<Object> object_;
  std::vector<std::function<void()>> unsubscribers_;
  bool enabled_ = true, created_ = false, started_ = false, running_ = false;
  bool dormant_ = true;  // its scene or template is still being built
  bool hasRoutines_ = false;
};

}  // namespace Boltrix3D
