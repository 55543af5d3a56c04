/*
 * Has the pay tables created when this component awakes.
 */
#include "poker/core/PaytableInit.h"

#include "poker/core/PaytableValues.h"

namespace Poker {

void PaytableInit::Awake() { PaytableValues::CreatePaytables(); }

}  // namespace Poker
