/*
 * Tests the text reader and writer on real files: each line-end style, Ctrl-Z as the end of the
 * file, long lines cut to a maximum with the rest skipped, and CR LF after every written line.
 */
#include "common/text_file.h"

#include <gtest/gtest.h>

#include "common/disk.h"
#include "tests/support/support.h"

namespace ostrovan {
namespace {

using testing::TempDir;

// Reads lines until AtEnd, cutting each at max, from a file written in a fresh temporary
// directory.
std::vector<std::string> ReadAll(const std::string& bytes, std::size_t max = 100) {
  TempDir dir;
  testing::WriteFile(dir / "t.txt", bytes);
  TextReader r(HostDisk());
  r.Open((dir / "t.txt").string());
  std::vector<std::string> lines;
  while (!r.AtEnd()) lines.push_back(r.ReadLine(max));
  r.Close();
  return lines;
}

using Lines = std::vector<std::string>;

TEST(TextReader, LineEnds) {
  EXPECT_EQ(ReadAll("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(ReadAll("a\nb\n"), (Lines{"a", "b"}));
  EXPECT_EQ(ReadAll("a\rb"), (Lines{"a", "b"}));
  // Only "\r\n" pairs as one line end, so "\n\r" is two ends with an empty line between them.
  EXPECT_EQ(ReadAll("a\n\rb"), (Lines{"a", "", "b"}));
  // A final line end starts no further line, so "\r\n\r\n" gives two empty lines, not three.
  EXPECT_EQ(ReadAll("\r\n\r\n"), (Lines{"", ""}));
  EXPECT_EQ(ReadAll(""), Lines{});
}

TEST(TextReader, CtrlZEndsTheFile) {
  EXPECT_EQ(ReadAll("a\r\nbc\x1a"
                    "d\r\ne\r\n"),
            (Lines{"a", "bc"}));
  EXPECT_EQ(ReadAll("\x1a"
                    "abc"),
            Lines{});
}

TEST(TextReader, LongLinesAreCutAndTheRestSkipped) {
  std::string long_line(150, 'x');
  EXPECT_EQ(ReadAll(long_line + "\r\nnext\r\n"), (Lines{std::string(100, 'x'), "next"}));
  // A line longer than the reader's buffer keeps its head too.
  std::string huge(ByteFile::BufferSize + 10, 'y');
  // huge is 10 bytes longer than the ByteFile buffer, so the skipped tail crosses a refill and "z"
  // must still come next.
  EXPECT_EQ(ReadAll(huge + "\nz"), (Lines{std::string(100, 'y'), "z"}));
}

TEST(TextWriter, EndsEveryLineWithCrLf) {
  TempDir dir;
  TextWriter w(HostDisk());
  w.Create((dir / "o.txt").string());
  w.WriteLine("one");
  w.WriteLine("");
  w.WriteLine("three");
  w.Close();
  EXPECT_EQ(testing::ReadFile(dir / "o.txt"), "one\r\n\r\nthree\r\n");
}

}  // namespace
}  // namespace ostrovan
