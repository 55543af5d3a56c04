#pragma once
// KenoMarkHit: the keno panel's counts of marked spots and of hits this round. The mark count shows while spots are
// marked and the keno screen is closed (the screen shows its own board); the hit count always.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Poker::GlendorKeno {

class KenoPanelInterface;

class KenoMarkHit : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> textMark, textHit;
  Engine::Ref<KenoPanelInterface> kenoPokerInterface;

  void SetMarked(int count);
  void IncrementHit();
  void ClearHits();
  void Show();
  void Hide();
  int Hits() const { return _hits; }

 protected:
  void Awake() override;

 private:
  void ShowMarkText();
  int _marks = 0, _hits = 0;
};

}  // namespace Poker::GlendorKeno
