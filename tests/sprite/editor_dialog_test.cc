// The start-up dialog, the save prompt, saves that fail, and the end of a
// script, through the built editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/sprite/editor_run.h"

namespace ostrovan::sprite {
namespace {

constexpr int N = GraphSize;
const std::string Prompt = "Save ? (Yes / No / Cancel)\n";

TEST(EditorDialog, NameFromTheCommandLineIsNotAskedFor) {
  EditorRun run;
  auto result = run.Run({"line whatever is typed", "key Esc", "key N"}, {"new.d32", "ignored"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out,
            "Quillet :\nEnter File Name: \nYou typed: new.d32\nFile not found\nNew file:new.d32\n"
            "Press ENTER to start\nwhatever is typed\n" +
                Prompt);
  EXPECT_EQ(result.err, "");
  EXPECT_FALSE(run.Has("new.d32"));
}

TEST(EditorDialog, NameTypedAtThePrompt) {
  struct {
    std::vector<std::string> args;
  } cases[] = {{{}}, {{""}}};
  for (auto& tc : cases) {
    EditorRun run;
    run.Put("Graph.D32", GraphFileOf({{{0, 0}}}));
    auto result = run.Run({"line graph.d32", "line", "key Esc", "key N"}, tc.args);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out,
              "Quillet :\nEnter File Name: graph.d32\n\nYou typed: graph.d32\nFile exists\n"
              "Press ENTER to start\n\n" +
                  Prompt);
  }
}

TEST(EditorDialog, EmptyNameIsAskedAgain) {
  EditorRun run;
  auto result =
      run.Run({"line", "line", "line g.d32", "line", "key Space", "key Esc", "key Y"}, {});
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(
      result.out.starts_with("Quillet :\nEnter File Name: \nEnter File Name: \nEnter File Name: "
                             "g.d32\n\nYou typed: g.d32\n"))
      << result.out;
  EXPECT_EQ(run.File("g.d32"), GraphFileOf({{{0, 0}}}));
}

TEST(EditorDialog, LongTypedNameIsCutAt255) {
  EditorRun run;
  std::string name(300, 'a');
  auto result = run.Run({"line " + name, "line", "key Esc", "key N"}, {});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("You typed: " + name.substr(0, 255) + "\n"), std::string::npos);
}

// Blanks, bytes past ASCII and long names are all part of the file's name,
// typed or given on the command line; letter case is ignored only in ASCII.
TEST(EditorDialog, NamesWithBlanksAndNonAsciiBytesLoadAndSave) {
  std::string long_name = "long name \xc3\xa9\xe2\x82\xac ";
  while (long_name.size() < 196) long_name += "x y\xff";
  long_name = long_name.substr(0, 196) + ".d32";
  struct {
    const char* what;
    std::string on_disk;
    std::string typed;
  } cases[] = {
      {"blanks", "my  graphs 2.d32", "my  graphs 2.d32"},
      {"UTF-8", "grafik \xc3\xa9t\xc3\xa9.d32", "grafik \xc3\xa9t\xc3\xa9.d32"},
      {"bytes that are no UTF-8", "\xe9\xff\x80 raw.d32", "\xe9\xff\x80 raw.d32"},
      {"200 characters", long_name, long_name},
      {"ASCII case ignored beside other bytes", "Grafik \xc3\xa9.D32", "GRAFIK \xc3\xa9.d32"},
  };
  ASSERT_EQ(long_name.size(), 200u);
  for (auto& tc : cases) {
    for (bool typed : {true, false}) {
      SCOPED_TRACE(std::string(tc.what) + (typed ? ", typed" : ", on the command line"));
      EditorRun run;
      run.Put(tc.on_disk, GraphFileOf({{{1, 1}}}));
      std::vector<std::string> script = {"line", "key Space", "key Esc", "key Y"};
      if (typed) script.insert(script.begin(), "line " + tc.typed);
      auto result =
          run.Run(script, typed ? std::vector<std::string>{} : std::vector<std::string>{tc.typed});
      EXPECT_EQ(result.status, 0) << result.err;
      EXPECT_NE(result.out.find("\nYou typed: " + tc.typed + "\nFile exists\n"), std::string::npos)
          << result.out;
      EXPECT_EQ(run.File(tc.on_disk), GraphFileOf({{{0, 0}, {1, 1}}}));
      std::vector<std::string> names;
      for (auto& e : std::filesystem::directory_iterator(run.dir.path()))
        names.push_back(e.path().filename());
      // The first save kept the file as it was, beside it under the name
      // as typed.
      EXPECT_EQ(run.File(tc.typed + ".bak"), GraphFileOf({{{1, 1}}}));
      std::vector<std::string> expected = {"script.txt", tc.on_disk, tc.typed + ".bak"};
      std::sort(names.begin(), names.end());
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(names, expected);
    }
  }
}

// A directory where the graph file should be counts as no file: the editor
// starts with an empty store, and a save into it fails with error 5, keeps
// every edit and leaves the directory as it was.
TEST(EditorDialog, DirectoryInPlaceOfTheGraphFile) {
  EditorRun run;
  std::filesystem::create_directory(run.dir / "G.D32");
  auto result = run.Run({"line", "key Space", "key Esc", "key Y", "line", "key C", "shot kept.pgm",
                         "key Esc", "key N"},
                        {"g.d32"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const std::string report = "Runtime error 5: file access denied g.d32\nPress ENTER to continue\n";
  EXPECT_EQ(result.out,
            "Quillet :\nEnter File Name: \nYou typed: g.d32\nFile not found\nNew file:g.d32\n"
            "Press ENTER to start\n\n" +
                Prompt + report + "\n" + Prompt + Prompt);
  Shot kept(run.File("kept.pgm"));
  ASSERT_TRUE(kept.Valid());
  EXPECT_EQ(kept(200, 0), 75);  // graph 0's cell (0,0), set before the failed save
  EXPECT_TRUE(std::filesystem::is_directory(run.dir / "G.D32"));
  EXPECT_TRUE(std::filesystem::is_empty(run.dir / "G.D32"));
  std::vector<std::string> names;
  for (auto& e : std::filesystem::directory_iterator(run.dir.path()))
    names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"G.D32", "kept.pgm", "script.txt"}));
}

// Files of any length load; a save straight after writes what was loaded,
// a cut record filled up with zero bytes and nothing past 256 graphs.
TEST(EditorDialog, FilesOfAnyLengthLoadAndSaveBack) {
  const int header = N == 32 ? 128 : 0, record = N * N / 8;
  std::string full;
  for (int i = 0; i < header + 300 * record; ++i) full += char(i % 251 + 1);
  full.replace(0, std::size_t(header), std::size_t(header), '\0');
  struct {
    int length;
    int saved;
  } cases[] = {
      {0, header},
      {header / 2, header},
      {header + record + 10, header + 2 * record},
      {header + 256 * record, header + 256 * record},
      {header + 300 * record, header + 256 * record},
  };
  for (auto tc : cases) {
    SCOPED_TRACE(tc.length);
    EditorRun run;
    std::string file = full.substr(0, std::size_t(tc.length));
    run.Put("g.d32", file);
    auto result = run.Run({"line", "key Esc", "key Y"});
    EXPECT_EQ(result.status, 0) << result.err;
    std::string expected = full.substr(0, std::size_t(std::min(tc.length, tc.saved)));
    expected.resize(std::size_t(tc.saved), '\0');
    EXPECT_EQ(run.File("g.d32"), expected);
  }
}

TEST(EditorDialog, YesSavesAndEndsWithThePrompt) {
  EditorRun run;
  auto result = run.Run({"line", "key Space", "key Esc", "key x", "key Enter", "key F1", "key y"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(run.File("g.d32"), GraphFileOf({{{0, 0}}}));
  EXPECT_TRUE(result.out.ends_with("\n\n" + Prompt)) << result.out;
}

TEST(EditorDialog, NoLeavesTheFileAsItWas) {
  EditorRun run;
  const std::string old = GraphFileOf({{{3, 3}}, {{4, 4}}});
  run.Put("g.d32", old);
  auto result = run.Run({"line", "key Space", "key D", "key Esc", "key n"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(run.File("g.d32"), old);
}

TEST(EditorDialog, SaveThenNoKeepsWhatWasSaved) {
  EditorRun run;
  auto result =
      run.Run({"line", "key Space", "key S", "key Right", "key Space", "key Esc", "key N"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(run.File("g.d32"), GraphFileOf({{{0, 0}}}));
  EXPECT_EQ(result.out.find("Runtime"), std::string::npos);
}

TEST(EditorDialog, CancelResumesAtGraphZeroWithEveryEditKept) {
  EditorRun run;
  run.Put("g.d32", GraphFileOf({{{5, 5}}, {{6, 6}}, {{7, 7}}}));
  auto result = run.Run({"line", "key +", "key +", "key Space", "key Right", "key C", "key Esc",
                         "key c", "shot resumed.pgm", "key Right", "key Space", "key P", "key +",
                         "key Space", "key Esc",
                         // F9 delivers 0 and 67, the code of C: it answers Cancel
                         "key F9", "key Esc", "key Y"});
  EXPECT_EQ(result.status, 0);
  Shot resumed(run.File("resumed.pgm"));
  ASSERT_TRUE(resumed.Valid());
  EXPECT_EQ(resumed(0, 0), 6);           // cursor home
  EXPECT_EQ(resumed(5 * 4, 5 * 4), 75);  // graph 0 in the grid
  EXPECT_EQ(resumed(205, 5), 75);        // and in the preview
  // P pasted graph 2's picture, copied before the first Esc, into graph 0;
  // the cursor stayed at (1,0) for the Space in graph 1
  EXPECT_EQ(run.File("g.d32"), GraphFileOf({{{0, 0}, {7, 7}}, {{1, 0}, {6, 6}}, {{0, 0}, {7, 7}}}));
  std::string out = result.out;
  std::size_t first = out.find(Prompt);
  ASSERT_NE(first, std::string::npos);
  std::size_t second = out.find(Prompt, first + 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_NE(out.find(Prompt, second + 1), std::string::npos);
}

struct FailCase {
  const char* name;
  std::string file;
  std::string message;
  bool read_only;
};

// A save that fails says why, waits for Enter and goes back to where the
// user was: the editing screen after S, the prompt after Y.
TEST(EditorDialog, FailedSaveReportsAndKeepsEveryEdit) {
  std::vector<FailCase> cases = {
      {"read-only file", "g.d32", "Runtime error 5: file access denied g.d32", true},
      {"missing directory", "nodir/g.d32", "Runtime error 3: path not found nodir/g.d32", false},
  };
  for (const FailCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    EditorRun run;
    const std::string old = GraphFileOf({{{0, 0}}});
    if (tc.read_only) {
      run.Put(tc.file, old);
      ostrovan::testing::MakeReadOnly(run.dir / tc.file);
    }
    // graph 0 drawn too, so that even sprite16 (no header) has bytes to write
    auto result = run.Run(
        {"line", "key Space", "key +", "key Right", "key Space", "key S", "shot error.txt", "line",
         "shot back.pgm", "key Esc", "key Y", "shot again.txt", "line", "shot prompt.txt", "key N"},
        {tc.file});
    EXPECT_EQ(result.status, 0) << result.err;
    std::string report = tc.message + "\nPress ENTER to continue\n";
    std::size_t first = result.out.find(report);
    ASSERT_NE(first, std::string::npos) << result.out;
    EXPECT_NE(result.out.find(report, first + 1), std::string::npos);
    EXPECT_TRUE(result.out.ends_with("\n" + Prompt)) << result.out;
    EXPECT_EQ(run.File("error.txt").substr(0, report.size()), report);
    EXPECT_EQ(run.File("again.txt").substr(0, report.size()), report);
    EXPECT_EQ(run.File("prompt.txt").substr(0, Prompt.size()), Prompt);
    Shot back(run.File("back.pgm"));
    ASSERT_TRUE(back.Valid());
    EXPECT_EQ(back(4, 0), 6);     // still at graph 1, cursor on (1,0)
    EXPECT_EQ(back(3, 3), 18);    // (0,0) of graph 1 is clear...
    EXPECT_EQ(back(200, 0), 18);  // ...the preview shows graph 1 as S stored it
    EXPECT_EQ(back(201, 0), 75);
    if (tc.read_only) {
      EXPECT_EQ(run.File(tc.file), old);
    }
  }
}

// A file-size limit is a full disk: the save fails the way every save does
// (here the backup that comes first), the old file stays and no temporary is
// left.
TEST(EditorDialog, SaveUnderAFileSizeLimitKeepsTheOldFile) {
  EditorRun run;
  const std::string old = GraphFileOf({{{0, 0}}, {{1, 1}}, {{2, 2}}});
  run.Put("g.d32", old);
  auto result = run.Run({"line", "key Space", "key S", "line", "key Esc", "key N"}, {"g.d32"},
                        old.size() - 1);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("Runtime error 101: disk write error g.d32.bak\n"
                            "Press ENTER to continue\n"),
            std::string::npos)
      << result.out;
  EXPECT_EQ(run.File("g.d32"), old);
  std::vector<std::string> left;
  for (auto& e : std::filesystem::directory_iterator(run.dir.path()))
    left.push_back(e.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"g.d32", "script.txt"}));
}

TEST(EditorDialog, ScriptUsedUpIsCtrlBreak) {
  struct {
    std::vector<std::string> script;
    std::vector<std::string> args;
    std::string out_end;
  } cases[] = {
      {{"line"}, {"g.d32"}, "Press ENTER to start\n\n^C\n"},
      {{"key a", "key b", "key Backspace"}, {}, "Enter File Name: a^C\n"},
      {{"line", "key Esc"}, {"g.d32"}, Prompt + "^C\n"},
      {{"line", "key F1"}, {"g.d32"}, "Press RETURN to continue\n^C\n"},
  };
  for (auto& tc : cases) {
    EditorRun run;
    auto result = run.Run(tc.script, tc.args);
    EXPECT_EQ(result.status, 255);
    EXPECT_TRUE(result.out.ends_with(tc.out_end)) << result.out;
    EXPECT_FALSE(run.Has("g.d32"));
  }
}

}  // namespace
}  // namespace ostrovan::sprite
