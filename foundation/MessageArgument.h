#pragma once
// The argument kinds of the two bus vocabularies, and the C++ type each kind stands for.
//
// Every message carries exactly one argument type; the vocabularies (MessengerMessageType.h,
// PublicMessengerMessageType.h) name each message's kind, and MessengerMessage<M> / PublicMessengerMessage<M>
// turn that into a compile-time check of every typed send and listen.
//
// The kinds of plain values are bound here. A record or enumeration that belongs to another area (a card, the
// paytable, an evaluation request, the round's game state) is bound next to its own definition, so that this
// folder never includes the areas built on it:
//
//   namespace Common::Core {
//   template <> struct MessageArgumentType<MessageArgument::HandResultType> { using type = ::HandResultType; };
//   }
//
// A typed send of a message whose kind is not bound in the translation unit does not compile; the generic
// Messenger<T> calls still work and are checked when they run.
#include <string>
#include <string_view>
#include <vector>

namespace Common::Core {

enum class MessageArgument {
  NotInUse,  // neither sent nor heard: the member keeps its value but carries nothing
  Bool,
  Int,
  Float,
  Text,
  IntArray,
  CardArray,
  Card,
  Paytable,
  GameState,
  GameStateType,
  HandResultType,
  HandResultInfo,
  HandGuideBetInfo,
  HandMask,
  EvaluationHand,
  SpecificEvaluationHand,
  DealCardRequest,
  WinningsInfo,
  BetInfo,
  StopLightScenario,
  ReturnToGameInfo,
  GameMenuButton,
  GameMenuTab,
  BrondelInfo,
  HalvoryCardMultiply,
};

// Undefined on purpose for the kinds bound elsewhere (see above).
template <MessageArgument Kind>
struct MessageArgumentType;

template <> struct MessageArgumentType<MessageArgument::Bool> { using type = bool; };
template <> struct MessageArgumentType<MessageArgument::Int> { using type = int; };
template <> struct MessageArgumentType<MessageArgument::Float> { using type = float; };
template <> struct MessageArgumentType<MessageArgument::Text> { using type = std::string; };
template <> struct MessageArgumentType<MessageArgument::IntArray> { using type = std::vector<int>; };

// Whether the C++ type of a kind is visible here.
template <MessageArgument Kind>
concept BoundMessageArgument = requires { typename MessageArgumentType<Kind>::type; };

}  // namespace Common::Core
