/*
 * Table-driven tests for three pure parsers: ParseCommandTail, which splits a "/C" tail into a
 * command name and words; SplitDirectory, which cuts a DOS name at its last separator; and
 * ParsePackerArguments, which accepts only the exact squish92 form. Each case is traced by its
 * input, so a failing row names itself.
 */
#include "tools/command_tail.h"

#include <gtest/gtest.h>

#include "common/words.h"
#include "tools/del_command.h"
#include "tools/squish92.h"

namespace ostrovan::tools {
namespace {

using Words = std::vector<std::string>;

TEST(ParseCommandTail, TakesSlashCAndOneCommand) {
  struct Case {
    std::string tail;
    bool valid;
    std::string name;
    Words args;
  };
  // "/C" is matched in either case after leading spaces only (a leading tab is invalid). A space
  // must follow it, though tabs may come after that space. Words split on spaces and tabs only:
  // quotes and shell characters stay inside the words.
  const Case cases[] = {
      {"/C squish92 -n @FileList.$$$ DEMO.$$$",
       true,
       "squish92",
       {"-n", "@FileList.$$$", "DEMO.$$$"}},
      {"/c BUILD DEMO", true, "BUILD", {"DEMO"}},
      {"   /C del *.$$$", true, "del", {"*.$$$"}},
      {"/C  \tdel\t\tX  Y ", true, "del", {"X", "Y"}},
      {"/C a;b|c $(d) `e` >f", true, "a;b|c", {"$(d)", "`e`", ">f"}},
      {"/C \"quoted name\"", true, "\"quoted", {"name\""}},
      {"", false, "", {}},
      {"/C", false, "", {}},
      {"/C   \t ", false, "", {}},
      {"/Cdel x", false, "", {}},
      {"/C\tdel x", false, "", {}},
      {"/K del x", false, "", {}},
      {"C del x", false, "", {}},
      {"del x", false, "", {}},
      {"\t/C del x", false, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    // An invalid tail must leave name and args empty, not partly filled.
    DosCommand command = ParseCommandTail(c.tail);
    EXPECT_EQ(command.valid, c.valid);
    EXPECT_EQ(command.name, c.name);
    EXPECT_EQ(command.args, c.args);
  }
}

TEST(SplitDirectory, CutsBeforeTheLastPartAtEitherSeparator) {
  struct Case {
    std::string name, dir, last;
  };
  // The root separator stays as the directory, a trailing separator leaves an empty last part, and
  // a colon is not a separator.
  const Case cases[] = {
      {"*.$$$", "", "*.$$$"},     {"sub\\*.TMP", "sub", "*.TMP"}, {"a/b\\c.txt", "a/b", "c.txt"},
      {"/x.txt", "/", "x.txt"},   {"\\x.txt", "\\", "x.txt"},     {"sub/", "sub", ""},
      {"a:x.txt", "", "a:x.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SplitName split = SplitDirectory(c.name);
    EXPECT_EQ(split.dir, c.dir);
    EXPECT_EQ(split.last, c.last);
  }
}

TEST(ParsePackerArguments, TakesExactlyTheOneMode) {
  struct Case {
    Words args;
    std::string failure, list, out;
  };
  const std::string usage = "usage: squish92 -n @LIST OUT";
  const Case cases[] = {
      {{"-n", "@FileList.$$$", "DEMO.$$$"}, "", "FileList.$$$", "DEMO.$$$"},
      {{"-x", "@L", "O"}, "unknown option -x", "", ""},
      {{"-N", "@L", "O"}, "unknown option -N", "", ""},
      {{"-nq", "@L", "O"}, "unknown option -nq", "", ""},
      {{}, usage, "", ""},
      {{"-n"}, usage, "", ""},
      {{"-n", "@L"}, usage, "", ""},
      {{"-n", "@L", "O", "P"}, usage, "", ""},
      {{"-n", "L", "O"}, usage, "", ""},
      {{"-n", "@", "O"}, usage, "", ""},
      {{"-n", "@L", ""}, usage, "", ""},
      {{"@L", "O", "-n"}, usage, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(JoinWords(c.args));
    PackerArguments parsed;
    // The empty string means success. On any failure both names stay empty. "-n" is matched
    // exactly and must come first, the list must start with "@" followed by at least one
    // character, and OUT must not be empty.
    EXPECT_EQ(ParsePackerArguments(c.args, parsed), c.failure);
    EXPECT_EQ(parsed.list_name, c.list);
    EXPECT_EQ(parsed.out_name, c.out);
  }
}

}  // namespace
}  // namespace ostrovan::tools
