#pragma once
// TicketXml: the XML the ticket client sends to the issue tracker and the one value it reads from an answer.
// Written without a declaration or whitespace, elements in a fixed order; every value is XML text with &, < and >
// escaped, and characters XML 1.0 cannot carry (control characters other than tab and line breaks, U+FFFE and
// U+FFFF) left out, so a tester's summary can never break or add markup. What is written is always well-formed
// UTF-8: a byte that is not (a cut character, a stray byte from a pasted file) becomes U+FFFD.
#include <optional>
#include <string>
#include <string_view>

namespace Unfuddle {

class TicketXml {
 public:
  static std::string Escape(std::string_view text);
  // <ticket><assignee-id/><description/><milestone-id/><priority/><summary/></ticket>
  static std::string Ticket(int assigneeId, std::string_view description, int milestoneId, std::string_view priority,
                            std::string_view summary);
  // <attachment><filename/><content-type>application/octet-stream</content-type><upload><key/></upload></attachment>
  static std::string Attachment(std::string_view filename, std::string_view key);
  // The text of the one `key` element of an upload answer; nullopt when the answer is no XML or holds no key or
  // more than one.
  static std::optional<std::string> UploadKey(std::string_view answer);
};

}  // namespace Unfuddle
