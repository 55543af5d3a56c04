/*
 * Writes one of two scene texts into the label beside it each time a paytable is set while it is
 * enabled.
 */
#include "shell/info/GameTypeLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "poker/core/round/BusWiring.h"
#include "shell/info/GameTypePicture.h"

namespace Common::Core::UI {

using M = MessengerMessageType;

void GameTypeSpecificText::OnEnable() {
  Poker::Wire<M::OnPaytableSet>(true, {this, &GameTypeSpecificText::OnPaytableSet});
}

void GameTypeSpecificText::OnDisable() {
  Poker::Wire<M::OnPaytableSet>(false, {this, &GameTypeSpecificText::OnPaytableSet});
}

void GameTypeSpecificText::OnPaytableSet(Poker::Paytable* paytable) {
  if (paytable == nullptr) return;
  // The deuces test is borrowed from GameTypeSpecificImage, so labels and pictures agree on which
  // types count.
  if (auto* text = gameObject()->GetComponent<Engine::Text>())
    text->text = GameTypeSpecificImage::IsDeuces(*paytable) ? deucesContent : content;
}

}  // namespace Common::Core::UI
