/*
 * Drives one win-list line by switching its background image and child objects on and off and
 * writing its labels. IsShown reads the image's enabled flag, so Show and Hide change it together
 * with the children. Hiding leaves the texts and the count alone, which lets a page turn bring the
 * line back as it was.
 */
#include "poker/games/morvane/Morvane_DoubleWinIndicator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/round/EvalManagerBehaviour.h"

namespace Games::Poker::Morvane {

void Morvane_DoubleWinIndicator::Awake() { _sprite = GetComponent<Engine::Image>(); }

void Morvane_DoubleWinIndicator::SetChildrenShown(bool shown) {
  Engine::GameObject* line = gameObject();
  for (int i = 0; i < line->childCount(); ++i) line->GetChild(i)->SetActive(shown);
}

void Morvane_DoubleWinIndicator::Show(::Poker::HandResultType result, int winnings) {
  ++WinListShows();
  if (_sprite) _sprite->SetEnabled(true);
  SetChildrenShown(true);
  // Nothing means show again with the texts already written; page turns and AddInstance rely on
  // this.
  if (result == ::Poker::HandResultType::Nothing) return;
  ResultShown = result;
  if (ResultLabel) {
    ResultLabel->text = result == ::Poker::HandResultType::FourOfAKind_Brondel
                            ? std::string("Brondel")
                            : std::string(::Poker::EvalManagerBehaviour::GetHandName(result));
  }
  if (WinLabel) WinLabel->text = std::to_string(winnings);
}

void Morvane_DoubleWinIndicator::Hide() {
  if (_sprite) _sprite->SetEnabled(false);
  SetChildrenShown(false);
}

void Morvane_DoubleWinIndicator::AddInstance(bool startHidden) {
  ++WinListShows();
  // Tested before the count goes up, so only the first hand counted since ZeroInstances can show
  // the line here.
  if (NumInstances == 0 && !startHidden) Show(::Poker::HandResultType::Nothing, 0);
  ++NumInstances;
  if (NumInstancesLabel) NumInstancesLabel->text = std::to_string(NumInstances);
}

void Morvane_DoubleWinIndicator::SetScale(float x, float y) {
  if (_sprite) _sprite->rectTransform()->sizeDelta = {x, y};
}

void Morvane_DoubleWinIndicator::SetLabelX(const Engine::Ref<Engine::Text>& label, float x) {
  if (!label) return;
  Engine::RectTransform* rect = label->rectTransform();
  rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

}  // namespace Games::Poker::Morvane
