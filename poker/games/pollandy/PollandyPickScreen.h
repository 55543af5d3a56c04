#pragma once
// PollandyPickScreen: the pick screen of the six-card game. After the next deal's five cards one more card is
// picked: hand 0's forced sixth card for the next draw with the bonus on. With sixthCardOrvixOnly the sixth pick
// is offered only while the account carries the staff flag, as the server answered it at the last login (never
// a stored copy), and the row of hand slots moves so that five or six slots stay centred.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"

namespace Poker::Pollandy {

class PollandyPickScreen : public UpdatedPickScreenInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Image> sixthHandCard;
  float handPositionX_NoSixth = -446;
  float handPositionX_Sixth = -505;
  bool sixthCardOrvixOnly = false;

  // ---- state
  Engine::Ref<NativeCardButtonBehaviour> sixthPickedCard;
  bool sixthCardEnabled = false;

  // ---- overrides, in slot order
  void Open(float ignored) override;
  bool CardButtonClicked(NativeCardButtonBehaviour* button) override;
  void ClearButtonClicked(bool playAudio) override;
  using UpdatedPickScreenInterfaceBehaviour::ClearButtonClicked;

  // ---- own operations
  void OnLogin();
  void EnableSixthCard();
  void DisableSixthCard();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlaceRow(float x);
  Engine::EventHandle login_;
};

}  // namespace Poker::Pollandy
