#include "Engine/Scene/World.h"

#include "Engine/Runtime/Errors.h"
#include "Engine/Runtime/ScopeExit.h"
#include "Engine/Runtime/Time.h"

namespace Boltrix3D {

namespace {

// Room from the start for more than a busy scene holds, and for what a frame destroys: a part switched on for the first
// time, or a character destroyed as it is caught, then allocates nothing.
constexpr std::size_t kUsualComponents = 4096, kUsualDoomed = 64;

}  // namespace

World::World() : root_(new Object("World")) {
  created_.reserve(kUsualComponents);
  ending_.reserve(Object::kUsualBranch);
  doomedObjects_.reserve(kUsualDoomed);
  remains_.reserve(kUsualDoomed);
}

void World::Build(const std::function<void()>& build) {
  World& world = Get();
  ++world.openBuilds_;
  const ScopeExit wake([&world] {
    if (--world.openBuilds_ > 0) return;
    const std::vector<Ref<Component>> built = std::exchange(world.dormant_, {});
    // All leave dormancy together, so that one which switches another's object on or off finds it responsive.
    for (const Ref<Component>& component : built)
      if (component) component->dormant_ = false;
    for (const Ref<Component>& component : built)
      if (component) component->Refresh();
  });
  build();
}

void World::Wake(Component& component) {
  if (openBuilds_ > 0) {
    dormant_.emplace_back(component);
    return;
  }
  component.dormant_ = false;
  component.Refresh();
}

template <class Call>
void World::ForEachRunning(Call call) {
  // By index: a step may create further components.
  for (std::size_t i = 0; i < created_.size(); ++i) {
    Component* component = created_[i].get();
    if (component && component->running_) Errors::Guard([&] { call(*component); });
  }
}

void World::StartComponents() {
  ForEachRunning([](Component& component) {
    if (!std::exchange(component.started_, true)) component.OnStart();
  });
}

void World::Step(void (Component::*step)()) {
  ForEachRunning([step](Component& component) {
    if (!std::exchange(component.started_, true)) component.OnStart();
    if (component.running_) (component.*step)();
  });
}

void World::NotifyPause(bool paused) {
  ForEachRunning([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
  ForEachRunning([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::DestroyLater(Object& object, float seconds) { doomedObjects_.push_back({object, Time::Now() + seconds}); }

void World::DestroyNow(std::span<const Ref<Object>> objects) {
  // Every component is disabled before any is destroyed, and all are still there for each other's last steps. The list
  // is kept for the next destruction; one that a last step starts makes a list of its own.
  std::vector<Ref<Component>> components = std::exchange(ending_, {});
  const ScopeExit keep([&] {
    components.clear();
    if (components.capacity() > ending_.capacity()) ending_ = std::move(components);
  });
  for (const Ref<Object>& object : objects) {
    object->CollectComponents(components);
    object->activeSelf_ = false;
    object->SetActiveFlags();
  }
  for (const Ref<Component>& component : components)
    if (component) component->Stop();
  for (const Ref<Component>& component : components)
    if (component) component->End();
  for (const Ref<Object>& object : objects) {
    if (!object) continue;
    remains_.push_back(object->Detach());
    remains_.back()->ExpireTree();
  }
}

void World::DestroyNow(Component& component) {
  component.End();
  component.Expire();
  Object& object = *std::exchange(component.object_, nullptr);
  std::erase_if(object.components_, [&](const auto& entry) { return entry.get() == &component; });
}

void World::EndFrame() {
  for (std::size_t i = 0; i < doomedComponents_.size(); ++i)
    if (Component* component = doomedComponents_[i].get()) DestroyNow(*component);
  doomedComponents_.clear();

  for (std::size_t i = 0; i < doomedObjects_.size(); ++i)
    if (const DoomedObject doomed = doomedObjects_[i]; doomed.object && doomed.time <= Time::Now())
      DestroyNow({&doomed.object, 1});
  std::erase_if(doomedObjects_, [](const DoomedObject& doomed) { return !doomed.object; });

  remains_.clear();
  DropDestroyed(created_);
}

void World::Clear(bool everything) {
  std::vector<Ref<Object>> objects;
  for (const auto& object : root_->children_)
    if (everything || !object->keptAcrossScenes_) objects.emplace_back(*object);
  DestroyNow(objects);
  EndFrame();
}

}  // namespace Boltrix3D
