#pragma once
// ArdemonGuideLights: lights the pay guide of each category the round's hands ended on, so a player sees at once
// what the win was; the lights go out when the next deal begins or a bet button is pressed. Only the guides'
// backgrounds are tinted: their pays stay as the guides wrote them.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/views/HandGuides.h"

namespace Poker::Ardemon {

class ArdemonGuideLights : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<HandGuidesInterfaceBehaviour> guides;
  Engine::Color plainColor = Engine::Color::white();
  Engine::Color litColor = Engine::Color::white();

  void Light(HandResultType result);
  void Clear();
  bool IsLit(HandResultType result) const;

 protected:
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
  void Tint(HandGuideBehaviour& guide, bool lit);
  std::vector<HandResultType> lit_;
};

}  // namespace Poker::Ardemon
