/*
 * Draws one hand's result on a sprite and two labels that are shown and hidden together. Show
 * changes the scale of the name label for one category, so Awake must have stored the scene's
 * scale before the first result arrives.
 */
#include "poker/games/morvane/Morvane_SingleWinIndicator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/games/morvane/Morvane_DoubleWinIndicator.h"

namespace Games::Poker::Morvane {

void Morvane_SingleWinIndicator::Awake() {
  _sprite = GetComponent<Engine::Image>();
  if (ResultLabel) _originalScale = ResultLabel->gameObject()->transform.localScale;
}

void Morvane_SingleWinIndicator::SetLabelsShown(bool shown) {
  if (ResultLabel) ResultLabel->gameObject()->SetActive(shown);
  if (WinLabel) WinLabel->gameObject()->SetActive(shown);
}

void Morvane_SingleWinIndicator::Show(::Poker::HandResultType result, int amount) {
  // The list controller compares this count to learn whether anything was shown since it last hid
  // the list; without it the next hide would be skipped.
  ++WinListShows();
  if (_sprite) _sprite->SetEnabled(true);
  SetLabelsShown(true);
  if (WinLabel) WinLabel->text = std::to_string(amount);
  if (!ResultLabel) return;
  ResultLabel->text = std::string(::Poker::EvalManagerBehaviour::GetHandName(result));
  Engine::Vector3& scale = ResultLabel->gameObject()->transform.localScale;
  // Where the box has no room for its long name on the lines it holds, the name is drawn smaller.
  if (result == ::Poker::HandResultType::FourTwoPlusAce &&
      ResultLabel->preferredHeight() > ResultLabel->rectTransform()->rect().height) {
    Engine::Log::Info("Four of a kind Ace kicker");
    scale = {0.75f, 0.75f, 1};
    return;
  }
  if (result == ::Poker::HandResultType::FourOfAKind_Brondel) ResultLabel->text = "Brondel";
  // Undoes the 0.75 scale that an earlier long name may have left on this label.
  scale = _originalScale;
}

void Morvane_SingleWinIndicator::Hide() {
  if (_sprite) _sprite->SetEnabled(false);
  SetLabelsShown(false);
}

}  // namespace Games::Poker::Morvane
