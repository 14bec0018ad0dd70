#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Scene/Ref.h"

namespace Boltrix3D {

// An ordered list of handlers. Each belongs to an entity and is skipped once that is destroyed.
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  void Subscribe(Entity& owner, Callback callback) {
    Change([&](Handlers& handlers) { handlers.push_back({owner, std::move(callback)}); });
  }

  template <class T, class Result, class... Params>
  void Subscribe(T& owner, Result (T::*method)(Params...)) {
    Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  void Unsubscribe(Entity& owner) {
    Change([&](Handlers& handlers) {
      std::erase_if(handlers, [&](const Handler& handler) { return handler.owner.get() == &owner; });
    });
  }

  // Handlers may subscribe and unsubscribe meanwhile; that takes effect from the next raise.
  void Raise(Args... args) const { Call(handlers_, args...); }

  // Calls the handlers of this moment, whatever happens to the list later. Empty when there are none.
  Callback CurrentHandlers() const {
    if (!handlers_ || handlers_->empty()) return {};
    return [handlers = handlers_](Args... args) { Call(handlers, args...); };
  }

 private:
  struct Handler {
    Ref<Entity> owner;
    Callback callback;
  };
  using Handlers = std::vector<Handler>;

  static void Call(std::shared_ptr<const Handlers> handlers, Args... args) {
    if (!handlers) return;
    for (const Handler& handler : *handlers)
      if (handler.owner) handler.callback(args...);
  }

  // A raise under way holds the list, and so does a copy of the moment: then the list is copied first, so that raising
  // needs neither a copy nor a lock on it. Otherwise it is changed in place, which allocates nothing as it shrinks.
  template <class Edit>
  void Change(Edit edit) {
    if (handlers_.use_count() != 1) handlers_ = std::make_shared<Handlers>(handlers_ ? *handlers_ : Handlers());
    std::erase_if(*handlers_, [](const Handler& handler) { return !handler.owner; });
    edit(*handlers_);
  }

  std::shared_ptr<Handlers> handlers_;
};

}  // namespace Boltrix3D
