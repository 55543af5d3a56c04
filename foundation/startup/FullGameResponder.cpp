#include "foundation/startup/FullGameResponder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"

namespace Common::Init {

namespace {
FullGameResponder*& TheInstance() {
  static FullGameResponder* instance = nullptr;
  static const bool registered = Engine::Statics::Register([] { instance = nullptr; });
  (void)registered;
  return instance;
}
}  // namespace

FullGameResponder* FullGameResponder::instance() { return TheInstance(); }

void FullGameResponder::Awake() {
  TheInstance() = this;
  Engine::DontDestroyOnLoad(gameObject());
}

void FullGameResponder::OnDestroy() {
  if (TheInstance() == this) TheInstance() = nullptr;
}

}  // namespace Common::Init
