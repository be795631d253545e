// Whole builds end to end, with the recorder as the command interpreter: the
// console, every file written, and the command tails handed over.
#include <sys/stat.h>

#include "tests/world/vorpane_fixture.h"

namespace ostrovan::world {
namespace {

// A full run from script to clean-up, checking the console, every file written and each command
// tail in order.
TEST_F(VorpaneTest, BuildsAWorldFromScriptToCleanUp) {
  Write("DEMO.WLD",
        "GRPH graph.d32\r\nNAME my world\r\nPLAY intro.dat\r\nLOAD title.9xz\r\nJUMP 3\r\n");
  // 200 bytes, so with the default offset of 86 there is something left to stage.
  Write("title.9xz", Bytes(0, 200));
  auto r = Vorpane({"DEMO", "build"});
  // With the recorder exiting 0 for every call, the run ends with status 0.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // The five "recorder ran" lines match the five tails below: packer, build, then three deletes.
  EXPECT_EQ(r.out, Banner +
                       "Reading :DEMO.WLD\n"
                       "Graph Name: GRAPH.D32\n"
                       "Comment   : MY WORLD\n"
                       "Shell     : build\n"
                       "Comp      : squish92 -n\n"
                       "Offset of the start of the Aux-files : 86\n"
                       "Offset2 for the Aux-Files : 28\n"
                       "OS        : \n"
                       "Del all temp files.\n"
                       "\n"
                       "Creating TITLE.$$$\n"
                       "Making FileList.par for squish92 -n\n"
                       "0-INTRO.DAT\n"
                       "1-TITLE.$$$\n"
                       "0-FILE0.$$$\n"
                       "All done !\n"
                       "\n"
                       "Creating DEMO.ASM...\n"
                       "ASM file created !\n"
                       "\n"
                       "Starting squish92 -n & build\n"
                       "recorder ran\nrecorder ran\nrecorder ran\nrecorder ran\nrecorder ran\n");
  // Without NODL the two runs are followed by deletes of the ASM, the INC and every staged file.
  EXPECT_EQ(Tails(),
            (std::vector<std::string>{"/C squish92 -n @FileList.$$$ DEMO.$$$", "/C build DEMO",
                                      "/C del DEMO.ASM", "/C del DEMO.INC", "/C del *.$$$"}));
  // Everything the packer and the build command need is on disk before the
  // first run.
  auto calls = Calls();
  // ASSERT rather than EXPECT, since calls[0] is read next.
  ASSERT_FALSE(calls.empty());
  // Taken at the packer's start: the staged, list, wrapper and FILE0 files are already there and
  // the deletes have not run.
  EXPECT_EQ(calls[0].files, "DEMO.ASM DEMO.WLD FILE0.$$$ TITLE.$$$ filelist.$$$ title.9xz");
  // Ctrl-C is the outside program's business while it runs.
  for (const Call& c : calls) EXPECT_EQ(c.sigint, "default");

  // The JUMP 3 stub.
  EXPECT_EQ(File("FILE0.$$$"), std::string("\0\4\0\3", 4));
  // 200 bytes less the 86 skipped leaves 114, followed by the 28-byte 0xFF tail.
  EXPECT_EQ(File("TITLE.$$$"), Bytes(86, 114) + Tail28);
  // Staging reads the LOAD file and leaves it as it was.
  EXPECT_EQ(File("title.9xz"), Bytes(0, 200));
  // The list is written in the order graph, PLAY, LOAD and JUMP stub, all upper-cased.
  EXPECT_EQ(File("filelist.$$$"), DosLines({"GRAPH.D32", "INTRO.DAT", "TITLE.$$$", "FILE0.$$$"}));
  // The wrapper's Start word carries the JUMP value 3, and the upper-cased NAME becomes _comment.
  EXPECT_EQ(File("DEMO.ASM"), DosLines({
                                  "\txdef\t_main",
                                  "\txdef\t_comment",
                                  "_main:",
                                  " lea        Start(PC),a0",
                                  " jmp        vexal@0000",
                                  "Start: dc.w       3",
                                  " INCBIN\tDEMO.$$$",
                                  "_comment:\tdc.b\t\"MY WORLD\",0",
                                  " end",
                              }));
  // No STOS line, so no os.h.
  EXPECT_FALSE(Has("os.h"));
}

// ADDO adds an include and the two address loads before the usual entry; STOS writes os.h.
TEST_F(VorpaneTest, WritesTheAddOnLinesAndTheBuildInclude) {
  // The quotes of NAME pass into the dc.b string as they stand, only upper-cased.
  Write("w.WLD", "GRPH g\r\nADDO sprites.asm\r\nSTOS abc\r\nNAME say \"hi\"\r\nNODL\r\n");
  auto r = Vorpane({"w", "b"});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(File("w.ASM"), DosLines({
                               " include SPRITES.ASM",
                               "\txdef\t_main",
                               "\txdef\t_comment",
                               "_main:",
                               " lea    SpriteInit(PC),a0",
                               " move.l a0,vexal::InitAddOnADR",
                               " lea    SpriteExec(PC),a0",
                               " move.l a0,vexal::ExecAddOnADR",
                               " lea        Start(PC),a0",
                               " jmp        vexal@0000",
                               "Start: dc.w       0",
                               " INCBIN\tw.$$$",
                               "_comment:\tdc.b\t\"SAY \"HI\"\",0",
                               " end",
                           }));
  // The STOS value is upper-cased into the EQU line.
  EXPECT_EQ(File("os.h"),
            DosLines({"; Include file genrated by Vorpane", "; Set some option", "OS EQU ABC"}));
  // Only the graph is listed, as no PLAY, LOAD or JUMP line adds a file.
  EXPECT_EQ(File("filelist.$$$"), DosLines({"G"}));
  // With nothing but the graph listed, no numbered "0-" entry line reaches the console.
  EXPECT_EQ(r.out.find("0-"), std::string::npos);
}

// Only a STOS line makes the builder write os.h; otherwise an existing one is kept.
TEST_F(VorpaneTest, LeavesAnEarlierBuildIncludeAloneWithoutSTOS) {
  Write("os.h", "mine");
  Write("w.WLD", "GRPH g\r\nNODL\r\n");
  ASSERT_EQ(Vorpane({"w", "b"}).status, 0);
  EXPECT_EQ(File("os.h"), "mine");
}

// 51 PLAY lines, but the list keeps the graph and the first 50 only.
TEST_F(VorpaneTest, ListsFiftyEntriesAndCountsThemInTheWrapper) {
  std::string script = "GRPH graph.d32\r\nNODL\r\n";
  std::vector<std::string> list{"GRAPH.D32"};
  for (int i = 0; i < 51; ++i) {
    script += "PLAY p" + std::to_string(i) + "\r\n";
    // P50 is left out of the expected list, since the 51st PLAY does not make it in.
    if (i < 50) list.push_back("P" + std::to_string(i));
  }
  // The SHLL line after the overflowing PLAY must not be taken.
  Write("w.WLD", script + "SHLL never\r\n");
  auto r = Vorpane({"w", "b"});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(File("filelist.$$$"), DosLines(list));
  // The wrapper's Start word reads 50.
  EXPECT_NE(File("w.ASM").find("Start: dc.w       50\r\n"), std::string::npos);
  // The shell is still the parameter b, so the SHLL line was never read.
  EXPECT_NE(r.out.find("Shell     : b\n"), std::string::npos);
}

// NODL skips the three deletes: only the packer and build tails appear, and the work files remain.
TEST_F(VorpaneTest, NodlMakesTwoRunsAndDeletesNothing) {
  Write("w.WLD", "GRPH g\r\nJUMP 1\r\nNODL\r\n");
  auto r = Vorpane({"w", "b"});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(Tails(), (std::vector<std::string>{"/C squish92 -n @FileList.$$$ w.$$$", "/C b w"}));
  EXPECT_EQ(Files(), "FILE0.$$$ filelist.$$$ w.ASM w.WLD");
}

// "/C " + 90 s + " " + 60 b is 3 + 90 + 1 + 60 = 154 characters, cut to 126.
TEST_F(VorpaneTest, CutsTheCommandTailAt126Characters) {
  const std::string base(60, 'b'), shell(90, 's');
  Write(base + ".WLD", "GRPH g\r\nNODL\r\n");
  auto r = Vorpane({base, shell});
  ASSERT_EQ(r.status, 0);
  auto tails = Tails();
  ASSERT_EQ(tails.size(), 2u);
  EXPECT_EQ(tails[1], ("/C " + shell + " " + base).substr(0, 126));
  EXPECT_EQ(tails[1].size(), 126u);
}

// The packer line is cut before "/C " is put in front: 80 p + " @FileList.$$$ world.$$$" is 105
// characters, cut to 100, so the tail is 103.
TEST_F(VorpaneTest, CutsThePackerCommandLineAtAHundredCharacters) {
  const std::string packer(80, 'p');
  Write("world.WLD", "GRPH g\r\nCOMP " + packer + "\r\nNODL\r\n");
  ASSERT_EQ(Vorpane({"world", "b"}).status, 0);
  auto tails = Tails();
  ASSERT_EQ(tails.size(), 2u);
  EXPECT_EQ(tails[0], "/C " + (packer + " @FileList.$$$ world.$$$").substr(0, 100));
}

// COMP with no value empties the packer, but the blank before "@FileList" is still written, giving
// two blanks after "/C".
TEST_F(VorpaneTest, AnEmptyPackerCommandLeavesTheBlankInFront) {
  Write("w.WLD", "GRPH g\r\nCOMP\r\nNODL\r\n");
  auto r = Vorpane({"w", "b"});
  ASSERT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("Making FileList.par for \n"), std::string::npos);
  EXPECT_EQ(Tails()[0], "/C  @FileList.$$$ w.$$$");
}

// The link name is exactly 79 characters, and COMSPEC adds "-and-more" past them; both runs reach
// the recorder only if the builder cuts COMSPEC at 79.
TEST_F(VorpaneTest, UsesOnlyTheFirst79CharactersOfComspec) {
  std::string dir = root_.path().string() + "/";
  // Leaves room for at least nine 'c's, so the link name can reach 79.
  ASSERT_LT(dir.size(), 70u);
  std::string link = dir + std::string(79 - dir.size(), 'c');
  std::filesystem::create_symlink(RECORDER_PROGRAM, link);
  Write("w.WLD", "GRPH g\r\nNODL\r\n");
  auto r = Vorpane({"w", "b"}, (link + "-and-more").c_str());
  ASSERT_EQ(r.status, 0);
  // Two calls, the packer and the build, since NODL is set.
  EXPECT_EQ(Calls().size(), 2u);
  EXPECT_EQ(r.out.find("DosError"), std::string::npos);
}

// Each interpreter that cannot be started gives its own DosError code, with or without NODL, and
// the run ends with status 1.
TEST_F(VorpaneTest, ReportsTheLastFailedStartAndEndsWithStatus1) {
  Write("plain", "not a program");
  Write("garbage", std::string("\x01\x02\x03\x04 not a program either", 26));
  // The garbage file is executable, so it fails for a different reason than plain, which Write
  // leaves without execute permission.
  chmod((work_ / "garbage").c_str(), 0755);
  struct Case {
    const char* comspec;
    int error;
  };
  const std::string plain = (work_ / "plain").string(), garbage = (work_ / "garbage").string();
  const Case cases[] = {
      {"", 2}, {"no-such-interpreter", 2}, {plain.c_str(), 5}, {garbage.c_str(), 11}};
  for (const auto& c : cases) {
    for (bool nodl : {false, true}) {
      Write("w.WLD", std::string("GRPH g\r\nJUMP 1\r\n") + (nodl ? "NODL\r\n" : ""));
      auto r = Vorpane({"w", "b"}, c.comspec);
      // The console must end with the report of the last start that failed, so with NODL that is
      // the build and without it the last delete.
      EXPECT_EQ(r.status, 1);
      const std::string ending =
          "Starting squish92 -n & b\nCould not execute COMMAND.COM, DosError :" +
          std::to_string(c.error) + "\n";
      ASSERT_GE(r.out.size(), ending.size());
      EXPECT_EQ(r.out.substr(r.out.size() - ending.size()), ending)
          << (c.comspec ? c.comspec : "(unset)") << "\n"
          << r.out;
      // Nothing ran, so nothing was deleted.
      EXPECT_TRUE(Has("FILE0.$$$"));
    }
  }
}

// A non-zero exit of the packer or the build makes the status 1 only after every later run,
// clean-up included, has been made.
TEST_F(VorpaneTest, AFailedPackerOrBuildCommandEndsWithStatus1AfterTheCleanUp) {
  struct Case {
    std::string script;
    std::vector<std::string> args;
    const char* statuses;  // the recorder's, for its calls in turn
    std::string starting;
    std::string report;  // the lines after the runs' own output
    int status;
  } const cases[] = {
      {"GRPH g\r\n", {"w", "b"}, "1", "squish92 -n & b", "Packer squish92 -n failed (exit 1)\n", 1},
      {"GRPH g\r\n", {"w", "b"}, "0 3", "squish92 -n & b", "Build command b failed (exit 3)\n", 1},
      // Named as the "Starting" line names them.
      {"GRPH g\r\nCOMP Pack -Q\r\nSHLL fargo\r\n",
       {"w"},
       "2 130",
       "pack -q & FARGO",
       "Packer pack -q failed (exit 2)\nBuild command FARGO failed (exit 130)\n",
       1},
      // What the clean-up's deletes end with is not looked at.
      {"GRPH g\r\n", {"w", "b"}, "0 0 1 1 1", "squish92 -n & b", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statuses);
    // The log is removed so each case counts only its own calls.
    std::filesystem::remove(log_);
    Write("w.WLD", c.script);
    // The recorder reads RECORDER_STATUS through the fixture, one exit code per call in turn.
    recorder_status_ = c.statuses;
    auto r = Vorpane(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, "");
    std::string runs;
    for (int i = 0; i < 5; ++i) runs += "recorder ran\n";
    // The reports follow all five runs' output, packer first then build.
    EXPECT_TRUE(r.out.ends_with("\nStarting " + c.starting + "\n" + runs + c.report)) << r.out;
    // Every run was made: the build after a failed packer, the clean-up after both.
    auto tails = Tails();
    // Five tails even after a failed packer: the build and the three deletes still ran.
    ASSERT_EQ(tails.size(), 5u);
    EXPECT_EQ(tails[4], "/C del *.$$$");
  }
}

// The build fails with 3 and the script then makes itself non-executable, so the first delete
// cannot start and gives DosError 5.
TEST_F(VorpaneTest, AFailedStepIsReportedAfterAFailedLastStart) {
  // Fails the build command, and cannot be started again after it.
  Write("interp", "#!/bin/sh\ncase \"$1\" in \"/C b \"*) chmod a-x \"$0\"; exit 3;; esac\n");
  chmod((work_ / "interp").c_str(), 0755);
  Write("w.WLD", "GRPH g\r\n");
  auto r = Vorpane({"w", "b"}, (work_ / "interp").c_str());
  // Both failures are reported in order: the failed start, then the failed build.
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(
      r.out.ends_with("\nStarting squish92 -n & b\n"
                      "Could not execute COMMAND.COM, DosError :5\n"
                      "Build command b failed (exit 3)\n"))
      << r.out;
}

// A POSIX shell never sets COMSPEC: the interpreter is then doscmd, the one
// beside the builder's own file first (a link to the builder counts where it
// leads), then the one on PATH. Set but empty, COMSPEC still names nothing.
TEST_F(VorpaneTest, WithoutComspecRunsDoscmd) {
  // bin holds a copy of the builder, links a symlink to it, path the only PATH directory.
  const std::filesystem::path bin = root_ / "bin", path = root_ / "path", links = root_ / "links";
  for (const auto& dir : {bin, path, links}) std::filesystem::create_directory(dir);
  // A copy, not a link, so "beside the builder" means bin and not the build tree.
  std::filesystem::copy_file(VORPANE_PROGRAM, bin / "Vorpane");
  chmod((bin / "Vorpane").c_str(), 0755);
  std::filesystem::create_symlink(bin / "Vorpane", links / "Vorpane");
  // A doscmd on PATH that must not be taken while one stands beside the builder.
  testing::WriteFile(root_ / "failing", "#!/bin/sh\nexit 7\n");
  chmod((root_ / "failing").c_str(), 0755);
  struct Case {
    const char* what;
    std::filesystem::path builder;
    const char* beside;   // bin/doscmd: the recorder, a file that is no program, or none
    const char* on_path;  // path/doscmd: the same
    const char* comspec;  // nullptr: not set
    int calls;
    const char* ending;  // what follows the "Starting" line
    int status;
  } const cases[] = {
      {"the one beside the builder", bin / "Vorpane", "recorder", "failing", nullptr, 2,
       "recorder ran\nrecorder ran\n", 0},
      {"beside a link's target", links / "Vorpane", "recorder", "failing", nullptr, 2,
       "recorder ran\nrecorder ran\n", 0},
      {"on the path", bin / "Vorpane", nullptr, "recorder", nullptr, 2,
       "recorder ran\nrecorder ran\n", 0},
      {"beside, but not a program: on the path", bin / "Vorpane", "plain", "recorder", nullptr, 2,
       "recorder ran\nrecorder ran\n", 0},
      {"none", bin / "Vorpane", nullptr, nullptr, nullptr, 0,
       "Could not execute COMMAND.COM, DosError :2\n", 1},
      {"COMSPEC set but empty", bin / "Vorpane", "recorder", "recorder", "", 0,
       "Could not execute COMMAND.COM, DosError :2\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(log_);
    // Sets up doscmd in bin and on PATH for this case: a symlink to the recorder or to the failing
    // script, a plain non-program file, or nothing.
    for (const auto& [dir, what] : {std::pair{bin, c.beside}, std::pair{path, c.on_path}}) {
      std::filesystem::remove(dir / "doscmd");
      if (!what) continue;
      if (std::string(what) == "recorder")
        std::filesystem::create_symlink(RECORDER_PROGRAM, dir / "doscmd");
      else if (std::string(what) == "failing")
        std::filesystem::create_symlink(root_ / "failing", dir / "doscmd");
      else
        testing::WriteFile(dir / "doscmd", "not a program");
    }
    Write("w.WLD", "GRPH g\r\nNODL\r\n");
    testing::RunOptions options;
    options.cwd = work_;
    // PATH is only the path directory, so a doscmd found there came from the setup above.
    options.env = {{"RECORDER_LOG", log_.string()}, {"PATH", path.string()}};
    if (c.comspec)
      options.env.push_back({"COMSPEC", c.comspec});
    else
      options.unset_env.push_back("COMSPEC");
    // The builder is run as either the copy or the link, so the link case shows the search starts
    // from where the link leads.
    auto r = testing::Run(c.builder.string(), {"w", "b"}, options);
    // The failing script exits 7, so a status of 0 and the recorder's lines show the PATH doscmd
    // was not taken while bin had one.
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    EXPECT_EQ(Calls().size(), std::size_t(c.calls));
    EXPECT_TRUE(r.out.ends_with(std::string("Starting squish92 -n & b\n") + c.ending)) << r.out;
  }
}

// A COMSPEC without a directory is looked up on PATH, here found in root_/bin before the system
// folders.
TEST_F(VorpaneTest, FindsTheInterpreterOnThePath) {
  std::filesystem::create_directory(root_ / "bin");
  std::filesystem::create_symlink(RECORDER_PROGRAM, root_ / "bin" / "interp");
  Write("w.WLD", "GRPH g\r\nNODL\r\n");
  testing::RunOptions options;
  options.cwd = work_;
  options.env = {{"RECORDER_LOG", log_.string()},
                 {"COMSPEC", "interp"},
                 {"PATH", (root_ / "bin").string() + ":/usr/bin:/bin"}};
  auto r = testing::Run(VORPANE_PROGRAM, {"w", "b"}, options);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(Calls().size(), 2u);
}

}  // namespace
}  // namespace ostrovan::world
