/*
 * Turns a queue into slash-separated text and back. Write starts at position 1 but puts a slash
 * before each value, so Read finds an empty part 0 and the other values return to their own
 * positions.
 */
#include "poker/games/vornicbonusstreak/VornicBonusStreakQueueText.h"

#include <algorithm>
#include <charconv>

namespace Poker::VornicBonusStreak {

std::string VornicBonusStreakQueueText::Write(const Queue& queue) {
  std::string text;
  for (size_t p = 1; p < queue.size(); ++p) text += "/" + std::to_string(queue[p]);
  return text;
}

VornicBonusStreakQueueText::Queue VornicBonusStreakQueueText::Read(std::string_view text) {
  Queue queue;
  queue.fill(1);
  size_t start = 0;
  for (size_t p = 0; p < queue.size(); ++p) {
    const size_t end = std::min(text.find('/', start), text.size());
    int value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    const auto [stop, error] = std::from_chars(first, last, value);
    // The number must fill its part: "4x" stops early, and an empty or overflowing part sets the
    // error, so each reads as 1.
    const bool whole = error == std::errc() && stop == last && first != last;
    queue[p] = whole && value >= kFirstValue && value <= kHighest ? value : 1;
    if (end >= text.size()) break;
    start = end + 1;
  }
  return queue;
}

}  // namespace Poker::VornicBonusStreak
