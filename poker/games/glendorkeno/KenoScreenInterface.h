#pragma once
// KenoScreenInterface: the keno screen over the poker table: the big board, the prompt, the keno pay column, the
// button back to the poker view and the label on the multiplier. While it is open the play screen's shared
// controls (the bar: credits, bets, Deal) draw over it, so the player bets and deals from the keno screen.
//
// The board keeps the last round's balls on view until it is cleared (Deal, a bet press, Erase, a paytable change,
// or the back button after the marks changed on the open screen): clearing turns hits back into marks and takes
// the drawn markers away. A spot marked over a ball of the last draw shows as a hit until then.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Poker::GlendorKeno {

class KenoBoardBig;
class KenoManager;
class KenoPayTable;
class KenoPlayInterfaceBehaviour;

class KenoScreenInterface : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<KenoManager> kenoManager;
  Engine::Ref<KenoBoardBig> kenoBoardBig;
  Engine::Ref<Engine::Text> textBoardPrompt;
  Engine::Ref<KenoPayTable> kenoPayTable;
  Engine::Ref<Engine::Image> background;
  Engine::Ref<Engine::Button> buttonShowPoker;
  Engine::Ref<Engine::GameObject> MultiplyText;

  // ---- state
  bool kenoScreenOpen = false;
  Engine::Ref<KenoPlayInterfaceBehaviour> playInterface;

  // The prompt for a mark count (the texts are fixed; they do not follow the configured limits).
  static std::string Prompt(int marked, bool kenoBetPlaced, int minimumSpots = 2, int maximumSpots = 10);

  void Open();
  void Close();
  void CheckUI();
  void MarkBall(int spot);
  void UnMarkBall(int spot);
  void BallHit(int ball);
  void BallDrawn(int ball);
  void KenoBet(int credits);
  void SpotsMarked(int count);
  void ClearKenoBoard();
  void Erase();
  void QuickPick();
  void ShowPoker();
  bool MarksChanged() const { return _marksChanged; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
  void ShowParts(bool shown);
  void NoteMarksChanged();

  bool _marksChanged = false;
  int _kenoBet = 0;
  int _marked = 0;
  std::vector<int> _hitDrawnList;  // 0-based spots of the last draw
  int sharedIndex_ = -1;           // where the shared controls stood among their siblings
};

}  // namespace Poker::GlendorKeno
