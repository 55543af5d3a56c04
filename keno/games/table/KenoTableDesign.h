#pragma once
// KenoTableDesign: the designer values of one keno game's table: its game value, pay table, title, rules text and
// bet limit, the classes it plays with (kinds) and what it adds once the plain table stands (finish). Each game's
// scene builder fills one; BuildKenoTable (KenoTable.h) lays the scene out from it, the keno in-game frame
// included.
//
// Kinds: each adds the variant's subclass of one engine part to the object it is handed and returns it under the
// core type; an empty kind keeps the plain part. A prompt kind that answers nullptr leaves the prompt's text
// ("Board/Prompt") bare for a prompt component of the variant's own. A several-card or multi-board game brings its own board, bets
// and pay column this way and lays out its cards in `boardLayout` in place of the single 80-number card.
//
// Places: the three panels sit on the 1280 x 720 stage (y down from its top-left corner, as a designer reads a
// screen), and the stage stays centred in the window at every shape (KenoStage.h).
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "foundation/catalogue/Game.h"
#include "keno/core/KenoPaytable.h"

namespace Keno {
class KenoAudio;
class KenoBettingSystem;
class KenoBoard;
class KenoBoardValue;
class KenoChosenValue;
class KenoDrawAnimation;
class KenoGame;
class KenoGameStateIntercept;
class KenoGameStateManager;
class KenoPickScreen;
class KenoPlayBar;
namespace Classic {
class KenoBetNag;
class KenoGameInfo;
class KenoPaytableBoard;
}  // namespace Classic
}  // namespace Keno

namespace Keno::Table {

template <class Base>
using Kind = std::function<Base*(Engine::GameObject&)>;

// A kind that adds T and hands it back under the core type the table fills in.
template <class T>
auto Add() {
  return [](Engine::GameObject& object) { return object.AddComponent<T>(); };
}

struct KenoTableKinds {
  Kind<KenoGameStateManager> manager;
  Kind<KenoGameStateIntercept> intercept;
  Kind<KenoGame> game;
  Kind<KenoBettingSystem> betting;
  Kind<KenoBoard> board;
  Kind<KenoBoardValue> boardValue;  // one per cell of the single card
  Kind<KenoDrawAnimation> drawAnimation;
  Kind<KenoChosenValue> ball;       // on every drawn ball
  Kind<Classic::KenoPaytableBoard> payColumn;
  Kind<KenoPlayBar> playBar;
  Kind<KenoAudio> audio;
  Kind<Classic::KenoGameInfo> gameInfo;
  Kind<Classic::KenoBetNag> betNag;
  Kind<KenoPickScreen> pickScreen;  // the forced-draw screen
};

// The built table as a variant finds it in its finish hook: the canvas, the rules object and the engine's parts
// (under their core types; a variant casts to the kinds it gave).
struct KenoTableParts {
  Engine::GameObject* canvas = nullptr;
  Engine::GameObject* rules = nullptr;
  KenoGameStateManager* manager = nullptr;
  KenoGame* game = nullptr;
  KenoBettingSystem* betting = nullptr;
  KenoBoard* board = nullptr;
  KenoDrawAnimation* drawAnimation = nullptr;
  Classic::KenoPaytableBoard* payColumn = nullptr;
  KenoPlayBar* playBar = nullptr;
  KenoAudio* audio = nullptr;
  Classic::KenoGameInfo* gameInfo = nullptr;
  Classic::KenoBetNag* betNag = nullptr;
};

// A panel's rect on the stage: left and top edges, width and height, in stage pixels.
struct StageRect {
  float left, top, width, height;
};

struct KenoTablePlaces {
  StageRect payColumn{18, 80, 232, 490};
  StageRect board{264, 80, 632, 490};
  StageRect draw{912, 80, 350, 490};
  // The frame's user strip (the players-club button) and its finish-hand notice: by default the draw panel's free
  // row under the balls. A variant whose own notices take that row puts the strip over the draw panel's caption
  // (kStripOverCaption), or in another panel's free room. The strip is opaque, in the player's theme.
  const char* userStripPanel = "Draw";
  Engine::UI::Place userStrip = Engine::UI::At(Engine::UI::Anchor::Bottom, 0, 48, 330, 40);
};

// The user strip over the draw panel's caption ("DRAW"), which it covers; the training panel, when it shows, lies
// over it.
inline const Engine::UI::Place kStripOverCaption = Engine::UI::At(Engine::UI::Anchor::Top, 0, -3, 330, 40);

// Which keno in-game frame the table carries: the standard one, the phone form, the form of the device the app
// runs on (the phone form on a handheld), or none (the keno engine's own tests play without one).
enum class FrameForm { ForDevice, Standard, Phone, None };

struct KenoTableDesign {
  Common::Core::Game game = Common::Core::Game::KenoClassic;  // names the stored credits and board
  KenoPaytable::Key paytableKey = KenoPaytable::Key::Classic;
  const char* title = "";     // rich text, in the top bar and the help panel
  const char* helpText = "";  // the rules page of the help panel
  int maxBet = 5;
  KenoTablePlaces places;
  KenoTableKinds kinds;
  // The variant's prompt texts over the classic ones.
  std::function<void(Classic::KenoBetNag&)> prompt;
  // The variant's pay column content in place of the classic catch rows (the panel and its component are made).
  std::function<void(Engine::GameObject& panel, Classic::KenoPaytableBoard& column)> payColumnLayout;
  // The variant's cards in the board panel in place of the single 80-number card (the panel, its board component
  // and the prompt are made); several-card and multi-board games lay out their cards here.
  std::function<void(Engine::GameObject& panel, KenoBoard& board)> boardLayout;
  // The variant's content in the draw panel in place of its caption, the ball machine and the twenty ball slots
  // (the panel, its draw animation and the game-over label are made); a game whose draw shows on its cards and
  // boards alone puts its own controls there.
  std::function<void(Engine::GameObject& panel, KenoDrawAnimation& animation)> drawLayout;
  // The keno in-game frame: header buttons, user strip, notice and, in the standard form, the training panel.
  FrameForm frame = FrameForm::ForDevice;
  // The variant's own pieces, once the whole table (and its frame) stands.
  std::function<void(const KenoTableParts&)> finish;
};

}  // namespace Keno::Table
