#pragma once
// StoplightUse: the two questions every trainer screen asks before it judges a hold.
// - UsesStoplight: the server's stored advice setting for the running game when it has one (key
//   "stoplightstatus_<id>", through the backend), else the play screen's useStoplight flag; false without either.
// - PaytableHasStoplight: a strategy table exists for the paytable's family and, when it pays a bonus family,
//   for that one too; false without a paytable.
namespace Poker {
class Paytable;
}

namespace Common::Stoplight {

bool UsesStoplight();
bool PaytableHasStoplight(const Poker::Paytable* paytable);

}  // namespace Common::Stoplight
