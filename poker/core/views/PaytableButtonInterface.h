#pragma once
// PaytableButtonInterface: the view of a paytable's selection button: a heading and a return label over a
// 228 x 82 button with one picture per state.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/CoreButtonState.h"

namespace Poker {

class PaytableButtonInterface : public Engine::Behaviour {
 public:
  static constexpr float kWidth = 228, kHeight = 82;
  static constexpr int kFontSize = 24;

  Engine::Ref<Engine::Text> headerText;      // the first child's text when not set
  Engine::Ref<Engine::Text> percentageText;  // the second child's text when not set
  Engine::Ref<CoreButtonState> button;

  CoreButtonState* GetButton() const { return button.Get(); }
  void Show() { gameObject()->SetActive(true); }
  void Hide() { gameObject()->SetActive(false); }
  void SetLabels(const std::string& header, const std::string& percentage) { (void)header, (void)percentage; }

 protected:
  void Awake() override { button = gameObject()->GetComponent<CoreButtonState>(); }
  void Start() override;
};

}  // namespace Poker
