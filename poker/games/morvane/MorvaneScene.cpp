// The hundred-hand game: Jacks or Better on a hundred hands, five coins and one bonus coin per hand.
#include "engine/io/Addressables.h"
#include "poker/games/draw/DrawPokerTable.h"
#include "poker/games/morvane/MorvaneScenes.h"
#include "poker/games/morvane/MorvaneTable.h"

namespace Games::Poker::Morvane {

void BuildMorvaneRoot(Engine::Scene& scene) {
  // A hundredth of a second per card with turbo off: a hundred hands draw one card after another.
  ::Poker::Draw::DrawTableDesign design =
      ManyHandDesign({.hands = 100, .columns = 10, .bonusBetPerHand = 1, .banners = false, .nonTurboSpeed = 0.01f});
  design.game = Common::Core::Game::MorvaneDraw;
  design.title = "MORVANE 100 PLAY";
  design.paytables = {::Poker::GameFamily::F0SF0, ::Poker::GameFamily::F0SF1, ::Poker::GameFamily::F0SF3};
  design.maximumBetPerHand = 5;
  design.felt = Engine::Color::FromBytes(190, 215, 255);
  design.speedSeconds[0] = 0.02f;
  design.speedSeconds[1] = 0.01f;
  design.speedSeconds[2] = 0.005f;
  design.finish = [](const ::Poker::Draw::DrawTableParts& parts) {
    WinListLook look;
    look.x = -122.5f;  // the two columns flank hand 0
    look.y = -30;
    BuildWinList(parts.canvas, look);
    PlacePrompts(parts, 565);
  };
  ::Poker::Draw::BuildDrawPokerTable(scene, design);
}

void RegisterScenes() { Engine::Addressables::RegisterScene(kMorvaneRoot, BuildMorvaneRoot); }

}  // namespace Games::Poker::Morvane
