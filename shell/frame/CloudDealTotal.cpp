/*
 * Turns a pending count into increments kept for the whole run: after 5, a call with 8 sends 3,
 * another 8 sends nothing, and a later 2 starts over and sends 2.
 */
#include "shell/frame/CloudDealTotal.h"

#include "backend/FirebaseDatabase.h"
#include "engine/core/Statics.h"

namespace Common::Mother::Universal::Game {

namespace {
struct ClassWide {
  int dealsGiven = 0;
};
ClassWide classWide;
const bool registered = Engine::Statics::Register([] { classWide = {}; });
}  // namespace

void CloudDealTotal::Add(int dealsBefore) {
  if (dealsBefore < classWide.dealsGiven) classWide.dealsGiven = 0;
  const int fresh = dealsBefore - classWide.dealsGiven;
  classWide.dealsGiven = dealsBefore;
  if (fresh > 0) Common::Firebase::FirebaseDatabase::SetDeals(fresh);
}

}  // namespace Common::Mother::Universal::Game
