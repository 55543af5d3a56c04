#pragma once
// VornicYorrelMultiplierManager: the next-spin multiplier of each pay line. With the bonus bet on, a line's final
// result looks up the active paytable's multiplier table (VornicYorrelPayTableMultiplier, beside each Paytable)
// and the value waits as the line's next multiplier; the next deal played with the bonus bet moves every next
// multiplier to current (the deal is held 0.5 s while the icons fly) and the line's win is multiplied by it. A
// royal flush sets every line at once. Pending multipliers are stored per paytable family in tracking play.
//
// Stored settings: "VornicYorrel" + family name + line (VornicYorrelF0SF14) = a pending next multiplier, removed
// when it moves to current; "VornicYorrel" + family name + "T" + line = the next multipliers stashed while
// training play runs. Training play never writes or removes the first kind. A stored value the table cannot
// give (a damaged or edited store) reads as 1, so no value points past the icons.
#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/round/RoundEnd.h"
#include "shell/frame/GameUIController.h"

namespace Poker {
class Paytable;
}

namespace Poker::VornicYorrel {

class VornicYorrelGameStateController;
class VornicYorrelGreyToggle;
class VornicYorrelLineBettingSystem;

struct VornicYorrelPayMultiplier {
  HandResultType result = HandResultType::Nothing;
  int multiplier = 1;
};

class VornicYorrelPayTableMultiplier : public Engine::Component {
 public:
  std::vector<VornicYorrelPayMultiplier> multiplierList;  // first matching row wins; also the order shown
};

class VornicYorrelMultiplierManager : public Engine::Behaviour {
 public:
  using PlayMode = Common::Mother::Universal::Game::GameUIController::PlayMode;
  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kBigWinTotal = 899;  // a total above it is a big win
  static constexpr int kBigWinLine = 250;      // as is one line paying at least this
  static constexpr Engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::GameObject>> nextHandPlaceholder, currentHandPlaceholder, orderedPlaceholders;
  std::vector<Engine::Prefab> nextHandPrefab, currentHandPrefab;  // by multiplier value; empty: no icon
  Engine::Ref<Engine::Text> textTableBonusActive, textTableBonusInActive;
  Engine::Color activeColor = Engine::Color::white();
  Engine::Ref<VornicYorrelGameStateController> gameStateController;
  Engine::Ref<Engine::GameObject> bonusActiveIndicator;
  std::vector<Engine::Ref<Engine::GameObject>> bigWinPath;  // entry 0 the picture; entry 2's scale its peak
  Engine::Ref<Engine::GameObject> betMaxBar;
  Engine::Ref<Engine::GameObject> resultGroup, multiplyGroup;  // the table's two columns (rows stacked down)
  float rowHeight = 18;
  std::string nextIconSprite = "ui_round";

  // ---- state
  Engine::TweenHandle bigWinSequence;
  std::vector<int> nextHandMultiplier, currentHandMultiplier;
  Engine::Ref<VornicYorrelPayTableMultiplier> paytableMultiplier;
  // The table's rows: the scene's size, and the size for the game types with long hand names.
  int fontSize = 13;
  int longNamesFontSize = 11;
  std::vector<Engine::Ref<VornicYorrelGreyToggle>> nextHandMultiplierObjects;
  std::vector<Engine::Ref<Engine::GameObject>> currentHandMultiplierObjects;
  std::vector<Engine::Vector3> bigWinVectorPath, bigWinVectorReversePath;
  Engine::Vector3 bigWinInitialScale = Engine::Vector3::one();
  bool bigWinTriggered = false;
  std::string prefsOrigPrefix = "VornicYorrel";
  std::string prefsPrefix = "VornicYorrel";
  Engine::Ref<VornicYorrelLineBettingSystem> bettingSystem;
  bool multiplierSetup = false;
  bool turboMode = false;
  std::vector<Engine::Ref<Engine::Text>> textTableResult, textTableMultiplier;

  static VornicYorrelMultiplierManager* instance;

  // ---- static operations on the instance
  static void SetNextHandMultiplier(int line, HandResultType result);
  static int GetCurrentMultiplier(int line);
  static void MoveNextToCurrent();
  static void TriggerBigWin();
  static void ResetBigWin();
  static void ShowFlame(int line, bool on);
  static bool IsTurboMode();
  static void ActivateBonusActiveIndicator();
  static void ContinueDeal();

  // ---- instance operations
  void SetupLastMultipliers(Paytable* paytable);
  void ResetMultipliers();
  void CreateNextMultiplier(int line, int multiplier);
  void CreateCurrentMultiplier();
  void SetBigWinPath();
  void OnBigWinAnimationComplete();
  void OnUpdateBetPreviews();
  void OnTurboSet(bool on) { turboMode = on; }
  void OnJamRollup();
  void OnPaytableSet(Paytable* paytable);
  void OnPlayModeChanged(PlayMode mode);

  int Lines() const { return static_cast<int>(nextHandMultiplier.size()); }
  // The table's multiplier for the result, 1 without a row.
  int TableMultiplier(HandResultType result) const;
  // Whether the table gives the value (and so the scene has its icons).
  bool TableGives(int multiplier) const;
  std::string Key(int line) const { return prefsPrefix + std::to_string(line); }
  std::string StashKey(int line) const { return prefsPrefix + "T" + std::to_string(line); }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Listen(bool add);
  bool BonusOn() const;
  void DestroyCurrentIcons();
  void DestroyNextIcons();
  // A stored next multiplier, 1 when missing or not one the table gives.
  int Stored(const std::string& key) const;
  void BuildTable();
  void TintTable(Engine::Color color);
  Engine::Routine Delayed(float seconds, void (VornicYorrelMultiplierManager::*call)());
  void ContinueDealHere() { ContinueDeal(); }
  Engine::Vector3 PlaceOf(const std::vector<Engine::Ref<Engine::GameObject>>& places, int line) const;
  Engine::EventHandle playModeHandle_{};
  RoundEnd roundEnd_;
  int moving_ = 0;
};

}  // namespace Poker::VornicYorrel
