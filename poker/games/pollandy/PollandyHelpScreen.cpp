/*
 * Appends the wild sentence unless the paragraph already ends with it, then opens as usual.
 */
#include "poker/games/pollandy/PollandyHelpScreen.h"

namespace Poker::Pollandy {

void PollandyHelpScreen::Open(float unused) {
  if (isWild && helpParagraph && !helpParagraph->text.ends_with(wildSentence)) helpParagraph->text += wildSentence;
  HelpScreen::Open(unused);
}

}  // namespace Poker::Pollandy
