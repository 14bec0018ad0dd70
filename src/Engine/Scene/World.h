#pragma once

#include <span>

#include "Engine/Runtime/Subsystem.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// Every object there is, and the calling of their components' steps.
class World : public Subsystem<World> {
 public:
  World();

  // A hidden object whose children are the objects at the top of the scene.
  static Object& Root() { return *Get().root_; }

  // The first active component of that type anywhere, or null.
  template <class T>
  static T* Find() {
    const std::vector<Ref<T>> all = Root().AllInChildren<T>();
    return all.empty() ? nullptr : all.front().get();
  }

  // Components added during `build` are created after it, in order, so that it can set their fields first.
  static void Build(const std::function<void()>& build);

  void StartComponents();
  void FixedUpdate() { Step(&Component::OnFixedUpdate); }
  void Update() { Step(&Component::OnUpdate); }
  void LateUpdate() { Step(&Component::OnLateUpdate); }
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);

  // Carries out the destructions that are due, and frees what was destroyed in this frame.
  void EndFrame();
  // Destroys the objects of the current scene; with `everything`, those kept across scenes too.
  void Clear(bool everything);

 private:
  friend class Component;
  friend class Object;

  struct DoomedObject {
    Ref<Object> object;
    double time = 0;
  };

  void Wake(Component& component);
  void Enlist(Component& component) { created_.emplace_back(component); }
  void DestroyLater(Object& object, float seconds);
  void DestroyLater(Component& component) { doomedComponents_.emplace_back(component); }
  void DestroyNow(std::span<const Ref<Object>> objects);
  void DestroyNow(Component& component);

  template <class Call>
  void ForEachRunning(Call call);
  void Step(void (Component::*step)());

  std::unique_ptr<Object> root_;
  std::vector<Ref<Component>> created_;  // in order of creation, which is the order of their steps
  std::vector<Ref<Component>> dormant_, doomedComponents_;
  std::vector<Ref<Component>> ending_;  // kept from one destruction to the next
  std::vector<DoomedObject> doomedObjects_;
  std::vector<std::unique_ptr<Object>> remains_;  // destroyed, but possibly still on the call stack
  int openBuilds_ = 0;
};

}  // namespace Boltrix3D
