/*
 * Gathers the facts of one poker hand in a single static record and prints them as labelled text.
 * The order of calls matters: OnDeal wipes the record, then OnDealt, OnDrawn and OnRollupComplete
 * each fill their own part without clearing the rest. GetData can be called at any stage and
 * prints the default values for the parts not yet filled.
 */
#include "tools/dev/UserGameData.h"

#include <optional>

#include "backend/APIInterface.h"
#include "engine/core/Statics.h"
#include "engine/core/Str.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/startup/App.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/paytables/Paytable.h"

namespace Common {

namespace {

struct Record {
  // Optional because its presence is what DataValid tests. Only OnDealt sets it, and even an empty
  // list of cards then counts as dealt.
  std::optional<std::vector<int>> _dealtCards;
  std::vector<int> _drawnCards;
  std::vector<bool> _heldOrder;
  int _startCredits = 0;
  int _endCredits = 0;
  int _totalBet = 0;
  int _win = 0;
  int _qvid = 0;
  int _gameId = 0;
  std::string _game;
  std::string _paytableFamily;
  bool _trackingMode = false;
};

// Kept inside a function so that it is built at first use, whatever the order in which static
// objects are initialised.
Record& R() {
  static Record record;
  return record;
}

const bool registered = Engine::Statics::Register([] { R() = Record{}; });

// Keeps the order of the cards, so the code at a position belongs to the card at that position.
std::vector<int> EvalCodes(const std::vector<Poker::Card>& cards) {
  std::vector<int> codes;
  codes.reserve(cards.size());
  for (const Poker::Card& card : cards) codes.push_back(card.ToEval());
  return codes;
}

// The comma goes in front of each value but the first: held flags true, false, true give
// "True,False,True", and an empty list gives empty text.
template <class T, class Write>
std::string Joined(const std::vector<T>& values, Write write) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ",";
    text += write(values[i]);
  }
  return text;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

std::string AppTypeName() {
  switch (Common::Core::App::CurrentAppType) {
    case Common::Core::App::AppType::Quendral: return "Quendral";
    case Common::Core::App::AppType::Varnello: return "Varnello";
    case Common::Core::App::AppType::OrvixSales: return "OrvixSales";
    case Common::Core::App::AppType::None: return "None";
  }
  // Reached only if the value matches none of the cases above, as each of them returns.
  return "None";
}

}  // namespace

void UserGameData::Clear() { R() = Record{}; }

void UserGameData::OnDeal(int startCredits) {
  // Must come before the credits are stored, or it would erase them. It also drops the last hand's
  // cards, so DataValid is false until OnDealt.
  Clear();
  R()._startCredits = startCredits;
}

void UserGameData::OnDealt(const std::vector<Poker::Card>& cards, int totalBet, Common::Core::Game game,
                           const Poker::Paytable* paytable, bool isTrackingMode) {
  // Nothing is cleared here: without an OnDeal before it, the drawn cards and win of the former
  // hand would stay beside the new deal.
  Record& r = R();
  r._dealtCards = EvalCodes(cards);
  r._totalBet = totalBet;
  r._gameId = Common::Core::GameData::GetGameId(game);
  r._game = Common::Core::GameData::GetFormattedGameName(game);
  // A null paytable is accepted and leaves the family blank.
  r._paytableFamily = paytable != nullptr ? Poker::ToString(paytable->family) : std::string();
  r._trackingMode = isTrackingMode;
  r._qvid = Common::Core::API::APIInterface::GetUser().qvid;
}

void UserGameData::OnDrawn(const std::vector<Poker::Card>& cards, const std::vector<bool>& held) {
  R()._drawnCards = EvalCodes(cards);
  R()._heldOrder = held;
}

void UserGameData::OnRollupComplete(int win, int endCredits) {
  R()._win = win;
  R()._endCredits = endCredits;
}

bool UserGameData::DataValid() { return R()._dealtCards.has_value(); }

std::string UserGameData::GetData() {
  const Record& r = R();
  const auto number = [](int value) { return std::to_string(value); };
  // Stands in when no deal is recorded, so the text keeps its dealt line, only without cards.
  const std::vector<int> noCards;
  return Engine::Str("App: ", AppTypeName(), " \n",                                   //
                     "QVID: ", r._qvid, " \n",                                         //
                     "Game: ", r._game, " \n",                                         //
                     "Game ID: ", r._gameId, " \n",                                    //
                     "Paytable Family: ", r._paytableFamily, " \n",                    //
                     "Tracking Mode: ", TrueFalse(r._trackingMode), " \n",             //
                     "Start Credits: ", r._startCredits, " \n",                        //
                     "End Credits: ", r._endCredits, " \n",                            //
                     "Total Bet: ", r._totalBet, " \n",                                //
                     "Win: ", r._win, " \n",                                           //
                     "Dealt Cards: ", Joined(r._dealtCards.value_or(noCards), number), " \n",  //
                     "Held Cards: ", Joined(r._heldOrder, [](bool h) { return std::string(TrueFalse(h)); }), " \n",
                     "Drawn Cards: ", Joined(r._drawnCards, number));
}

}  // namespace Common
