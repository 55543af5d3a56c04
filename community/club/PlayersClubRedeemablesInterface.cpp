/*
 * Matches the products of the loaded club data to the tab's rows by position, then fills the rows
 * through an id index and decides which ones the balance can pay for. The update works in three
 * passes: index the rows and hide the surplus, fill them, then look for the next product to aim
 * for. A redemption request from a row comes back here and is passed on to the actions listener.
 */
#include "community/club/PlayersClubRedeemablesInterface.h"

#include <vector>

#include "community/club/PlayersClubActionsListener.h"
#include "engine/core/Statics.h"

namespace Common::PlayersClub::Universal::Interface {

RedeemableData PlayersClubRedeemablesInterface::NextRedeemable;

namespace {
const bool registered = Engine::Statics::Register([] { PlayersClubRedeemablesInterface::NextRedeemable = {}; });
}  // namespace

void PlayersClubRedeemablesInterface::OnPlayersClubDataUpdated(const PlayersClubData& data) {
  // An early return leaves DataProcessed unset, so a later update that brings the missing part can
  // still fill the tab.
  if (DataProcessed || !data.RedeemablesList.success || !data.UserData.success) return;
  const auto& list = data.RedeemablesList.items;
  if (items.empty() || list.empty()) return;

  for (size_t i = 0; i < items.size(); ++i) {
    auto* row = dynamic_cast<PlayersClubRedeemableItem*>(items[i].Get());
    if (!row) continue;
    if (i >= list.size()) {
      row->gameObject()->SetActive(false);
      continue;
    }
    const int id = ParseClubNumber(list[i].productID);
    const auto found = indexedItems.find(id);
    if (found != indexedItems.end() && found->second.Get() == row) continue;
    indexedItems[id] = row;
    row->gameObject()->SetActive(true);
  }

  std::vector<RedeemableData> products;
  for (const auto& item : list) products.push_back({ParseClubNumber(item.productID), item.name, ParseClubNumber(item.points)});
  const int balance = data.UserData.GetActiveBalance();
  for (const RedeemableData& product : products) {
    const auto found = indexedItems.find(product.id);
    PlayersClubRedeemableItem* row = found == indexedItems.end() ? nullptr : found->second.Get();
    if (!row) continue;
    row->SetData(product);
    row->SetInteractable(balance >= product.cost);
  }
  // List order decides, not price: with a balance of 12,500 and costs of 5,000, 20,000 and 15,000,
  // the result is the 20,000 product.
  NextRedeemable = {};
  for (const RedeemableData& product : products)
    if (product.cost > balance) {
      NextRedeemable = product;
      break;
    }
  DataProcessed = true;
}

void PlayersClubRedeemablesInterface::RequestProductRedemption(const RedeemableData& data) {
  PlayersClubActionsListener::RequestProductRedemption(data.id, data.name, data.cost);
}

}  // namespace Common::PlayersClub::Universal::Interface
