// The two message vocabularies: members, values and gaps, argument kinds, names, and the typed front ends that
// check argument types at compile time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/testing/Harness.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/TypeName.h"

namespace Records {
// Stands for a record of a later area, bound to its message kind the way that area binds its own.
struct WinningsInfo {
  // The order of the two fields matters: the roll-up broadcast below fills the record as {250,
  // 1.5f}, amount first and duration second.
  int amount = 0;
  float duration = 0;
};
}  // namespace Records

namespace Common::Core {
// This binding has to stand before the assertions below use it. C++ allows no explicit
// specialization of a template once the same arguments have been instantiated implicitly.
template <>
struct MessageArgumentType<MessageArgument::WinningsInfo> {
  using type = Records::WinningsInfo;
};
}  // namespace Common::Core

using namespace Common::Core;
using ::testing::ElementsAre;

namespace {

using M = MessengerMessageType;
using P = PublicMessengerMessageType;

// The argument types as the typed front ends see them.
static_assert(std::is_same_v<MessengerMessage<M::UpdateBetNumbers>::Argument, bool>);
// These assertions are checked while compiling, so a member whose argument kind is changed stops
// the build here instead of failing when the tests run.
static_assert(std::is_same_v<MessengerMessage<M::SetCash>::Argument, int>);
static_assert(std::is_same_v<MessengerMessage<M::Deal>::Argument, float>);
static_assert(std::is_same_v<MessengerMessage<M::NewTotalDisplayBet>::Argument, std::string>);
static_assert(std::is_same_v<MessengerMessage<M::UpdatePayTable>::Argument, std::vector<int>>);
static_assert(std::is_same_v<MessengerMessage<M::RollUpWinnings>::Argument, Records::WinningsInfo>);
static_assert(std::is_same_v<PublicMessengerMessage<P::VolumeChanged>::Argument, float>);
static_assert(std::is_same_v<PublicMessengerMessage<P::SollarinHideAds>::Argument, int>);
static_assert(std::is_same_v<PublicMessengerMessage<P::TrainingModeSet>::Argument, bool>);
// Kinds of records that no header here binds stay unbound, so a typed send of them cannot compile.
static_assert(!BoundMessageArgument<MessageArgument::Paytable>);
static_assert(!BoundMessageArgument<MessageArgument::HandResultType>);
static_assert(BoundMessageArgument<MessageArgument::WinningsInfo>);

// A typed send takes the member's own type (or a record derived from it) and converts nothing.
template <MessengerMessageType Message, class Value>
concept Sendable = requires(Value value) { MessengerMessage<Message>::Broadcast(value); };
static_assert(Sendable<M::Deal, float>);
// In an ordinary call int would turn into float, bool into int and a literal into std::string
// without a word. The three refusals show that the typed send blocks such conversions.
static_assert(!Sendable<M::Deal, int>);
static_assert(!Sendable<M::SetCash, bool>);
static_assert(!Sendable<M::NewTotalDisplayBet, const char*>);

// A listener takes exactly its bus type, on the generic calls too.
struct Listener {
  // The bodies are empty because nothing calls them. The assertions below need just the
  // signatures, to ask whether a callback can be built from each.
  void OnInt(int) {}
  void OnConstInt(const int&) const {}
  void OnBool(bool) {}
  void OnMutable(int&) {}
};
// By value and by const reference both count as the bus type int. A bool parameter is refused
// although int converts to it, and so is int&, through which a listener could change the argument.
static_assert(std::is_constructible_v<Callback<int>, Listener*, void (Listener::*)(int)>);
static_assert(std::is_constructible_v<Callback<int>, const Listener*, void (Listener::*)(const int&) const>);
static_assert(!std::is_constructible_v<Callback<int>, Listener*, void (Listener::*)(bool)>);
static_assert(!std::is_constructible_v<Callback<int>, Listener*, void (Listener::*)(int&)>);
// A float would widen to double without loss, yet the lambda is refused: the match is on the exact
// type, not on whether the value would survive.
static_assert(!std::is_constructible_v<PublicCallback<float>, Listener*, decltype([](double) {})>);

// Sets a flag for each value present, then collects the unset positions in rising order. With last
// = 4 and the values 0, 1, 2 and 4 it returns {3}. Each valueAt(i) must lie in 0..last, because it
// indexes the flags without a bounds check.
std::vector<int> MissingValues(int last, auto valueAt, size_t count) {
  // One slot more than last, so that last itself has a flag.
  std::vector<int> present(static_cast<size_t>(last) + 1, 0);
  for (size_t i = 0; i < count; ++i) present[static_cast<size_t>(valueAt(i))] = 1;
  std::vector<int> missing;
  for (int v = 0; v <= last; ++v) {
    if (!present[static_cast<size_t>(v)]) missing.push_back(v);
  }
  return missing;
}

TEST(VocabularyTest, MembersValuesAndGaps) {
  // The values 0 to 110 are 111 numbers, and the single gap at 3 leaves 110. As the table has
  // exactly 110 rows and leaves out just that one value, no value can occur twice.
  EXPECT_EQ(kMessengerMessages.size(), 110u);
  EXPECT_EQ(static_cast<int>(kMessengerMessages.back().type), 110);
  EXPECT_THAT(MissingValues(
                  110, [](size_t i) { return static_cast<int>(kMessengerMessages[i].type); }, kMessengerMessages.size()),
              ElementsAre(3));
  // The same count for the public table: 0 to 146 are 147 numbers, less the gaps at 34, 90 and 91
  // makes 144.
  EXPECT_EQ(kPublicMessengerMessages.size(), 144u);
  EXPECT_EQ(static_cast<int>(kPublicMessengerMessages.back().type), 146);
  EXPECT_THAT(MissingValues(
                  146, [](size_t i) { return static_cast<int>(kPublicMessengerMessages[i].type); },
                  kPublicMessengerMessages.size()),
              ElementsAre(34, 90, 91));
}

// One expected table row. The number is held apart from the enumerator so that the enum's value is
// compared with a literal; reordering the members would otherwise go unnoticed.
template <class Key>
struct Row {
  Key type;
  int value;
  const char* name;
  MessageArgument argument;
};

template <class Key, size_t N>
void ExpectRows(const Row<Key> (&rows)[N]) {
  // The checks are EXPECT, not ASSERT, so one wrong row does not hide those after it, and the
  // trace puts the row's name into its failure message.
  for (const Row<Key>& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(static_cast<int>(row.type), row.value);
    EXPECT_EQ(NameOf(row.type), row.name);
    EXPECT_EQ(ArgumentOf(row.type), row.argument);
  }
}

TEST(VocabularyTest, NamesAndArgumentKindsOfTheRoundFlow) {
  // A sample of the members, with the first value 0 and the last value 110 at its ends.
  const Row<M> inGame[] = {
      {M::UpdateBetNumbers, 0, "UpdateBetNumbers", MessageArgument::Bool},
      {M::SetLoadingScreenScene, 8, "SetLoadingScreenScene", MessageArgument::NotInUse},
      {M::OnPaytableSet, 16, "OnPaytableSet", MessageArgument::Paytable},
      {M::UpdatePayTableInHandGuides, 20, "UpdatePayTableInHandGuides", MessageArgument::HandGuideBetInfo},
      {M::EvaluateThisHand_Deal, 28, "EvaluateThisHand_Deal", MessageArgument::EvaluationHand},
      {M::EvaluateSpecificPaycat, 29, "EvaluateSpecificPaycat", MessageArgument::SpecificEvaluationHand},
      {M::SetCash, 40, "SetCash", MessageArgument::Int},
      {M::CheckStopLightScenario, 59, "CheckStopLightScenario", MessageArgument::StopLightScenario},
      {M::DealMiniCard, 62, "DealMiniCard", MessageArgument::Card},
      {M::NewTotalDisplayBet, 82, "NewTotalDisplayBet", MessageArgument::Text},
      {M::CustomGameStateBegins, 88, "CustomGameStateBegins", MessageArgument::GameStateType},
      {M::GameMenuTabButtonClicked, 91, "GameMenuTabButtonClicked", MessageArgument::GameMenuTab},
      {M::InternetAccessible, 105, "InternetAccessible", MessageArgument::Bool},
      {M::CloseCustomPays, 110, "CloseCustomPays", MessageArgument::Float},
  };
  ExpectRows(inGame);

  // Some rows sit right behind the gaps: 35 follows the missing 34, and 92 follows 90 and 91. A
  // numbering that closed a gap would shift them.
  const Row<P> appWide[] = {
      {P::AboutThisGame, 0, "AboutThisGame", MessageArgument::Bool},
      {P::GameStateBegins, 4, "GameStateBegins", MessageArgument::GameState},
      {P::FinalEvaluationReceived, 8, "FinalEvaluationReceived", MessageArgument::HandResultType},
      {P::BroadcastGaffedCards, 19, "BroadcastGaffedCards", MessageArgument::CardArray},
      {P::PerHandBetSet, 32, "PerHandBetSet", MessageArgument::BetInfo},
      {P::BrondelEvaluationComplete, 35, "BrondelEvaluationComplete", MessageArgument::BrondelInfo},
      {P::SpinHandAnalyze, 40, "SpinHandAnalyze", MessageArgument::HandMask},
      {P::DohvenTriggerMultiplier, 54, "DohvenTriggerMultiplier", MessageArgument::HalvoryCardMultiply},
      {P::SH_PlayDrawAudio, 61, "SH_PlayDrawAudio", MessageArgument::NotInUse},
      {P::SollarinAboutGameOpen, 92, "SollarinAboutGameOpen", MessageArgument::Float},
      {P::SollarinShowAds, 99, "SollarinShowAds", MessageArgument::Int},
      {P::CropManagerStatusChanged, 145, "CropManagerStatusChanged", MessageArgument::NotInUse},
      {P::VornicWheelMultiplierWin, 146, "VornicWheelMultiplierWin", MessageArgument::Int},
  };
  ExpectRows(appWide);

  // A value that is not a member is named by its number.
  EXPECT_EQ(NameOf(static_cast<M>(3)), "3");
  // 90 is one of the gaps. NotInUse is also the kind of real members such as SH_PlayDrawAudio, so
  // this answer does not tell whether a value is a member.
  EXPECT_EQ(ArgumentOf(static_cast<P>(90)), MessageArgument::NotInUse);
}

TEST(VocabularyTest, TypedAndGenericCallsShareOneTable) {
  Engine::Testing::Harness engine;
  std::vector<int> credits;
  // Its address serves as the listeners' owner; the value is never read.
  int owner = 0;
  using SetCash = MessengerMessage<M::SetCash>;
  SetCash::AddListener({&owner, [&](int amount) { credits.push_back(amount); }});
  SetCash::Broadcast(40);
  // The single listener was added through the typed front end, yet it hears 40 from the typed send
  // and 41 from the generic one. Separate tables would lose the 41.
  Messenger<int>::Broadcast(M::SetCash, 41);
  EXPECT_THAT(credits, ElementsAre(40, 41));
  // A generic sender of the wrong type still meets the run-time check.
  EXPECT_THROW(Messenger<bool>::Broadcast(M::SetCash, true), MessengerInternal::BroadcastException);

  std::vector<int> amounts;
  using RollUp = MessengerMessage<M::RollUpWinnings>;
  RollUp::AddListener({&owner, [&](const Records::WinningsInfo& info) { amounts.push_back(info.amount); }});
  RollUp::Broadcast({250, 1.5f});
  EXPECT_THAT(amounts, ElementsAre(250));

  // A member that nothing hears is dropped.
  EXPECT_NO_THROW(PublicMessengerMessage<P::TrackingModeSet>::Broadcast(true));
}

TEST(TypeNameTest, NamesReadLikeTheSource) {
  EXPECT_EQ(TypeName<int>(), "int");
  // The short spelling is expected, not the underlying std::basic_string with its template
  // arguments.
  EXPECT_EQ(TypeName<std::string>(), "std::string");
  EXPECT_EQ(TypeName<std::vector<int>>(), "std::vector<int>");
  EXPECT_EQ(TypeName<Records::WinningsInfo*>(), "Records::WinningsInfo*");
  // The two signatures introduce the type differently, with "[T = " and "[with T = ". The second
  // also has a bracket inside the type and another entry after the semicolon, so cutting at the
  // first closing bracket would give "int [3".
  EXPECT_EQ(TypeNameFromSignature("std::string TypeName() [T = std::vector<int>]"), "std::vector<int>");
  EXPECT_EQ(TypeNameFromSignature("std::string TypeName() [with T = int [3]; x = y]"), "int [3]");
}

}  // namespace
