// The script machine's timing: when mouse steps are seen, when shots are
// taken, how lines are read, and the end of the script.
#include "pc/script_machine.h"

#include <gtest/gtest.h>

#include "common/dos_error.h"
#include "pc/script.h"
#include "tests/support/support.h"

namespace ostrovan::pc {
namespace {

using ostrovan::testing::Exists;
using ostrovan::testing::ReadFile;
using ostrovan::testing::TempDir;

struct ScriptMachineTest : ::testing::Test {
  TempDir dir;
  std::unique_ptr<ScriptMachine> Machine(std::string text) {
    // "@" stands for the test's directory in shot names.
    for (std::size_t at; (at = text.find('@')) != std::string::npos;)
      text.replace(at, 1, dir.path().string() + "/");
    ParsedScript s = ParseScript(text);
    EXPECT_EQ(s.bad_line, 0) << s.problem;
    return std::make_unique<ScriptMachine>(std::move(s.steps), HostDisk());
  }
};

TEST_F(ScriptMachineTest, EveryMouseStepIsSeenByAMouseRead) {
  auto m = Machine("mouse 1 2 1\nmouse 3 4 2\nkey a\nmouse 5 6 0\nkey b\n");
  EXPECT_FALSE(m->KeyPressed());
  EXPECT_EQ(m->ReadMouse().x, 1);
  EXPECT_FALSE(m->KeyPressed());
  EXPECT_EQ(m->ReadMouse().buttons, 2);
  EXPECT_TRUE(m->KeyPressed());
  EXPECT_TRUE(m->KeyPressed());  // asking again takes nothing
  EXPECT_EQ(m->ReadKey(), 'a');
  // reading a character applies the mouse steps on the way
  EXPECT_EQ(m->ReadKey(), 'b');
  EXPECT_EQ(m->ReadMouse().x, 5);
  EXPECT_EQ(m->ReadMouse().buttons, 0);
}

TEST_F(ScriptMachineTest, ShotsWaitUntilTheKeyBeforeThemIsRead) {
  auto m = Machine("key Right\nshot @a.txt\nkey x\n");
  EXPECT_EQ(m->ReadKey(), 0);
  EXPECT_TRUE(m->KeyPressed());
  EXPECT_FALSE(Exists(dir / "a.txt"));
  m->WriteText("after the scan code");
  EXPECT_EQ(m->ReadKey(), 77);
  EXPECT_FALSE(Exists(dir / "a.txt"));
  m->WriteText("!");
  EXPECT_EQ(m->ReadKey(), 'x');
  EXPECT_EQ(ReadFile(dir / "a.txt"), "after the scan code!\n" + std::string(24, '\n'));
}

TEST_F(ScriptMachineTest, GraphicsShotIsAPgmOfPaletteIndexes) {
  auto m = Machine("shot @g.pgm\nkey x\n");
  m->SetGraphicsMode();
  m->Screen()[0] = 75;
  m->Screen()[320 * 199 + 319] = 255;
  m->KeyPressed();
  std::string pgm = ReadFile(dir / "g.pgm");
  ASSERT_EQ(pgm.size(), 15u + 64000u);
  EXPECT_EQ(pgm.substr(0, 15), "P5\n320 200\n255\n");
  EXPECT_EQ(pgm[15], 75);
  EXPECT_EQ(std::uint8_t(pgm.back()), 255);
  EXPECT_EQ(pgm[16], 0);
}

TEST_F(ScriptMachineTest, ModeSwitchesClearTheScreens) {
  auto m = Machine("shot @t.txt\nkey x\n");
  m->WriteText("old");
  m->SetGraphicsMode();
  m->Screen()[5] = 9;
  m->SetGraphicsMode();
  EXPECT_EQ(m->Screen()[5], 0);
  m->SetTextMode();
  m->ReadKey();
  EXPECT_EQ(ReadFile(dir / "t.txt"), std::string(25, '\n'));
}

TEST_F(ScriptMachineTest, ReadLineEditsAndEchoes) {
  auto m = Machine(
      "line abc\nkey x\nkey Backspace\nkey Up\nkey y\nkey Enter\nline 123456\nshot @t.txt\nkey "
      "q\n");
  m->WriteText("> ");
  EXPECT_EQ(m->ReadLine(255), "abc");
  EXPECT_EQ(m->ReadLine(255), "y");
  EXPECT_EQ(m->ReadLine(4), "1234");
  EXPECT_EQ(m->ReadKey(), 'q');
  std::string text = ReadFile(dir / "t.txt");
  EXPECT_TRUE(text.starts_with("> abc\ny\n1234\n"));
}

// A line being typed shows on the screen key by key, as the window shows it,
// and takes the same keys: printable ones, Backspace, and Esc, which wipes
// what was typed; other control characters are not part of a name.
TEST_F(ScriptMachineTest, LineBeingTypedShowsOnTheScreen) {
  auto m = Machine(
      "key a\nkey b\nkey c\nkey Backspace\nshot @typed.txt\n"
      "key Tab\nkey code 26\nkey code 127\nkey d\nkey Esc\nshot @wiped.txt\n"
      "key x\nkey code 7\nkey \xe9\nkey Enter\nshot @done.txt\nkey q\n");
  ::testing::internal::CaptureStdout();
  m->WriteText("> ");
  EXPECT_EQ(m->ReadLine(255), "x\xe9");
  EXPECT_EQ(m->ReadKey(), 'q');
  // standard output gets the line once, when Enter ends it
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "> x\xe9\n");
  EXPECT_EQ(ReadFile(dir / "typed.txt"), "> ab\n" + std::string(24, '\n'));
  EXPECT_EQ(ReadFile(dir / "wiped.txt"), ">\n" + std::string(24, '\n'));
  EXPECT_EQ(ReadFile(dir / "done.txt"), "> x\xe9\n" + std::string(24, '\n'));
}

TEST_F(ScriptMachineTest, UsedUpScriptIsCtrlBreak) {
  auto m = Machine("key a\n");
  EXPECT_EQ(m->ReadKey(), 'a');
  try {
    m->KeyPressed();
    FAIL() << "no stop";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.status, 255);
  }
  auto empty = Machine("");
  EXPECT_THROW(empty->ReadLine(10), ProgramStop);
}

// A close comes after the keys before it: it is waiting once they are read,
// it ends a line, and a key read passes over it. Looking for one when a key
// comes next carries out no shot early.
TEST_F(ScriptMachineTest, CloseIsWaitingOnceTheKeysBeforeItAreRead) {
  auto m = Machine(
      "key a\nshot @before.txt\nclose\nkey b\nshot @after.txt\nkey c\nline xy\nclose\nkey d\n");
  EXPECT_FALSE(m->TakeClose());  // 'a' comes first
  EXPECT_EQ(m->ReadKey(), 'a');
  m->WriteText("1");
  EXPECT_TRUE(m->KeyPressed());
  EXPECT_EQ(ReadFile(dir / "before.txt"), "1\n" + std::string(24, '\n'));
  EXPECT_TRUE(m->TakeClose());
  EXPECT_FALSE(m->TakeClose());  // taken once
  EXPECT_EQ(m->ReadKey(), 'b');
  EXPECT_FALSE(m->TakeClose());
  EXPECT_FALSE(Exists(dir / "after.txt"));
  EXPECT_EQ(m->ReadKey(), 'c');
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(m->ReadLine(10), "xy");
  EXPECT_EQ(m->ReadLine(10), "");  // ended by the close, which stays
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "xy\n\n");
  EXPECT_EQ(m->ReadKey(), 'd');  // a key read passes over it...
  EXPECT_TRUE(m->TakeClose());   // ...and it stays for TakeClose
}

TEST_F(ScriptMachineTest, TitleLinesWriteTheTitleAsItIsThen) {
  auto m = Machine("title @1.txt\nkey a\ntitle @2.txt\n");
  m->SetTitle("first");
  EXPECT_EQ(m->ReadKey(), 'a');
  m->SetTitle("second - graph 3");
  m.reset();
  EXPECT_EQ(ReadFile(dir / "1.txt"), "first\n");
  EXPECT_EQ(ReadFile(dir / "2.txt"), "second - graph 3\n");
}

TEST_F(ScriptMachineTest, ShotsAfterTheLastInputAreTakenAtTheEnd) {
  auto m = Machine("key a\nshot @end.txt\nshot @end2.txt\n");
  m->ReadKey();
  m->WriteText("bye");
  m.reset();
  EXPECT_EQ(ReadFile(dir / "end.txt"), "bye\n" + std::string(24, '\n'));
  EXPECT_TRUE(Exists(dir / "end2.txt"));
}

}  // namespace
}  // namespace ostrovan::pc
