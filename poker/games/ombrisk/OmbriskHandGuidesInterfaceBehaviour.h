#pragma once
// OmbriskHandGuidesInterfaceBehaviour: the manager of the colour game's ordinary guides (the scene's hand-guide
// manager). Results mark their categories won (FlashResult) while hands are evaluated; StartFlashing makes the
// marked guides flash; StopFlashing resets the bonus guides too, then clears every mark and stops the flashing.
// The marks are keyed by the rows of the active paytable's standard list. Also the base of the face-card game's
// guide manager.
#include <unordered_map>

#include "poker/core/cards/HandResultType.h"
#include "poker/core/views/HandGuides.h"

namespace Poker::Ombrisk {

class OmbriskHandGuidesInterfaceBehaviour : public HandGuidesInterfaceBehaviour {
 public:
  static constexpr float kBeginFlashingDelay = 0.1f;

  std::unordered_map<HandResultType, bool> flashStates;

  static OmbriskHandGuidesInterfaceBehaviour* GetInstance();

  // The marks cleared and made again, one per standard row, then AnnouncePayTable.
  void OnPaytableSet(Paytable* paytable) override;

  // ---- own virtual operation
  virtual void StopFlashing();

  void StartFlashing();
  // StartFlashing after 0.1 s, for scene events.
  void BeginFlashing();
  // Marks the result won when a guide shows it.
  void FlashResult(HandResultType result);
  bool IsMarked(HandResultType result) const;
};

}  // namespace Poker::Ombrisk
