#pragma once
// GrevasseHandInterface: the view of a card-turn hand. On hand 0 it marks the turning card with a fold and a
// glow, grows the turned card's picture over the dealt one in 1 s (and shrinks it away in 1 s on the turn back),
// keeps both pictures until the draw and then lets go of the one not showing. Its results drive the blinking row
// of the single-hand pays table (SH_FlagBlinking, SH_WinningRow).
//
// handIndicatorHidden: set by any hiding of the result while the round waits for the draw (a card click, a turn
// back to no pay) and cleared when each deal begins; while set, a turn shows no win on the result.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Grevasse {

class GrevasseHandInterface : public StandardSplitHandInterfaceBehaviour {
 public:
  static constexpr float kTurnSeconds = 1.0f;

  // ---- set in the scene (hand 0)
  Engine::Ref<Engine::GameObject> cardFold;
  Engine::Ref<Engine::GameObject> cardGlow;  // may be absent
  Engine::Ref<Engine::GameObject> flipCardMask;

  // ---- state
  bool handIndicatorHidden = false;
  Engine::Ref<Engine::Image> unflippedCardSprite, flippedCardSprite;
  bool cardFlipped = false;
  int flipIndex = 0;

  void HideHandIndicator() override;
  void StartBase() override;
  void ShowStandardEvaluation(HandResultType result) override;
  void ShowFinalEvaluation(HandResultType result) override;
  void ShowWinnings(HandResultType result, int amount) override;
  void SetGold(bool gold) override;

  void SetFlipCard(int slot);
  void ShowCardFold(bool show);
  void ShowCardGlow(bool show, int slot);
  void ShowFlipCard(int slot);
  void ShowUnflipCard(int slot);
  void DestroyUnusedCardImages();

 protected:
  void Update() override;

 private:
  bool IsMain() { return GetHandIndex() == 0; }
  // The slot's card button's local x, nullopt without a button.
  std::optional<float> ButtonX(int slot) const;
  // Hands a picture the hand no longer shows back to the dealing view, at its full height.
  void LetGo(Engine::Image* picture);
};

}  // namespace Poker::Grevasse
