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

  // The list is copied on every change, so that raising needs neither a copy nor a lock on it.
  template <class Edit>
  void Change(Edit edit) {
    Handlers handlers = handlers_ ? *handlers_ : Handlers();
    std::erase_if(handlers, [](const Handler& handler) { return !handler.owner; });
    edit(handlers);
    handlers_ = std::make_shared<const Handlers>(std::move(handlers));
  }

  std::shared_ptr<const Handlers> handlers_;
};

}  // namespace Boltrix3D
