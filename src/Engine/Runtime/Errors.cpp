/*
 * Turns a caught exception into text, logs it, then keeps it and tells the listener.
 */
#include "Engine/Runtime/Errors.h"

#include "Platform/Log.h"

namespace Boltrix3D {

namespace {

constexpr std::size_t kMostKept = 100;

std::string MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    return known.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

void Errors::Report(const std::exception_ptr& error) {
  const std::string message = MessageOf(error);
  Log::Error("Uncaught error: {}", message);
  Errors& errors = Get();
  // Once 100 messages are kept, further errors are only logged, until Forget empties the list.
  if (errors.escaped_.size() == kMostKept) return;
  errors.escaped_.push_back(message);
  if (errors.listener_) errors.listener_(message);
}

}  // namespace Boltrix3D
