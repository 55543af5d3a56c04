#include "hub/rewrite/TitleOrder.h"

#include <algorithm>

namespace Common::Mother::Rewrite {

namespace {

// Blanks and punctuation first, then digits, then letters (case folded); bytes past ASCII after those, in
// byte order, so accented titles stay together.
int PrimaryWeight(unsigned char c) {
  if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
  if (c >= 'a' && c <= 'z') return 300 + (c - 'a');
  if (c >= '0' && c <= '9') return 200 + (c - '0');
  if (c >= 0x80) return 400 + c;
  return c;
}

}  // namespace

bool TitleLess(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const int wa = PrimaryWeight(static_cast<unsigned char>(a[i]));
    const int wb = PrimaryWeight(static_cast<unsigned char>(b[i]));
    if (wa != wb) return wa < wb;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  // Equal but for case: lower case first, at the first place they differ.
  for (size_t i = 0; i < common; ++i) {
    if (a[i] != b[i]) return a[i] > b[i];
  }
  return false;
}

}  // namespace Common::Mother::Rewrite
