#include "Engine/Scene/Object.h"

#include <algorithm>
#include <deque>

#include "Engine/Runtime/ScopeExit.h"
#include "Engine/Scene/World.h"

namespace Boltrix3D {

namespace {

// The steps that switching a branch on or off calls may switch other branches, so each depth of that has a list of
// its own. The lists are kept, so that objects that are switched on and off again and again allocate nothing.
std::deque<std::vector<Ref<Component>>> refreshLists;
std::size_t refreshDepth = 0;

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
  Object& owner = parent ? *parent : World::Root();
  Object& object = *owner.children_.emplace_back(new Object(std::move(name)));
  object.owner_ = &owner;
  object.layer = owner.layer;
  object.active_ = owner.active_;
  object.SetParentTransform(parent, false);
  return object;
}

void Object::Destroy(float afterSeconds) { World::Get().DestroyLater(*this, afterSeconds); }

void Object::DestroyNow() {
  const Ref<Object> self(*this);
  World::Get().DestroyNow({&self, 1});
}

void Object::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
  Object& owner = parent ? *parent : World::Root();
  std::unique_ptr<Object> self = Detach();
  owner.children_.push_back(std::move(self));
  owner_ = &owner;
  SetParentTransform(parent, keepWorldPose);
  for (const auto& component : components_) component->OnAttach();
  RefreshActive();
}

void Object::Visit(bool includeInactive, const std::function<void(const Object&)>& visitor) const {
  if (!includeInactive && !active_) return;
  visitor(*this);
  for (const auto& child : children_) child->Visit(includeInactive, visitor);
}

void Object::Attach(std::shared_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  added.OnAttach();
  World::Get().Wake(added);
}

std::unique_ptr<Object> Object::Detach() {
  auto& siblings = owner_->children_;
  const auto entry = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> self = std::move(*entry);
  siblings.erase(entry);
  owner_ = nullptr;
  return self;
}

void Object::RefreshActive() {
  if (active_ == (activeSelf_ && owner_->active_)) return;
  // The flags of the whole branch change first: the steps called below may look at any of them, or change the tree.
  SetActiveFlags();
  if (refreshDepth == refreshLists.size()) refreshLists.emplace_back().reserve(kUsualBranch);
  std::vector<Ref<Component>>& components = refreshLists[refreshDepth];
  components.clear();
  CollectComponents(components);
  ++refreshDepth;
  const ScopeExit done([] { --refreshDepth; });
  for (const Ref<Component>& component : components)
    if (component) component->Refresh();
}

void Object::SetActiveFlags() {
  active_ = activeSelf_ && owner_->active_;
  for (const auto& child : children_) child->SetActiveFlags();
}

void Object::CollectComponents(std::vector<Ref<Component>>& components) const {
  for (const auto& component : components_) components.emplace_back(*component);
  for (const auto& child : children_) child->CollectComponents(components);
}

void Object::ExpireTree() {
  Expire();
  for (const auto& component : components_) component->Expire();
  for (const auto& child : children_) child->ExpireTree();
}

void Object::InvalidateChildren() {
  for (const auto& child : children_) child->Invalidate();
}

}  // namespace Boltrix3D
