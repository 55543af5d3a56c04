#pragma once
// Hand guides: the small pay panels beside the table, one per pay category, showing what the category pays for
// the bet now placed (two pays, for the lowest and the highest hand bet, when split bets differ). The manager,
// HandGuidesInterfaceBehaviour, keeps them current from the dealing view's pay previews (UpdatePayTableInHandGuides
// with the bonus, UpdatePayTableWithoutBonus without it) and shows the bet numbers above the guides on both
// sides of the table. HandGuideBehaviourPaytableReset lets one guide change its category with the paytable family.
// PersistentWinText shows the last round's win once its count-up ends.
//
// All of them only rewrite texts and show or hide objects; nothing is built or destroyed. Pays are the active
// paytable's CalculateWinnings, written in plain decimal.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/views/HandGuideBetInfo.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/round/WinningsInfo.h"

namespace Poker {

class Paytable;

class HandGuideBehaviour : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> equalBG;
  Engine::Ref<Engine::Text> equalLabel;
  HandResultType Hand = HandResultType::Nothing;

  // ---- virtual operations, in slot order
  virtual void DoStart() = 0;
  virtual void UpdatePaytable(const std::vector<int>& bets, Paytable* paytable, const std::vector<int>& calculateBets,
                              bool useBonusPaytable) = 0;
  virtual void HideSinglePanel();
  virtual void ShowSinglePanel();

  // The guide's pay at the stake, in decimal.
  std::string Pay(Paytable* paytable, int stake, bool useBonusPaytable) const;

 protected:
  void Start() override { DoStart(); }
};

class NoSplitHandGuideBehaviour : public HandGuideBehaviour {
 public:
  void DoStart() override {}
  // One bet: its pay; two with the lowest 0: the pay of the other; two real bets: unchanged.
  void UpdatePaytable(const std::vector<int>& bets, Paytable* paytable, const std::vector<int>& calculateBets,
                      bool useBonusPaytable) override;
};

class SplitBetHandGuideBehaviour : public HandGuideBehaviour {
 public:
  Engine::Ref<Engine::GameObject> splitBG;
  Engine::Ref<Engine::Text> highBetLabel;
  Engine::Ref<Engine::Text> lowBetLabel;

  void DoStart() override { HideDoublePanel(); }
  // One bet, or two with the lowest 0: the single panel with one pay; two real bets: the double panel.
  void UpdatePaytable(const std::vector<int>& bets, Paytable* paytable, const std::vector<int>& calculateBets,
                      bool useBonusPaytable) override;
  virtual void HideDoublePanel();
  void ShowDoublePanel();
};

struct PaytableHandGuideData {
  std::vector<GameFamily> family;
  HandResultType eval = HandResultType::Nothing;
  std::string evalName;
};

class HandGuideBehaviourPaytableReset : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> handLabel;
  Engine::Ref<HandGuideBehaviour> handGuide;  // found on the same object when it wakes
  std::vector<PaytableHandGuideData> handGuideDatas;

  // The first record naming the paytable's family sets the guide's category and caption, and the pays are asked
  // for again (UpdateBetPreviews); no record changes nothing.
  void OnPaytableSet(Paytable* paytable);

 protected:
  void Awake() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
};

class HandGuidesInterfaceBehaviour : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> nonSplitBg_left, splitBg_left;
  Engine::Ref<Engine::Text> nonSplitText_left, splitTextLeft_left, splitTextRight_left;
  Engine::Ref<Engine::GameObject> nonSplitBg_right, splitBg_right;
  Engine::Ref<Engine::Text> nonSplitText_right, splitTextLeft_right, splitTextRight_right;
  std::vector<Engine::Ref<HandGuideBehaviour>> HandGuides;
  bool bUpdateBetNumbers = true;
  bool includeBonusInTopBetNumbers = false;
  bool useBonusPaytableAtBetMax = false;

  // ---- state
  Paytable* paytable = nullptr;  // the last one announced

  static HandGuidesInterfaceBehaviour* GetInstance();

  // ---- virtual operations, in slot order (the wake, start, enable and disable callbacks are the component's)
  virtual bool MustUpdateBetNumbers() { return bUpdateBetNumbers; }
  virtual void SetBetState(bool split, int betOne, int betTwo);
  virtual void OnPaytableSet(Paytable* paytable);

  void UpdatePayTable_Standard(const std::vector<int>& bets, const std::vector<int>& calculateBets);
  void UpdateBetNumbers(bool ignored);
  void showBetLabels();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
};

class PersistentWinText : public Engine::Behaviour {
 public:
  std::string prefix = "WIN";
  Engine::Ref<Engine::Text> label;  // found on the same object when it wakes
  int win = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
  void Show(const std::string& text);
  Engine::EventHandle stateHandle_;
  Engine::EventHandle betHandle_;
};

}  // namespace Poker
