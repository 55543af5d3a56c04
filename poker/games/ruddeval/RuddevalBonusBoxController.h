#pragma once
// RuddevalBonusBoxController: the bonus box's two looks, plain and lit; the feature's animation lights it while
// the bonus bet is on and through an award.
#include "foundation/ui/BonusBoxController.h"

namespace Poker::Ruddeval {

class RuddevalBonusBoxController : public Common::Core::UI::BonusBoxController {};

}  // namespace Poker::Ruddeval
