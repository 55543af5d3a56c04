#pragma once
// Class-wide state that must survive scene changes stays static; every such class registers a reset here so that
// a test (or a restart of the app's world) starts from a fresh process state.
//
//   static inline const bool registered = Engine::Statics::Register([] { /* put members back */ });
//
// Registration is safe during static initialisation (the list is a function-local static).
#include <functional>

namespace Engine {

class Statics {
 public:
  static bool Register(std::function<void()> reset);
  // Runs every registered reset in registration order.
  static void ResetAll();
};

}  // namespace Engine
