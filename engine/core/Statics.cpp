#include "engine/core/Statics.h"

#include <vector>

namespace Engine {

namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

bool Statics::Register(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
  return true;
}

void Statics::ResetAll() {
  // Index loop: a reset may register another (a class touched for the first time during a reset).
  auto& resets = Resets();
  for (size_t i = 0; i < resets.size(); ++i) resets[i]();
}

}  // namespace Engine
