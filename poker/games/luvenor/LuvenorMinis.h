#pragma once
// The twelve mini hands of Luvenor Poker form two groups of six (minis 0 .. 5 and 6 .. 11); bonus level L switches
// on the first 2L + 2 of each group. The active order lists the first group's active minis, then the second's;
// the mini at active position p takes hand index (table hands) + p, so the minis are numbered after the table.
namespace Poker::Luvenor {

inline constexpr int kMiniHands = 12;
inline constexpr int kMiniGroup = 6;

// Level -1 (none bought) has no active mini.
inline int ActivePerGroup(int level) { return level < 0 ? 0 : 2 * level + 2 > kMiniGroup ? kMiniGroup : 2 * level + 2; }
inline int ActiveMinis(int level) { return 2 * ActivePerGroup(level); }
inline bool IsActiveMini(int mini, int level) {
  const int n = ActivePerGroup(level);
  return mini < kMiniGroup ? mini < n : mini - kMiniGroup < n;
}
// The mini at active position p.
inline int MiniAt(int position, int level) {
  const int n = ActivePerGroup(level);
  return position < n ? position : position - n + kMiniGroup;
}
// Its hand index with `tableHands` hands on the table; -1 for an inactive mini.
inline int MiniHandIndex(int mini, int level, int tableHands) {
  if (!IsActiveMini(mini, level)) return -1;
  const int n = ActivePerGroup(level);
  return tableHands + (mini < kMiniGroup ? mini : mini - kMiniGroup + n);
}

}  // namespace Poker::Luvenor
