#pragma once
// OmbriskBonusHandGuideManager: the manager of the colour guides. A colour result marks its category won
// (ShowBonusWin); StartFlashing makes the marked guides flash (at the end of the deal and of the roll-up);
// ResetBonusWin stops them and clears their marks. The marks are keyed by the categories of the active
// paytable's bonus list. One per scene, reached through GetInstance.
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {
class Paytable;
}

namespace Poker::Ombrisk {

class OmbriskBonusHandGuide;

class OmbriskBonusHandGuideManager : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::vector<Engine::Ref<OmbriskBonusHandGuide>> bonusHandGuides;

  std::unordered_map<HandResultType, bool> bonusFlashStates;

  static OmbriskBonusHandGuideManager* GetInstance();

  void OnPaytableSet(Paytable* paytable);
  void ShowBonusWin(HandResultType result);
  void StartFlashing();
  void ResetBonusWin();
  bool IsMarked(HandResultType result) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
};

}  // namespace Poker::Ombrisk
