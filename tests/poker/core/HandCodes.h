#pragma once
// Hands written the way players read them: "TS JS QS KS AS" (rank 2..9, T, J, Q, K, A; suit S, C, H, D), "JK" for
// the joker and "--" for an empty slot; Codes() turns them into evaluation codes.
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace HandCodes {

inline int Code(const std::string& card) {
  if (card == "JK") return 52;
  if (card == "--") return -1;
  static const std::string ranks = "23456789TJQKA";
  static const std::string suits = "SCHD";
  size_t rank = ranks.find(card.at(0));
  size_t suit = suits.find(card.at(1));
  if (card.size() != 2 || rank == std::string::npos || suit == std::string::npos)
    throw std::invalid_argument("not a card: " + card);
  return static_cast<int>(suit * 13 + rank);
}

inline std::vector<int> Codes(const std::string& hand) {
  std::istringstream in(hand);
  std::vector<int> codes;
  for (std::string card; in >> card;) codes.push_back(Code(card));
  return codes;
}

inline const std::vector<int> kNoWilds{-1};
inline const std::vector<int> kDeuces{0, 13, 26, 39};
inline const std::vector<int> kJoker{52};

}  // namespace HandCodes
