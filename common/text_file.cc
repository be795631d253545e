/*
 * Reads DOS text lines by peeking at the ByteFile's bytes and consuming only what each line uses,
 * so a Ctrl-Z stays unread and AtEnd keeps reporting the end.
 */
#include "common/text_file.h"

namespace ostrovan {

bool TextReader::AtEnd() {
  auto avail = file_.Peek();
  return avail.empty() || avail[0] == CtrlZ;
}

std::string TextReader::ReadLine(std::size_t max) {
  std::string line;
  for (;;) {
    auto avail = file_.Peek();
    if (avail.empty()) return line;
    std::size_t i = 0;
    while (i < avail.size() && avail[i] != '\r' && avail[i] != '\n' && avail[i] != CtrlZ) ++i;
    if (line.size() < max)
      line.append(reinterpret_cast<const char*>(avail.data()), std::min(i, max - line.size()));
    file_.Consume(i);
    // The peeked bytes ran out before a line end, so peek again for more of the same line.
    if (i == avail.size()) continue;
    std::uint8_t end = avail[i];
    if (end == CtrlZ) return line;  // left in place: it ends the file
    file_.Consume(1);
    // A CR followed by LF is one line end, not an empty line.
    if (end == '\r') {
      auto next = file_.Peek();
      if (!next.empty() && next[0] == '\n') file_.Consume(1);
    }
    return line;
  }
}

}  // namespace ostrovan
