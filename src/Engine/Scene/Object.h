#pragma once

#include <span>
#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Transform.h"

namespace Boltrix3D {

// A node of the scene tree. Its parent owns it; code that outlives a call holds it through a Ref.
class Object final : public Entity, public Transform {
 public:
  std::string name;
  std::string tag;
  Layer layer = 0;  // a new object starts on its parent's

  // Without a parent, the object is at the top of the scene.
  static Object& Create(std::string name, Object* parent = nullptr);
  Object& AddChild(std::string childName) { return Create(std::move(childName), this); }

  // Destroys the object and everything below it at the end of the frame, or after seconds of game time.
  void Destroy(float afterSeconds = 0);
  void DestroyNow();
  // For an object at the top of the scene.
  void KeepAcrossScenes() { keptAcrossScenes_ = true; }

  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }
  // This object and all above it are switched on.
  bool IsActive() const { return active_; }

  // Null at the top of the scene.
  Object* Parent() const { return owner_ && owner_->owner_ ? owner_ : nullptr; }
  // Becomes the last child of `parent`, and so is drawn above its new siblings.
  void SetParent(Object* parent, bool keepWorldPose = true);
  std::span<const std::unique_ptr<Object>> Children() const { return children_; }
  Object* FirstChild() const { return children_.empty() ? nullptr : children_.front().get(); }
  std::span<const std::shared_ptr<Component>> Components() const { return components_; }

  template <class T, class... Args>
  T& Add(Args&&... args) {
    const auto component = std::make_shared<T>(std::forward<Args>(args)...);
    Attach(component);
    return *component;
  }

  // The first component of that type, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_)
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
  }

  // As Get, but a missing component is an error.
  template <class T>
  T& Require() const {
    return *Ref<T>(Get<T>());
  }

  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }

  // The nearest on this object or above it.
  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !Parent() ? own : Parent()->GetInParents<T>();
  }

  // The first on this object or below it, switched off or not.
  template <class T>
  T* GetInChildren() const {
    if (T* own = Get<T>()) return own;
    for (const auto& child : children_)
      if (T* match = child->GetInChildren<T>()) return match;
    return nullptr;
  }

  // All on this object and below it, parents before their children.
  template <class T>
  std::vector<Ref<T>> AllInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> found;
    Visit(includeInactive, [&](const Object& object) {
      for (const auto& component : object.components_)
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    });
    return found;
  }

  // Calls `visitor` for this object and each below it, parents first. It must not change the tree.
  void Visit(bool includeInactive, const std::function<void(const Object&)>& visitor) const;

 private:
  friend class World;

  explicit Object(std::string objectName) : name(std::move(objectName)) {}

  void Attach(std::shared_ptr<Component> component);
  std::unique_ptr<Object> Detach();
  void RefreshActive();
  // The lists that collect a branch's components have room for a large one from the start, so that the first pop-up
  // or prop of its size allocates nothing either.
  static constexpr std::size_t kUsualBranch = 512;
  void CollectComponents(std::vector<Ref<Component>>& components) const;
  void SetActiveFlags();
  void ExpireTree();
  void InvalidateChildren() override;

  Object* owner_ = nullptr;  // the parent, or the world's hidden root
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  bool activeSelf_ = true, active_ = true, keptAcrossScenes_ = false;
};

}  // namespace Boltrix3D
