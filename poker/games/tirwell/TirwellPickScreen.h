#pragma once
// TirwellPickScreen: the joker game's card-picking screen. A button steps the number of face-down jokers for the
// coming deals through its pictures (0, 1, 2, 3 and round again); picked cards never land on a joker position, so
// with two jokers only the first three picks are dealt; and, as every dealt card passes through it, it clears the
// joker count on every dealt card while the bonus bet is off. Forced counts and picks reach a round only where
// the round may be forced (the engine's picks rule and TirwellManager::CheckMagicCards).
//
// Lifecycle: start -> the engine's start, the button wired; enabled -> the engine's listeners and BonusBetChanges.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"

namespace Poker::Tirwell {

class TirwellPickScreen : public UpdatedPickScreenInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> magicButton;
  std::vector<std::string> spriteMagic;  // one picture per joker count, picture 0 for none
  Engine::Ref<Engine::Text> magicLabel;  // optional: the count in words on the button

  // ---- state
  bool isBonusActive = false;
  int magicCards = 0;

  // ---- overrides, in slot order
  void PreDealCard(const DealCardRequest& request) override;
  void Open(float ignored) override;
  void ClearButtonClicked(bool playSound) override;
  using UpdatedPickScreenInterfaceBehaviour::ClearButtonClicked;

  void MagicButtonClicked();
  void OnBonusBetChange(bool bonus) { isBonusActive = bonus; }
  bool CanDealMagicCards() const { return isBonusActive; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowCount(int picture);
  void ListenOwn(bool add);
};

}  // namespace Poker::Tirwell
