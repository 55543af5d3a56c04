/*
 * Shows a hand's result on its indicator and marks the guide that belongs to it. The three
 * BaseShow methods serve the standard evaluation, the final evaluation and the winnings; the first
 * two pass a winning result to MarkAndLabel, and all three end by setting the indicator's look
 * unless they return early. Awake must have stored the normal sprite and tint first, because an
 * ordinary result restores them.
 */
#include "poker/games/ombrisk/OmbriskHandInterface.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/ombrisk/OmbriskBonusHandGuideManager.h"
#include "poker/games/ombrisk/OmbriskHand.h"
#include "poker/games/ombrisk/OmbriskHandGuidesInterfaceBehaviour.h"

namespace Poker::Ombrisk {

bool OmbriskHandInterface::ResultIsOmbrisk(HandResultType result) { return OmbriskHand::IsColourResult(result); }

void OmbriskHandInterface::Awake() {
  StandardNoSplitHandInterfaceBehaviour::Awake();
  if (Engine::Button* indicator = handIndicatorObject.Get()) handIndicatorImage = indicator->image();
  if (Engine::Image* image = handIndicatorImage.Get()) {
    // Taken before a result changes the image; stored later, a colour picture could be kept as the
    // normal look.
    normalHandIndicatorSprite = image->sprite;
    normalHandIndicatorTint = image->color;
  }
}

void OmbriskHandInterface::SetCurrentBet(int bet) {
  StandardNoSplitHandInterfaceBehaviour::SetCurrentBet(bet);
  if (betIndicatorText) betIndicatorText->text = std::to_string(bet);
}

// The pointer leads into this view's own sprites, so it is good only while the view exists; null
// means the normal look.
const Engine::Sprite* OmbriskHandInterface::ColourSprite(HandResultType result) const {
  switch (result) {
    case HandResultType::Ombrisk_RedRoyalFlush: return &redRoyalFlushIndicatorSprite;
    case HandResultType::Ombrisk_RedStraightFlush: return &redStraightFlushIndicatorSprite;
    case HandResultType::Ombrisk_RedFlush: return &redFlushIndicatorSprite;
    case HandResultType::Ombrisk_BlackRoyalFlush: return &blackRoyalFlushIndicatorSprite;
    case HandResultType::Ombrisk_BlackStraightFlush: return &blackStraightFlushIndicatorSprite;
    case HandResultType::Ombrisk_BlackFlush: return &blackFlushIndicatorSprite;
    default: return nullptr;
  }
}

// Sprite, tint and words follow one test. A black flush sets its own sprite, colourPictureTint and
// the category name; a later full house brings back the normal sprite and tint and hides the
// words.
void OmbriskHandInterface::SetHandIndicatorSprite(HandResultType result) {
  const Engine::Sprite* colour = ColourSprite(result);
  if (Engine::Image* image = handIndicatorImage.Get()) {
    image->sprite = colour != nullptr ? *colour : normalHandIndicatorSprite;
    image->color = colour != nullptr ? colourPictureTint : normalHandIndicatorTint;
  }
  if (Engine::Text* words = colourPictureLabel.Get()) {
    words->text = colour != nullptr ? std::string(EvalManagerBehaviour::GetHandName(result)) : std::string();
    words->gameObject()->SetActive(colour != nullptr);
  }
}

void OmbriskHandInterface::MarkAndLabel(HandResultType result) {
  if (ResultIsOmbrisk(result)) {
    if (OmbriskBonusHandGuideManager* bonus = OmbriskBonusHandGuideManager::GetInstance()) bonus->ShowBonusWin(result);
    if (handIndicatorLabel) handIndicatorLabel->text.clear();
  } else {
    if (OmbriskHandGuidesInterfaceBehaviour* guides = OmbriskHandGuidesInterfaceBehaviour::GetInstance())
      guides->FlashResult(result);
    if (handIndicatorLabel) handIndicatorLabel->text = SetHandIndicatorLabel(result);
  }
}

void OmbriskHandInterface::BaseShowStandardEvaluation(HandResultType result) {
  // Without a label the whole display is skipped, the guide mark included.
  if (!handIndicatorLabel) return;
  // Nothing still gets its label text but bypasses MarkAndLabel, so no guide is marked for it.
  if (result != HandResultType::Nothing) {
    MarkAndLabel(result);
  } else {
    handIndicatorLabel->text = SetHandIndicatorLabel(result);
  }
  SetHandIndicatorSprite(result);
  ShowHandIndicator();
}

void OmbriskHandInterface::BaseShowFinalEvaluation(HandResultType result) {
  BettingSystem* bets = BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetCurrentBet(GetHandIndex()) : 0;
  // Runs before the test for Nothing, so a losing hand goes through CollectWinnings too and
  // Winnings is refreshed. Without a betting system the bet counts as 0.
  Winnings = GameStateManagerBehaviour::CollectWinnings(result, bet, GetHandIndex(), true, true);
  if (result == HandResultType::Nothing) {
    HideHandIndicator();
    return;
  }
  SetWinningIndicator(Winnings);
  MarkAndLabel(result);
  SetHandIndicatorSprite(result);
}

void OmbriskHandInterface::BaseShowWinnings(HandResultType result, int amount) {
  if (dealHandIndicatorObject) dealHandIndicatorObject->gameObject()->SetActive(false);
  StandardNoSplitHandInterfaceBehaviour::BaseShowWinnings(result, 0);  // the win indicator's selection only
  if (amount < 1) return;
  ShowHandIndicator();
  if (winIndicatorLabel) winIndicatorLabel->text = std::to_string(amount);
  // Sets the label directly instead of through MarkAndLabel, so showing the amount marks no guide.
  if (handIndicatorLabel)
    handIndicatorLabel->text = ResultIsOmbrisk(result) ? std::string() : SetHandIndicatorLabel(result);
  SetHandIndicatorSprite(result);
  Engine::Log::Info("Winnings for ", ToString(result), " = ", amount);
}

}  // namespace Poker::Ombrisk
