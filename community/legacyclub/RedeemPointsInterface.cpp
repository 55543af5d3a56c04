/*
 * Each club record refills the page in steps: rows are bound to product ids, the list is parsed
 * into products, and each product found in the id-to-row map fills its row. The map outlives a
 * single record, so a product stays in the row it first got. Button listeners are attached once,
 * after the first fill, and a press only raises a static event with the product's id, name and
 * cost.
 */
#include "community/legacyclub/RedeemPointsInterface.h"

#include "community/legacyclub/PageText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/io/Invariant.h"

namespace Common::Mother::Gamification {

std::optional<RedeemHandlerData> RedeemPointsInterface::NextRedeemable;
Engine::Event<int, const std::string&, int> RedeemPointsInterface::OnRequestProductRedeem;

namespace {
const bool registered = Engine::Statics::Register([] {
  RedeemPointsInterface::NextRedeemable.reset();
  RedeemPointsInterface::OnRequestProductRedeem.Clear();
});
}  // namespace

void RedeemPointsInterface::OnEnable() {
  for (const auto& info : redeemInfoBtns)
    if (Engine::Button* button = info.Get())
      button->onClick.AddListener([this] { SetInfo(kRedeemInfo, 512, 64, true); });
}

void RedeemPointsInterface::OnDisable() {
  // Takes off what OnEnable added, so enabling the page again does not stack a second listener on
  // a button.
  for (const auto& info : redeemInfoBtns)
    if (Engine::Button* button = info.Get()) button->onClick.RemoveAllListeners();
}

void RedeemPointsInterface::SetData(const ClubRecords::ClubData& data) {
  const std::vector<ClubRecords::RedeemItem> items = data.GetRedeemData().items;
  // An empty list changes nothing: the rows and NextRedeemable keep what the last record gave
  // them.
  if (redeemableHandlers.empty() || items.empty()) return;

  // A product whose id or cost is not a number is left out: the list is the server's.
  std::vector<HandlerData> products;
  for (size_t i = 0; i < redeemableHandlers.size(); ++i) {
    RedeemableHandler* row = redeemableHandlers[i].Get();
    if (!row) continue;
    if (i >= items.size()) {
      row->gameObject()->SetActive(false);
      continue;
    }
    const std::optional<int> id = Engine::Invariant::ParseInt(items[i].productID);
    if (id && !indexedHandlers.contains(*id)) {
      indexedHandlers[*id] = row;
      row->gameObject()->SetActive(true);
    }
  }
  for (const ClubRecords::RedeemItem& item : items) {
    const std::optional<int> id = Engine::Invariant::ParseInt(item.productID);
    const std::optional<int> cost = Engine::Invariant::ParseInt(item.points);
    if (id && cost) products.push_back({*id, item.name, *cost});
  }

  const int balance = data.GetUserData().GetActiveBalance();
  NextRedeemable.reset();
  for (const HandlerData& product : products) {
    // First in list order, not the cheapest. With a balance of 500 and costs 250, 500, 1000, the
    // first two buttons are usable and the 1000 product becomes NextRedeemable.
    if (!NextRedeemable && product.cost > balance) NextRedeemable = product;
    auto row = indexedHandlers.find(product.id);
    if (row == indexedHandlers.end() || !row->second) continue;
    PageText::Usable(row->second->redeemButton, balance >= product.cost);
    row->second->SetData(product);
  }

  if (listenersCreated) return;
  listenersCreated = true;
  for (const auto& [id, handler] : indexedHandlers) {
    // The row's product at the time of the press, so a later list's cost is the one asked for.
    PageText::SetListener(handler->redeemButton, [row = handler] {
      if (RedeemableHandler* r = row.Get()) OnRequestProductRedeem.Raise(r->data.id, r->data.name, r->data.cost);
    });
  }
}

}  // namespace Common::Mother::Gamification
