/*
 * Gathers the poker families into three central lists. The first function calls each listed
 * family's own scene registration; the second hands GameVariants a chooser and a root builder for
 * each set of variants; the third exposes a table of games with the function that computes their
 * figures. The lists are independent, so a family can be in one and not in another: Fendrix
 * registers scenes but has no chooser line, and Vornic has no chooser line yet has a figures row.
 * The functions here keep no state beyond the constant table.
 */
#include "poker/games/PokerGames.h"

#include "poker/games/ardemon/ArdemonScenes.h"
#include "poker/games/astravel/AstravelScenes.h"
#include "poker/games/blackjack/BlackJackScenes.h"
#include "poker/games/brondel/BrondelScenes.h"
#include "poker/games/brondel100/Brondel100Scenes.h"
#include "poker/games/brunkeel/BrunkeelScenes.h"
#include "poker/games/corlissa/CorlissaScenes.h"
#include "poker/games/crandish/CrandishScenes.h"
#include "poker/games/delvoni/DelvoniScenes.h"
#include "poker/games/delvonihigh/DelvoniHighScenes.h"
#include "poker/games/dohven/DohvenScenes.h"
#include "poker/games/draw/DrawPokerScenes.h"
#include "poker/games/erivast/ErivastScenes.h"
#include "poker/games/fendrix/FendrixScenes.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeScenes.h"
#include "poker/games/fennoch/FennochScenes.h"
#include "poker/games/gastrel/GastrelScenes.h"
#include "poker/games/gastrel/SuperGastrelScenes.h"
#include "poker/games/glendorkeno/GlendorKenoScenes.h"
#include "poker/games/grevasse/GrevasseScenes.h"
#include "poker/games/halvory/HalvoryScenes.h"
#include "poker/games/halvory100/Halvory100Scenes.h"
#include "poker/games/halvoryprennick/HalvoryPrennickScenes.h"
#include "poker/games/halvorywheel/HalvoryWheelScenes.h"
#include "poker/games/heliorn/HeliornScenes.h"
#include "poker/games/hobrenn/HobrennScenes.h"
#include "poker/games/jundrel/JundrelScenes.h"
#include "poker/games/kordessa/KordessaScenes.h"
#include "poker/games/lutteram/LutteramScenes.h"
#include "poker/games/luvenor/LuvenorScenes.h"
#include "poker/games/melquade/MelquadeScenes.h"
#include "poker/games/morkesh/MorkeshScenes.h"
#include "poker/games/morvane/MorvaneScenes.h"
#include "poker/games/morvanewheel/MorvaneWheelScenes.h"
#include "poker/games/nesbro/NesbroScenes.h"
#include "poker/games/noxabel/NoxabelScenes.h"
#include "poker/games/ombrisk/OmbriskScenes.h"
#include "poker/games/ossiric/OssiricScenes.h"
#include "poker/games/ostrel/OstrelScenes.h"
#include "poker/games/pellisar/PellisarScenes.h"
#include "poker/games/pimsell/PimsellScenes.h"
#include "poker/games/pollandy/PollandyReturns.h"
#include "poker/games/pollandy/PollandyScenes.h"
#include "poker/games/quibben/QuibbenScenes.h"
#include "poker/games/quoravel/QuoravelScenes.h"
#include "poker/games/ruddeval/RuddevalScenes.h"
#include "poker/games/skarnet/SkarnetScenes.h"
#include "poker/games/sulvane/SulvaneScenes.h"
#include "poker/games/superglendor/SuperGlendorScenes.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotsScenes.h"
#include "poker/games/tavernix/TavernixScenes.h"
#include "poker/games/tazzeri/TazzeriScenes.h"
#include "poker/games/tessaly/TessalyScenes.h"
#include "poker/games/tirwell/TirwellScenes.h"
#include "poker/games/tramedo/TramedoScenes.h"
#include "poker/games/viltaro/ViltaroScenes.h"
#include "poker/games/vornic/VornicScenes.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakScenes.h"
#include "poker/games/vornicgold/VornicGoldScenes.h"
#include "poker/games/vornicwheel/VornicWheelReturns.h"
#include "poker/games/vornicwheel/VornicWheelScenes.h"
#include "poker/games/vornicyorrel/VornicYorrelReturns.h"
#include "poker/games/vornicyorrel/VornicYorrelScenes.h"
#include "poker/games/wendrak/WendrakScenes.h"
#include "poker/games/yorrel/YorrelScenes.h"
#include "poker/games/yorreldeluxe/YorrelDeluxeScenes.h"
#include "poker/games/zindrel/ZindrelScenes.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Games {

// One line a family, in the order the families were built.
void RegisterAllScenes() {
  ::Poker::Draw::RegisterScenes();
  ::Games::Poker::Halvory::RegisterScenes();
  ::Games::Poker::Morvane::RegisterScenes();
  ::Games::Poker::Tessaly::RegisterScenes();
  ::Poker::Ostrel::RegisterScenes();
  ::Poker::Fendrix::RegisterScenes();
  ::Poker::Sulvane::RegisterScenes();
  ::Poker::Pollandy::RegisterScenes();
  ::Poker::Viltaro::RegisterScenes();
  ::Poker::Vornic::RegisterScenes();
  ::Poker::VornicBonusStreak::RegisterScenes();
  ::Poker::VornicGold::RegisterScenes();
  ::Poker::FendrixDeluxe::RegisterScenes();
  ::Poker::Quoravel::RegisterScenes();
  ::Poker::Skarnet::RegisterScenes();
  ::Poker::Jundrel::RegisterScenes();
  ::Poker::Pellisar::RegisterScenes();
  ::Games::Poker::Dohven::RegisterScenes();
  ::Games::Poker::MorvaneHalvory::RegisterScenes();
  ::Poker::Tavernix::RegisterScenes();
  ::Poker::VornicWheel::RegisterScenes();
  ::Poker::Melquade::RegisterScenes();
  ::Poker::Tazzeri::RegisterScenes();
  ::Poker::Kordessa::RegisterScenes();
  ::Poker::Wendrak::RegisterScenes();
  ::Poker::Corlissa::RegisterScenes();
  ::Poker::Morkesh::RegisterScenes();
  ::Poker::Pimsell::RegisterScenes();
  ::Poker::Luvenor::RegisterScenes();
  ::Poker::Gastrel::RegisterScenes();
  ::Poker::Fennoch::RegisterScenes();
  ::Poker::Grevasse::RegisterScenes();
  ::Poker::Lutteram::RegisterScenes();
  ::Poker::Yorrel::RegisterScenes();
  ::Poker::YorrelDeluxe::RegisterScenes();
  ::Poker::VornicYorrel::RegisterScenes();
  ::Poker::Nesbro::RegisterScenes();
  ::Poker::Brunkeel::RegisterScenes();
  ::Poker::Crandish::RegisterScenes();
  ::Poker::Ombrisk::RegisterScenes();
  ::Poker::Tramedo::RegisterScenes();
  ::Poker::Heliorn::RegisterScenes();
  ::Poker::Erivast::RegisterScenes();
  ::Poker::Noxabel::RegisterScenes();
  ::Poker::Ruddeval::RegisterScenes();
  ::Poker::Brondel::RegisterScenes();
  ::Poker::Zindrel::RegisterScenes();
  ::Games::Poker::_MorvaneBrondel::RegisterScenes();
  ::Poker::Ardemon::RegisterScenes();
  ::Poker::Hobrenn::RegisterScenes();
  ::Poker::Ossiric::RegisterScenes();
  ::Poker::Delvoni::RegisterScenes();
  ::Poker::Tirwell::RegisterScenes();
  ::Poker::HalvoryWheel::RegisterScenes();
  ::Poker::HalvoryPrennick::RegisterScenes();
  ::Poker::SuperGlendor::RegisterScenes();
  ::Poker::BlackJack::RegisterScenes();
  ::Poker::SuperGlendorJackpots::RegisterScenes();
  ::Games::Poker::MorvaneWheel::RegisterScenes();
  ::Poker::GlendorKeno::RegisterScenes();
  ::Poker::Astravel::RegisterScenes();
  ::Poker::Quibben::RegisterScenes();
  ::Poker::DelvoniHigh::RegisterScenes();
}

// Each call evaluates the chooser at once but passes the builder as a function, without calling it
// here. The two arguments belong together: the chooser says which variants exist and the builder
// makes their scene, and nothing in this function checks that they come from the same game. The
// order differs from RegisterAllScenes, where Brunkeel follows Nesbro, while here it follows
// Ostrel.
void RegisterAllVariantScenes() {
  using Common::Core::UI::GameVariants;
  // The Draw family needs three calls, since Glendor, Quistel and Dravik each have a chooser and a
  // builder of their own. Its single line in RegisterAllScenes therefore does not stand for a
  // single line here; a further chooser in a family needs its own pair.
  GameVariants::RegisterScenes(::Poker::Draw::GlendorChooser(), ::Poker::Draw::BuildGlendorRoot);
  GameVariants::RegisterScenes(::Poker::Draw::QuistelChooser(), ::Poker::Draw::BuildQuistelRoot);
  GameVariants::RegisterScenes(::Poker::Draw::DravikChooser(), ::Poker::Draw::BuildDravikRoot);
  // The leading colons are needed for the families under ::Games::Poker. Inside Poker::Games, a
  // plain Games:: would find the enclosing Poker::Games namespace first, and the lookup of
  // Poker::Halvory would then go on in the wrong place. The families under ::Poker are written the
  // same way, so each name is resolved from the global namespace.
  GameVariants::RegisterScenes(::Games::Poker::Halvory::HalvoryChooser(), ::Games::Poker::Halvory::BuildHalvoryRoot);
  GameVariants::RegisterScenes(::Games::Poker::Morvane::MorvaneChooser(), ::Games::Poker::Morvane::BuildMorvaneRoot);
  GameVariants::RegisterScenes(::Games::Poker::Tessaly::TessalyChooser(), ::Games::Poker::Tessaly::BuildTessalyRoot);
  // A second chooser from the Tessaly namespace. It must keep BuildHalvory25Root and not the
  // BuildTessalyRoot of the line before, although both builders are in the same namespace.
  GameVariants::RegisterScenes(::Games::Poker::Tessaly::Halvory25Chooser(), ::Games::Poker::Tessaly::BuildHalvory25Root);
  GameVariants::RegisterScenes(::Poker::Ostrel::OstrelChooser(), ::Poker::Ostrel::BuildOstrelRoot);
  GameVariants::RegisterScenes(::Poker::Brunkeel::BrunkeelChooser(), ::Poker::Brunkeel::BuildBrunkeelRoot);
  // FendrixDeluxe is a family apart from Fendrix, with its own namespace; plain Fendrix has no
  // chooser in this list.
  GameVariants::RegisterScenes(::Poker::FendrixDeluxe::FendrixDeluxeChooser(), ::Poker::FendrixDeluxe::BuildFendrixDeluxeRoot);
  GameVariants::RegisterScenes(::Poker::Pellisar::PellisarChooser(), ::Poker::Pellisar::BuildPellisarRoot);
  GameVariants::RegisterScenes(::Poker::Fennoch::FennochChooser(), ::Poker::Fennoch::BuildFennochRoot);
  GameVariants::RegisterScenes(::Poker::Hobrenn::HobrennChooser(), ::Poker::Hobrenn::BuildHobrennRoot);
  GameVariants::RegisterScenes(::Poker::Ardemon::ArdemonChooser(), ::Poker::Ardemon::BuildArdemonRoot);
  // MorvaneWheel has its own chooser and builder and shares neither with Morvane above, so a
  // change to one pair does not carry over to the other.
  GameVariants::RegisterScenes(::Games::Poker::MorvaneWheel::MorvaneWheelChooser(),
                               ::Games::Poker::MorvaneWheel::BuildMorvaneWheelRoot);
  GameVariants::RegisterScenes(::Poker::Heliorn::HeliornChooser(), ::Poker::Heliorn::BuildHeliornRoot);
  // The namespace is MorvaneHalvory although the chooser and builder are named Halvory100. A
  // search for the Halvory namespace finds only the earlier pair, which is a different chooser
  // with a different builder.
  GameVariants::RegisterScenes(::Games::Poker::MorvaneHalvory::Halvory100Chooser(),
                               ::Games::Poker::MorvaneHalvory::BuildHalvory100Root);
  GameVariants::RegisterScenes(::Poker::Tavernix::TavernixChooser(), ::Poker::Tavernix::BuildTavernixRoot);
  GameVariants::RegisterScenes(::Poker::Gastrel::GastrelChooser(), ::Poker::Gastrel::BuildGastrelRoot);
  // SuperGastrel is a namespace beside Gastrel, not inside it, though both headers come from the
  // gastrel directory. Each of the two has a chooser and a builder, so the pair above does not
  // cover this one.
  GameVariants::RegisterScenes(::Poker::SuperGastrel::SuperGastrelChooser(), ::Poker::SuperGastrel::BuildSuperGastrelRoot);
  GameVariants::RegisterScenes(::Poker::Lutteram::LutteramChooser(), ::Poker::Lutteram::BuildLutteramRoot);
  GameVariants::RegisterScenes(::Poker::Tramedo::TramedoChooser(), ::Poker::Tramedo::BuildTramedoRoot);
  // HalvoryWheel and the HalvoryPrennick pair after it are separate from Halvory and from
  // Halvory100; each brings its own builder. Both also have a row in ExactFigureGames.
  GameVariants::RegisterScenes(::Poker::HalvoryWheel::HalvoryWheelChooser(), ::Poker::HalvoryWheel::BuildHalvoryWheelRoot);
  GameVariants::RegisterScenes(::Poker::HalvoryPrennick::HalvoryPrennickChooser(),
                               ::Poker::HalvoryPrennick::BuildHalvoryPrennickRoot);
  // SuperGlendor and SuperGlendorJackpots are registered apart in all three lists: two scene
  // lines, two chooser pairs and two figures rows. A change to what one chooser offers may also
  // concern the figures function of that same game, since its figures are meant to cover every
  // paytable its scenes offer.
  GameVariants::RegisterScenes(::Poker::SuperGlendor::SuperGlendorChooser(), ::Poker::SuperGlendor::BuildSuperGlendorRoot);
  GameVariants::RegisterScenes(::Poker::SuperGlendorJackpots::SuperGlendorJackpotsChooser(),
                               ::Poker::SuperGlendorJackpots::BuildSuperGlendorJackpotsRoot);
}

// One line a game: the game and the function that computes its figures.
std::span<const ExactFigureGame> ExactFigureGames() {
  using G = Common::Core::Game;
  // The rows hold function pointers, so listing the games computes nothing; the long runs noted
  // below begin only when a caller invokes figures. Static storage is required because the
  // returned span refers to this array without owning it, and a plain local array would leave the
  // span dangling. The rows stand in alphabetical order by game, which makes a missing or doubled
  // game easy to spot; nothing here rejects a duplicate.
  static const ExactFigureGame kGames[] = {
      {G::Astravel, ::Poker::Astravel::ExactFigures},
      {G::BlackJack, ::Poker::BlackJack::ExactFigures},
      {G::Crandish, ::Poker::Crandish::ExactFigures},
      {G::Fennoch, ::Poker::Fennoch::ExactFigures},
      {G::HalvoryPrennick, ::Poker::HalvoryPrennick::ExactFigures},
      {G::HalvoryWheel, ::Poker::HalvoryWheel::ExactFigures},
      // Every hold of every dealt hand on ten hands of each paytable the chooser offers: twenty seconds.
      {G::Hobrenn, ::Poker::Hobrenn::ExactFigures},
      {G::Morkesh, ::Poker::Morkesh::ExactFigures},
      {G::Pellisar, ::Poker::Pellisar::ExactFigures},
      {G::Pimsell, ::Poker::Pimsell::ExactFigures},
      // Twenty million six-card hands classified by the evaluator, on every core: ten seconds.
      {G::Pollandy, ::Poker::Pollandy::ExactFigures},
      {G::Quibben, ::Poker::Quibben::ExactFigures},
      {G::SuperGlendor, ::Poker::SuperGlendor::ExactFigures},
      {G::SuperGlendorJackpots, ::Poker::SuperGlendorJackpots::ExactFigures},
      // Each paytable's holds found anew at each hand count (81 rows): half a minute, the bonus streak's under a
      // minute.
      {G::Vornic, ::Poker::Vornic::ExactFigures},
      {G::VornicBonusStreak, ::Poker::VornicBonusStreak::ExactFigures},
      {G::VornicWheel, ::Poker::VornicWheel::ExactFigures},
      {G::VornicYorrel, ::Poker::VornicYorrel::ExactFigures},
      {G::Zindrel, ::Poker::Zindrel::ExactFigures},
  };
  // The array converts to a span whose length comes from the number of rows, so a new row is seen
  // by every caller with no count to update. The span stays valid for later calls, and its
  // elements are const.
  return kGames;
}

}  // namespace Poker::Games
