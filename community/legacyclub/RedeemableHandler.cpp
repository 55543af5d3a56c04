/*
 * Writes one product into its row's texts and keeps a copy in data, which the redeem page's button
 * listener reads when the button is pressed.
 */
#include "community/legacyclub/RedeemableHandler.h"

#include "community/legacyclub/PageText.h"
#include "engine/io/Invariant.h"

namespace Common::Mother::Gamification {

void RedeemableHandler::Start() {
  for (const auto& text : {nameText, costText})
    if (Engine::Text* t = text.Get()) t->fontSize = 14;
}

void RedeemableHandler::SetData(const RedeemHandlerData& handlerData) {
  data = handlerData;
  PageText::Set(nameText, data.name);
  PageText::Set(costText, Engine::Invariant::Format("{0} points", data.cost));
}

}  // namespace Common::Mother::Gamification
