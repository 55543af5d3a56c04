#pragma once
// YendrickKenoBetNag: the flashing prompt of a several-card keno game. Its relevant bet is the total in the
// overview and the shown card's bet on a card; it follows the card manager's switches and mark counts rather
// than the engine board. In the overview the Bet prompt says whether the round can start (betTextBoardRD) or not
// (betTextBoard). appendText's "{0}" becomes the total maximum bet when the prompt starts; it is added to a
// prompt whose append flag is set while the shown card's bet is below maxBet.
#include <string>

#include "engine/core/Event.h"
#include "keno/display/KenoBetNag.h"

namespace Keno::Yendrick {

class YendrickKenoBetNag : public Classic::KenoBetNag {
 public:
  static YendrickKenoBetNag* Instance();

  // ---- set in the scene
  std::string betTextBoard;
  bool appendBetTextBoard = false;
  std::string betTextBoardRD;
  bool appendBetTextBoardRD = false;
  std::string betMaxImage;  // the banner's picture while the total bet is below the maximum
  std::string betOneImage;  // the other picture of a banner that alternates two (the egg theme's)

  void UpdateState(State newState) override;
  void OnBetChanged(int bet) override;
  void OnBetMaxPressed() override;
  void UpdateText() override;
  virtual void OnCardSwitched();
  void CallUpdateText() {}

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::EventHandle cardSwitched_, cardPicked_;
};

}  // namespace Keno::Yendrick
