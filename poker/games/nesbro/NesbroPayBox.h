#pragma once
// NesbroPayBox: a pay-box template of the three-grid game (one per pay tier): how many lines made a result, what
// the first of them paid and the result's hand name. PayBoxDisplay is one shown box and its count.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Nesbro {

class NesbroPayBox : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> HandCountLabel;
  Engine::Ref<Engine::Text> HandPaysLabel;
  Engine::Ref<Engine::Text> HandTypeLabel;
};

struct PayBoxDisplay {
  HandResultType rResult = HandResultType::Nothing;
  int32_t iCount = 0;
  Engine::Ref<NesbroPayBox> payBox;
};

}  // namespace Poker::Nesbro
