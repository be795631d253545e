// Unusual names end to end: blanks, bytes beyond ASCII, names far longer than
// their fields, and directories where the builder expects files.
#include "tests/world/vorpane_fixture.h"

namespace ostrovan::world {
namespace {

TEST_F(VorpaneTest, TakesNamesWithBlanksAndOtherBytesAsTheyStand) {
  // Latin-1 and UTF-8 bytes pass the upper-casing unchanged; the files are
  // found ignoring the case of their ASCII letters only.
  const std::string latin1 = "\xe9t\xe9";        // été in Latin-1
  const std::string utf8 = "\xc3\xbcn\xc3\xaf";  // ünï in UTF-8
  Write("my level.92p", Bytes(0, 100));
  Write(latin1 + ".92p", Bytes(1, 100));
  Write(utf8 + ".92p", Bytes(2, 100));
  Write("w\xf6rld.WLD",
        "GRPH my graph \xe9.d32\r\nPLAY my intro.dat\r\nLOAD my level.92p\r\nLOAD " + latin1 +
            ".92p\r\nLOAD " + utf8 + ".92p\r\nNODL\r\n");
  auto r = Vorpane({"w\xf6rld", "b"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Reading :w\xf6rld.WLD\nGraph Name: MY GRAPH \xe9.D32\n"), std::string::npos)
      << r.out;
  EXPECT_NE(
      r.out.find("Creating MY LEVEL.$$$\nCreating \xe9T\xe9.$$$\nCreating \xc3\xbcN\xc3\xaf.$$$\n"),
      std::string::npos)
      << r.out;
  EXPECT_EQ(File("filelist.$$$"), DosLines({"MY GRAPH \xe9.D32", "MY INTRO.DAT", "MY LEVEL.$$$",
                                            "\xe9T\xe9.$$$", "\xc3\xbcN\xc3\xaf.$$$"}));
  EXPECT_EQ(File("MY LEVEL.$$$"), Bytes(86, 14) + Tail28);
  EXPECT_EQ(File("\xe9T\xe9.$$$"), Bytes(87, 14) + Tail28);
  EXPECT_EQ(File("\xc3\xbcN\xc3\xaf.$$$"), Bytes(88, 14) + Tail28);
  EXPECT_TRUE(Has("w\xf6rld.ASM"));
  EXPECT_EQ(Tails(), (std::vector<std::string>{"/C squish92 -n @FileList.$$$ w\xf6rld.$$$",
                                               "/C b w\xf6rld"}));
}

TEST_F(VorpaneTest, ABlankInTheParameterEndsTheBaseName) {
  // DOS hands over the command tail without quoting: "my world" is the base
  // name "my" and the shell name "world".
  Write("my.WLD", "GRPH g\r\nNODL\r\n");
  auto r = Vorpane({"my world"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Reading :my.WLD\n"), std::string::npos) << r.out;
  EXPECT_EQ(Tails(),
            (std::vector<std::string>{"/C squish92 -n @FileList.$$$ my.$$$", "/C world my"}));
}

TEST_F(VorpaneTest, CutsLongScriptNamesToTheirFields) {
  const std::string a200(200, 'a'), g200(200, 'g'), p200(200, 'p');
  // The LOAD name is cut to 15 characters before it is looked for.
  Write(a200, Bytes(0, 100));
  Write("w.WLD", "GRPH " + g200 + "\r\nPLAY " + p200 + "\r\nLOAD " + a200 + "\r\n");
  auto r = Vorpane({"w", "b"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("Graph Name: " + std::string(95, 'G') + "\n"), std::string::npos) << r.out;
  EXPECT_TRUE(
      r.out.ends_with("Del all temp files.\n\nFile not found : " + std::string(15, 'A') + "\n"))
      << r.out;
  EXPECT_EQ(Files(), a200 + " w.WLD");
  EXPECT_TRUE(Calls().empty());

  // Without the LOAD line the long names reach the file list, cut.
  Write("w.WLD", "GRPH " + g200 + "\r\nPLAY " + p200 + "\r\nNODL\r\n");
  r = Vorpane({"w", "b"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(File("filelist.$$$"), DosLines({std::string(95, 'G'), std::string(15, 'P')}));
}

TEST_F(VorpaneTest, CutsALongBaseNameAndTheScriptNameWithIt) {
  // The base name keeps 100 characters; the script name, also of 100, then
  // has no room left for ".WLD".
  const std::string w100(100, 'w');
  Write(w100, "GRPH g\r\nNODL\r\n");
  auto r = Vorpane({std::string(200, 'w'), "b"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Reading :" + w100 + "\nGraph Name: G\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Creating " + w100 + ".ASM...\n"), std::string::npos) << r.out;
  EXPECT_TRUE(Has(w100 + ".ASM"));
  // The packer's command line is cut at 100 characters, the build's is not.
  const std::string packer = "squish92 -n @FileList.$$$ " + w100;
  EXPECT_EQ(Tails(), (std::vector<std::string>{"/C " + packer.substr(0, 100), "/C b " + w100}));
}

TEST_F(VorpaneTest, ALoadNameThatIsADirectoryIsNotFound) {
  Write("a.92p", Bytes(0, 90));
  std::filesystem::create_directory(work_ / "lvl.92p");
  Write("w.WLD", "GRPH g\r\nLOAD a.92p\r\nLOAD lvl.92p\r\n");
  auto r = Vorpane({"w", "b"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.ends_with("Creating A.$$$\nFile not found : LVL.92P\n")) << r.out;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Files(), "A.$$$ a.92p lvl.92p w.WLD");
  EXPECT_TRUE(std::filesystem::is_empty(work_ / "lvl.92p"));
  EXPECT_TRUE(Calls().empty());
}

}  // namespace
}  // namespace ostrovan::world
