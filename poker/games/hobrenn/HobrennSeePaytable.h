#pragma once
// HobrennSeePaytable: the rack game's see-pays screen, on a canvas of its own over the table: the paytable by
// bet (pay column j shows StartBet + j, held at the maximum; at the top bet the columns shift to 2 .. Max, Max and
// the bonus column is lit) and the rack's awards by number of hits, five hit counts at a time (paged by five; a
// count past a category's awards shows its last award). It opens on See Pays (OpenSeePayTableInterface), pauses
// the round while open, and starts at bet 1 and one hit on every opening and paytable change. The component sits
// on the screen's canvas object, which stays active; the screen (SeePayTableInterface) is what opens and shuts.
//
// Bus contract (while enabled): in-game OnPaytableSet and OpenSeePayTableInterface.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Poker {
class Paytable;
}

namespace Poker::Hobrenn {

class HobrennBonusData;

class HobrennSeePaytable : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> SeePayTableInterface;
  Engine::Ref<Engine::Button> betUpButton, betDownButton, returnButton, helpButton;
  std::vector<Engine::Ref<Engine::GameObject>> RedColumns;  // entry b - 1 marks bet b, 1 .. the maximum
  Engine::Ref<Engine::Text> BetLabel;
  Engine::Ref<Engine::Text> NameColumn;
  std::vector<Engine::Ref<Engine::Text>> PayColumns;
  Engine::Ref<Engine::Text> BonusName;
  std::vector<Engine::Ref<Engine::Text>> BonusColumns;   // one per hit-count label
  std::vector<Engine::Ref<Engine::Text>> hitIndexLabel;
  Engine::Ref<Engine::GameObject> BonusRedColumn;
  Engine::Ref<Engine::Button> leftBonusButton, rightBonusButton;
  float OldPos = 0;  // read by no operation

  // ---- state
  int NumHands = 0;
  Engine::Ref<HobrennBonusData> BonusData;
  Engine::Ref<Paytable> currentPaytable;
  int Bet = 1;
  int hitIndex = 1;
  int StartBet = 1;

  // ---- virtual operations, in slot order
  virtual void BetUp();
  virtual void BetDown();
  virtual void Open(float ignored);
  virtual void Close();

  void Return();
  void Help();
  void SelectLeftBonus();
  void SelectRightBonus();
  void OnPaytableSet(Paytable* paytable);
  void UpdateTableView();
  bool IsOpen() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
  void ShowRed(int bet, bool shown);
  static void SetShown(const Engine::Ref<Engine::Button>& button, bool shown);
  static void SetUsable(const Engine::Ref<Engine::Button>& button, bool usable);
  int Max() const;
  int MaxPlus() const;
};

}  // namespace Poker::Hobrenn
