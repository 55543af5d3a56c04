#pragma once
// PaytableInterface: the selectable paytables of one game type in a game scene. When it starts it lays them out
// on a 3 x 4 grid and, one frame later, makes one active: the paytable a waiting custom request names (at once),
// else the default, the one with the highest return text (active two frames after the choice). The choice is
// never stored: every scene start chooses again. Paytable buttons and the SetDefaultPaytable message change it
// later, only while the round waits for a deal.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "poker/core/views/CoreButtonState.h"
#include "poker/core/paytables/Paytable.h"

namespace Poker {

class PaytableInterface : public Engine::Behaviour {
 public:
  static constexpr int maxPaytables = 12;
  // Three columns 260 apart, four rows 100 apart.
  static constexpr std::array<Engine::Vector2, maxPaytables> kPositions = {{
      {-148, 95}, {112, 95}, {372, 95}, {-148, -5}, {112, -5}, {372, -5},
      {-148, -105}, {112, -105}, {372, -105}, {-148, -205}, {112, -205}, {372, -205}}};
  static constexpr Engine::Vector3 kHeaderPosition{-258, 280, 0};

  // ---- set in the scene
  std::vector<Engine::Ref<Paytable>> paytables;
  bool hideWinningsOnPaytableSelect = false;
  Engine::Ref<Engine::GameObject> paytableHeader;

  // ---- state
  int currentPaytableIndex = 0;
  bool defaultPaytableSet = false;
  std::array<Engine::Vector2, maxPaytables> paytablePositions{};

  // Raised with the chosen paytable's standard family when a choice is made.
  static Engine::Event<GameFamily> OnPaytableChanged;
  // The interface that initialised last.
  static PaytableInterface* GetInstance();

  // The game type of the first paytable's standard family.
  GameType Family() const;
  Engine::Routine Initialise();
  void SetPaytablePositions();
  void LoadInitialPaytable();
  static bool IsCustomPaytableRequestWaiting();
  void LoadCustomPaytableRequest();
  // The paytable with the highest return (the first of equal ones; the first when none is above 0), active two
  // frames later.
  void CheckForDefaultPaytable();
  void DefaultPaytableSet() { defaultPaytableSet = true; }
  // By a paytable's button; refused outside waiting-for-deal (the marks stay on the current paytable).
  void SetPaytable(CoreButtonState* paytableButton);
  // By index; an index outside the list selects nothing.
  void SetPaytable(int i);
  void SetupPaytableButtons() {}
  void ShowPaytablePanel() {}
  void HidePaytablePanel();
  // The default choice's rule on the return texts alone.
  static int HighestReturnIndex(const std::vector<std::string>& percentages);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Listen(bool add);
  void MarkButtons(int chosen);
};

}  // namespace Poker
