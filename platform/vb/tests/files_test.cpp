/*
 * Exercises the runtime's file functions from the outside: text written and read in Windows-1252
 * with its line ends, the runtime numbers raised for bad file numbers, modes and system failures,
 * binary and record access, paths matched without regard to case, Dir listings, file management,
 * and what is made in a suite shared by several accounts. Each test works in its own TempFolder,
 * opening files by number, and gets the number an action raised through ErrorOf. The fixture's
 * TearDown calls vb::Close with no number after each test. Tests that need another account skip
 * unless they run as root.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/testsupport/child_process.h"
#include "platform/testsupport/error_of.h"
#include "platform/testsupport/temp_folder.h"
#include "platform/vb/file_system.h"
#include "platform/vb/numbered_file.h"
#include "platform/vb/vb.h"

namespace {

using testsupport::ErrorOf;
using testsupport::TempFolder;
using vb::OpenMode;

class Files : public ::testing::Test {
 protected:
  void TearDown() override { vb::Close(); }
  TempFolder folder;
};

// "中" has no Windows-1252 byte, so it is written as "?"; LineEnd::None leaves "x" without a line
// end, so "y" joins it on one line.
TEST_F(Files, PrintWritesWindows1252WithCrLf) {
  vb::Open(folder / "out.txt", OpenMode::Output, 1);
  vb::Print(1, "Año ñandú € Nº");
  vb::Print(1, "中");
  vb::Print(1, "x", vb::LineEnd::None);
  vb::Print(1, "y");
  vb::Close(1);
  // The literal is split after \xF1 because a hex escape takes every hex digit that follows, and
  // "a" is one.
  EXPECT_EQ(folder.Read("out.txt"), "A\xF1o \xF1" "and\xFA \x80 N\xBA\r\n?\r\nxy\r\n");
}

// Append keeps what is there, Output empties the file first, and Append to a missing name makes an
// empty file.
TEST_F(Files, OutputReplacesAndAppendAdds) {
  folder.Write("log.txt", "old\r\n");
  vb::Open(folder / "log.txt", OpenMode::Append, 1);
  vb::Print(1, "new");
  vb::Close(1);
  EXPECT_EQ(folder.Read("log.txt"), "old\r\nnew\r\n");
  vb::Open(folder / "log.txt", OpenMode::Output, 1);
  vb::Print(1, "only");
  vb::Close(1);
  EXPECT_EQ(folder.Read("log.txt"), "only\r\n");
  vb::Open(folder / "fresh.txt", OpenMode::Append, 1);
  vb::Close(1);
  EXPECT_EQ(folder.Read("fresh.txt"), "");
}

TEST_F(Files, LineInputAcceptsCrLfLfAndCr) {
  // The last line has no line end and still comes whole; "\xD1" is split from "e" for the same
  // hex-escape reason, and it comes back as "Ñ".
  folder.Write("in.txt", "a\r\nb\nc\rd\r\n\r\n\xD1" "e");
  vb::Open(folder / "in.txt", OpenMode::Input, 1);
  std::vector<std::string> lines;
  while (!vb::Eof(1)) lines.push_back(vb::LineInput(1));
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "d", "", "Ñe"}));
  EXPECT_EQ(ErrorOf([] { vb::LineInput(1); }), 62);
}

// Lines are read in pieces; a line of any length comes whole, its
// Windows-1252 characters wherever they fall.
TEST_F(Files, LineInputReadsLongLinesWhole) {
  std::vector<std::string> written;
  std::string file;
  // Lengths on either side of 256 and 512 put the line end just before, at and just after those
  // sizes; for 255 the Ñ sits at 127 and "|" at 254.
  for (std::size_t length : {255u, 256u, 257u, 511u, 512u, 1300u}) {
    std::string line(length, 'x');
    line[length / 2] = '\xD1';
    line[length - 1] = '|';
    file += line + "\r\n";
    written.push_back(line);
  }
  folder.Write("long.txt", file);
  vb::Open(folder / "long.txt", OpenMode::Input, 1);
  for (const std::string& line : written) {
    // The one Windows-1252 byte comes back as the two-byte "Ñ", so the expected line is rebuilt
    // around it.
    std::string expected = line.substr(0, line.size() / 2) + "Ñ" + line.substr(line.size() / 2 + 1);
    EXPECT_EQ(vb::LineInput(1), expected) << line.size();
  }
  EXPECT_TRUE(vb::Eof(1));
}

// A line is taken from the stream's read-ahead in pieces: lines that end at,
// before and after the read-ahead runs out, with each kind of line end, come
// whole, an ASCII line after one with a Windows-1252 character is not
// converted, and a read of characters goes on where the last line ended.
TEST_F(Files, LineInputTakesLinesAcrossTheReadAhead) {
  struct Caso {
    std::size_t largo;
    const char* fin;
    bool conEnie;
  };
  // The first lines take 40,494 bytes; the next ends where the 64 KiB
  // read-ahead does, and the one after has its CR LF split across the second.
  const Caso casos[] = {{4095, "\r\n", false}, {1, "\n", true},      {4096, "\r", false},
                        {4094, "\r\n", true},  {8193, "\n", false},  {0, "\r\n", false},
                        {20000, "\r", true},   {3, "\r\n", false},   {25040, "\r\n", true},
                        {65535, "\r\n", false}, {2, "\n", false}};
  std::string file;
  std::vector<std::string> expected;
  for (const Caso& c : casos) {
    std::string line(c.largo, 'y');
    // The length test keeps an empty line from writing at index -1.
    if (c.conEnie && c.largo > 0) line[c.largo - 1] = '\xD1';
    file += line + c.fin;
    expected.push_back(c.conEnie && c.largo > 0 ? line.substr(0, c.largo - 1) + "Ñ" : line);
  }
  // "tail" has no line end, so after the lines, Input(3) gives "tai" and LineInput the "l" that is
  // left, from the same position.
  folder.Write("ahead.txt", file + "tail");
  // The tenth line starts at 65,536 and runs 65,535 bytes, so its CR is byte 131,071, the last of
  // 131,072, and its LF lies beyond.
  vb::Open(folder / "ahead.txt", OpenMode::Input, 1);
  for (const std::string& line : expected) EXPECT_EQ(vb::LineInput(1), line) << line.size();
  EXPECT_EQ(vb::Input(3, 1), "tai");
  EXPECT_EQ(vb::LineInput(1), "l");
  EXPECT_TRUE(vb::Eof(1));
}

// Input reads characters as they stand: line ends stay, a Windows-1252 byte is
// one character, and a read past the end raises 62 without moving on.
TEST_F(Files, InputReadsCharactersWithTheirLineEnds) {
  folder.Write("in.txt", "Casilla 500\r\nA\xF1o\r\n");
  vb::Open(folder / "in.txt", OpenMode::Input, 1);
  struct Case {
    long long length;
    std::string text;
  } cases[] = {{0, ""}, {7, "Casilla"}, {6, " 500\r\n"}, {3, "Año"}};
  // Input(6) keeps the CR LF as two characters, and Input(3) over "A\xF1o" reads the Windows-1252
  // byte as one character.
  for (const Case& c : cases) EXPECT_EQ(vb::Input(c.length, 1), c.text) << c.length;
  // Only the CR LF is left, so asking for three raises 62 and the position stays: the next
  // Input(2) still gets it.
  EXPECT_EQ(ErrorOf([] { vb::Input(3, 1); }), 62);
  EXPECT_EQ(vb::Input(2, 1), "\r\n");
  EXPECT_TRUE(vb::Eof(1));
  vb::Close(1);
  vb::Open(folder / "in.txt", OpenMode::Input, 1);
  EXPECT_EQ(vb::Input(vb::LOF(1), 1), "Casilla 500\r\nAño\r\n");
  // A negative length raises 5, a file open for Output raises 54 and a number not open raises 52.
  EXPECT_EQ(ErrorOf([] { vb::Input(-1, 1); }), 5);
  vb::Open(folder / "out.txt", OpenMode::Output, 2);
  EXPECT_EQ(ErrorOf([] { vb::Input(1, 2); }), 54);
  EXPECT_EQ(ErrorOf([] { vb::Input(1, 3); }), 52);
}

// A final CR LF ends the last line; it does not start an empty one, so Eof is true after one read.
TEST_F(Files, LastLineEndDoesNotMakeAnEmptyLine) {
  folder.Write("in.txt", "uno\r\n");
  vb::Open(folder / "in.txt", OpenMode::Input, 1);
  EXPECT_EQ(vb::LineInput(1), "uno");
  EXPECT_TRUE(vb::Eof(1));
}

TEST_F(Files, FileNumbersAndModesRaiseTheRuntimeNumbers) {
  folder.Write("a.txt", "x");
  std::filesystem::create_directory(folder / "sub");
  // Number 1 stays open on a.txt for Input, so the cases below that name number 1, or a.txt in any
  // case, raise 55.
  vb::Open(folder / "a.txt", OpenMode::Input, 1);
  struct Case {
    const char* what;
    std::function<void()> action;
    int number;
  } cases[] = {
      {"missing file", [&] { vb::Open(folder / "none.txt", OpenMode::Input, 2); }, 53},
      {"missing folder", [&] { vb::Open(folder / "nodir/a.txt", OpenMode::Output, 2); }, 76},
      {"binary read of a missing file", [&] { vb::Open(folder / "none.bin", OpenMode::BinaryRead, 2); }, 53},
      {"number in use", [&] { vb::Open(folder / "b.txt", OpenMode::Output, 1); }, 55},
      {"output while open", [&] { vb::Open(folder / "a.txt", OpenMode::Output, 2); }, 55},
      {"append while open", [&] { vb::Open(folder / "A.TXT", OpenMode::Append, 2); }, 55},
      {"folder as a file", [&] { vb::Open(folder / "sub", OpenMode::Input, 2); }, 75},
      {"empty name", [&] { vb::Open("", OpenMode::Input, 2); }, 75},
      {"number 0", [&] { vb::Open(folder / "b.txt", OpenMode::Output, 0); }, 52},
      {"number 512", [&] { vb::Open(folder / "b.txt", OpenMode::Output, 512); }, 52},
      {"closed number", [] { vb::Close(9); }, 52},
      {"print to input", [] { vb::Print(1, "x"); }, 54},
      {"binary get from input", [] { vb::Get(1, 1); }, 54},
      {"record length 0", [&] { vb::Open(folder / "r.dat", OpenMode::Random, 2, 0); }, 59},
  };
  // A failed Open leaves its number free: number 2 is taken again below.
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.action), c.number) << c.what;
  vb::Open(folder / "a.txt", OpenMode::Input, 2);
  vb::Open(folder / "b.txt", OpenMode::Output, 3);
  EXPECT_EQ(ErrorOf([] { vb::LineInput(3); }), 54);
  // Numbers 1 to 3 are open, so FreeFile gives 4; once 1 is closed it gives 1, the lowest free
  // number.
  EXPECT_EQ(vb::FreeFile(), 4);
  vb::Close(1);
  EXPECT_EQ(vb::FreeFile(), 1);
}

TEST_F(Files, PermissionDeniedIsSeventy) {
  folder.Write("locked.txt", "x");
  // The folder is opened to all, so only the file's own bits refuse the read.
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
  std::filesystem::permissions(folder / "locked.txt", std::filesystem::perms::none);
  EXPECT_EQ(testsupport::RunBoundByPermissions(
                [&] { return ErrorOf([&] { vb::Open(folder / "locked.txt", OpenMode::Input, 1); }); }),
            70);
}

TEST_F(Files, OperatingSystemFailuresMapToRuntimeNumbers) {
  folder.Write("there.txt", "x");
  struct Case {
    int err;
    std::string path;
    int number;
  } cases[] = {
      {ENOENT, folder / "missing.txt", 53}, {ENOENT, folder / "nodir/missing.txt", 76},
      {ENOTDIR, folder / "there.txt/x", 76}, {EACCES, folder / "there.txt", 70},
      {EPERM, folder / "there.txt", 70},    {ENOSPC, folder / "there.txt", 61},
      {EDQUOT, folder / "there.txt", 61},   {EIO, folder / "there.txt", 57},
      {ENXIO, folder / "there.txt", 68},    {ENOMEDIUM, folder / "there.txt", 71},
      {ENAMETOOLONG, folder / "x", 64},     {EMFILE, folder / "x", 67},
      {EISDIR, folder.Path(), 75},          {EROFS, folder / "there.txt", 75},
  };
  // ENOENT gives 53 where the folder exists and 76 where it is missing: the path, not only the
  // errno, chooses the number.
  for (const Case& c : cases) EXPECT_EQ(vb::FileErrorNumber(c.err, c.path), c.number) << c.err;
}

TEST_F(Files, BinaryAndRandomAccess) {
  vb::Open(folder / "data.bin", OpenMode::BinaryWrite, 1);
  vb::Put(1, std::string("\x00\x01\xFF", 3));
  // Writing at position 5 after three bytes leaves byte 4 as a zero, so the file is six bytes
  // long.
  vb::Put(1, "AB", 5);
  vb::Close(1);
  EXPECT_EQ(folder.Read("data.bin"), std::string("\x00\x01\xFF\x00" "AB", 6));
  vb::Open(folder / "data.bin", OpenMode::BinaryRead, 1);
  EXPECT_EQ(vb::LOF(1), 6);
  // Get(1, 2, 5) reads two bytes from position 5, the last ones, so Eof is true after it.
  EXPECT_EQ(vb::Get(1, 2, 5), "AB");
  EXPECT_TRUE(vb::Eof(1));
  EXPECT_EQ(vb::Get(1, 3, 2), std::string("\x01\xFF\x00", 3));
  // After bytes 2 to 4 the position is 5; nine bytes are asked for and only the two left come
  // back.
  EXPECT_EQ(vb::Get(1, 9), "AB");
  vb::Close(1);

  // Records are four bytes: record 2 is written first, and the file still ends up as records 1 and
  // 2 in order.
  vb::Open(folder / "rec.dat", OpenMode::Random, 2, 4);
  vb::PutRecord(2, 2, "WXYZ");
  vb::PutRecord(2, 1, "abcd");
  EXPECT_EQ(vb::GetRecord(2, 2), "WXYZ");
  // Record 3 lies past the end and comes back as four zero bytes.
  EXPECT_EQ(vb::GetRecord(2, 3), std::string(4, '\0'));
  EXPECT_EQ(ErrorOf([] { vb::PutRecord(2, 1, "toolong"); }), 59);
  EXPECT_EQ(ErrorOf([] { vb::GetRecord(2, 0); }), 63);
  vb::Close(2);
  EXPECT_EQ(folder.Read("rec.dat"), "abcdWXYZ");
}

TEST_F(Files, PathsIgnoreCaseAndTakeBackslashes) {
  std::filesystem::create_directories(folder / "Datos/Sub");
  folder.Write("Datos/Sub/Mens.TXT", "old");
  // Each existing part is matched without regard to case and given its name on disk; a missing
  // last part keeps the name as typed.
  EXPECT_EQ(vb::ResolvePath(folder.Path() + "\\DATOS\\sub\\mens.txt"), folder / "Datos/Sub/Mens.TXT");
  EXPECT_EQ(vb::ResolvePath(folder.Path() + "\\datos\\nuevo.txt"), folder / "Datos/nuevo.txt");
  EXPECT_EQ(vb::ResolvePath(folder.Path() + "\\datos\\"), folder / "Datos/");
  EXPECT_EQ(vb::ResolvePath(folder.Path() + "/nada/x.txt"), folder / "nada/x.txt");
  vb::Open(folder.Path() + "\\DATOS\\SUB\\MENS.TXT", OpenMode::Output, 1);
  vb::Print(1, "new");
  vb::Close(1);
  EXPECT_EQ(folder.Read("Datos/Sub/Mens.TXT"), "new\r\n");
}

TEST_F(Files, ResolvePathTakesTheFirstMatchInNameOrder) {
  folder.Write("DATA.txt", "1");
  folder.Write("data.TXT", "2");
  // Both names match "Data.txt", and "DATA.txt" comes first in byte order; an exact match is taken
  // as it stands.
  EXPECT_EQ(vb::ResolvePath(folder / "Data.txt"), folder / "DATA.txt");
  EXPECT_EQ(vb::ResolvePath(folder / "data.TXT"), folder / "data.TXT");
}

TEST_F(Files, DirListsOrdinaryFilesMatchingWildcards) {
  for (const char* name : {"beta.txt", "Alfa.TXT", "gamma.dat", ".oculto.txt", "LEEME"})
    folder.Write(name, "x");
  std::filesystem::create_directory(folder / "carpeta.txt");
  auto listing = [](const std::string& pattern) {
    std::vector<std::string> names;
    for (std::string name = vb::Dir(pattern); !name.empty(); name = vb::Dir()) names.push_back(name);
    return names;
  };
  using Names = std::vector<std::string>;
  const std::string at = folder.Path() + "\\";
  // Hidden names that start with "." are left out, and so is the folder carpeta.txt even though it
  // matches.
  EXPECT_EQ(listing(at + "*.txt"), (Names{"Alfa.TXT", "beta.txt"}));
  EXPECT_EQ(listing(at + "?ETA.*"), (Names{"beta.txt"}));
  // "*.*" matches LEEME, which has no dot; LEEME comes after gamma.dat, so the order ignores case,
  // where byte order would put "L" first.
  EXPECT_EQ(listing(at + "*.*"), (Names{"Alfa.TXT", "beta.txt", "gamma.dat", "LEEME"}));
  EXPECT_EQ(listing(at), (Names{"Alfa.TXT", "beta.txt", "gamma.dat", "LEEME"}));
  EXPECT_EQ(listing(at + "alfa.txt"), (Names{"Alfa.TXT"}));
  EXPECT_EQ(listing(at + "carpeta.txt"), Names{});
  // "?" stands for exactly one character, and no name has a one-character stem.
  EXPECT_EQ(listing(at + "?.txt"), Names{});
  EXPECT_EQ(vb::Dir(""), "");
  // Once Dir("") has given "", a Dir() with no pattern raises 5.
  EXPECT_EQ(ErrorOf([] { vb::Dir(); }), 5);
  EXPECT_EQ(ErrorOf([&] { vb::Dir(at + "nada\\*.txt"); }), 76);
}

TEST_F(Files, KillCopyRenameAndFolders) {
  folder.Write("a.tmp", "1");
  folder.Write("b.TMP", "2");
  folder.Write("keep.txt", "3");
  // The wildcard matches without regard to case, so both a.tmp and b.TMP go; the second Kill, with
  // nothing to match, raises 53.
  vb::Kill(folder.Path() + "\\*.tmp");
  EXPECT_EQ(vb::Dir(folder / "*.*"), "keep.txt");
  EXPECT_EQ(vb::Dir(), "");
  EXPECT_EQ(ErrorOf([&] { vb::Kill(folder / "*.tmp"); }), 53);

  vb::FileCopy(folder / "KEEP.TXT", folder / "copy.txt");
  EXPECT_EQ(folder.Read("copy.txt"), "3");
  EXPECT_EQ(vb::FileLen(folder / "copy.txt"), 1);
  EXPECT_EQ(ErrorOf([&] { vb::FileCopy(folder / "none.txt", folder / "x.txt"); }), 53);
  EXPECT_EQ(ErrorOf([&] { vb::FileCopy(folder / "keep.txt", folder / "nodir/x.txt"); }), 76);
  EXPECT_EQ(ErrorOf([&] { vb::FileLen(folder / "none.txt"); }), 53);

  vb::Name(folder / "copy.txt", folder / "moved.txt");
  EXPECT_EQ(folder.Read("moved.txt"), "3");
  // Name onto an existing file raises 58.
  EXPECT_EQ(ErrorOf([&] { vb::Name(folder / "moved.txt", folder / "keep.txt"); }), 58);
  EXPECT_EQ(ErrorOf([&] { vb::Name(folder / "none.txt", folder / "x.txt"); }), 53);

  vb::Open(folder / "keep.txt", OpenMode::Output, 1);
  // While keep.txt is open for Output, Kill raises 75 and FileCopy from it raises 70.
  EXPECT_EQ(ErrorOf([&] { vb::Kill(folder / "keep.txt"); }), 75);
  EXPECT_EQ(ErrorOf([&] { vb::FileCopy(folder / "keep.txt", folder / "y.txt"); }), 70);
  vb::Close(1);

  vb::MkDir(folder.Path() + "\\Nueva");
  // A folder that exists under another case raises 75, as does RmDir of a folder that still holds
  // a file.
  EXPECT_EQ(ErrorOf([&] { vb::MkDir(folder / "nueva"); }), 75);
  EXPECT_EQ(ErrorOf([&] { vb::MkDir(folder / "no/existe"); }), 76);
  folder.Write("Nueva/f.txt", "x");
  EXPECT_EQ(ErrorOf([&] { vb::RmDir(folder / "NUEVA"); }), 75);
  vb::Kill(folder / "nueva/F.TXT");
  vb::RmDir(folder / "NUEVA");
  EXPECT_FALSE(std::filesystem::exists(folder / "Nueva"));
  EXPECT_EQ(ErrorOf([&] { vb::RmDir(folder / "Nueva"); }), 76);
  EXPECT_EQ(ErrorOf([&] { vb::ChDir(folder / "Nueva"); }), 76);
}

// In a suite several accounts share, what the runtime makes in the suite's
// folders (a file, a folder) takes the database's group and the bits it gives
// its owner and group whatever the umask, none for any other account even
// where the database gives them reading, and another account's file this one
// may not write is written anew in its place; outside the suite what is made
// keeps what the system gives it. A link another account planted in the suite is never
// written through.
TEST_F(Files, WhatIsMadeInASharedSuiteTakesTheDatabasesGroupAndBits) {
  // The test gives files and a link to other accounts and runs the runtime in a child as another
  // account.
  if (!testsupport::CanTakeAccounts()) GTEST_SKIP() << "only root runs a child as another account";
  testsupport::SharingGroup oficina;
  std::filesystem::create_directories(folder / "zep/RPT");
  std::filesystem::create_directories(folder / "fuera");
  folder.Write("zep/TESCA.MDB", "");
  folder.Write("zep/RPT/ajeno.txt", "viejo");
  testsupport::ShareWithGroup(folder.Path(), oficina.group);
  // The database's bits 0664 become 0660 for what is made: the suite keeps the owner's and the
  // group's bits and drops the others' read bit.
  ASSERT_EQ(chmod((folder / "zep/TESCA.MDB").c_str(), 0664), 0);
  std::string ajeno = folder / "zep/RPT/ajeno.txt";
  // The results are joined with "|" so that both calls always run and either failing fails the
  // assertion.
  ASSERT_EQ(chown(ajeno.c_str(), 4301, 4301) | chmod(ajeno.c_str(), 0644), 0);
  // A link planted in the suite to a file outside it, which the account may write.
  std::string secreto = folder / "fuera/secreto.txt";
  folder.Write("fuera/secreto.txt", "");
  ASSERT_EQ(chown(secreto.c_str(), 4302, 4302) | chmod(secreto.c_str(), 0600), 0);
  std::string enlace = folder / "zep/RPT/enlace.txt";
  std::filesystem::create_symlink(secreto, enlace);
  ASSERT_EQ(lchown(enlace.c_str(), 4301, 4301), 0);
  EXPECT_EQ(testsupport::RunInChild([&] {
    vb::ShareSuite(folder / "zep/TESCA.MDB");
    for (const char* archivo : {"zep/RPT/nuevo.txt", "zep/RPT/ajeno.txt", "fuera/libre.txt"})
      vb::Print(vb::NumberedFile(folder / archivo, OpenMode::Output).Number(), "nuevo");
    vb::MkDir(folder / "zep/RPT/REG");
    // Writing through the link that another account planted raises 70, and secreto.txt stays
    // empty.
    return ErrorOf([&] { vb::NumberedFile(enlace, OpenMode::Output); });
  }, &oficina.second), 70);
  EXPECT_EQ(folder.Read("fuera/secreto.txt"), "");
  const std::pair<const char*, std::vector<unsigned>> made[] = {
      {"zep/RPT/nuevo.txt", {4302, 4300, 0660}}, {"zep/RPT/ajeno.txt", {4302, 4300, 0660}},
      {"zep/RPT/REG", {4302, 4300, 0770}}, {"fuera/libre.txt", {4302, 4302, 0644}},
      {"fuera/secreto.txt", {4302, 4302, 0600}}};
  for (const auto& [name, owners] : made) {
    struct stat info {};
    stat((folder / name).c_str(), &info);
    EXPECT_EQ((std::vector<unsigned>{info.st_uid, info.st_gid, info.st_mode & 07777u}), owners) << name;
  }
  // ajeno.txt, another account's file with 0644, could not be written, so it was removed and made
  // anew: new owner, the suite's group and bits, and the new contents.
  EXPECT_EQ(folder.Read("zep/RPT/ajeno.txt"), "nuevo\r\n");
}

// No file function reaches through a link another account planted in a
// folder others may write, to read, write, copy, move, remove or make
// anything, nor writes a file with a second name: each is a refused
// permission, and what lies outside is left as it was.
TEST_F(Files, NoFileFunctionActsThroughALinkAnotherAccountPlanted) {
  if (geteuid() != 0) GTEST_SKIP() << "only root gives a link another account";
  std::filesystem::create_directories(folder / "zep/RPT");
  std::filesystem::create_directories(folder / "fuera/vacia");
  folder.Write("fuera/secreto.txt", "secreto");
  folder.Write("zep/RPT/a.txt", "a");
  // The zep folder is opened to all, so any account may have put a link or a file in it.
  std::filesystem::permissions(folder / "zep", std::filesystem::perms::all);
  std::string enlace = folder / "zep/ENLACE";
  std::filesystem::create_symlink(folder / "fuera", enlace);
  ASSERT_EQ(lchown(enlace.c_str(), 4302, 4302), 0);
  // duro.txt is a second name for secreto.txt, inside zep, for the Output and Append cases.
  std::filesystem::create_hard_link(folder / "fuera/secreto.txt", folder / "zep/RPT/duro.txt");
  const std::pair<const char*, std::function<void()>> casos[] = {
      {"Open Output", [&] { vb::NumberedFile(enlace + "/nuevo.txt", OpenMode::Output); }},
      {"Open Append", [&] { vb::NumberedFile(enlace + "/secreto.txt", OpenMode::Append); }},
      {"Open Input", [&] { vb::NumberedFile(enlace + "/secreto.txt", OpenMode::Input); }},
      {"FileCopy to", [&] { vb::FileCopy(folder / "zep/RPT/a.txt", enlace + "/secreto.txt"); }},
      {"FileCopy from", [&] { vb::FileCopy(enlace + "/secreto.txt", folder / "zep/RPT/copia.txt"); }},
      {"Name", [&] { vb::Name(folder / "zep/RPT/a.txt", enlace + "/movido.txt"); }},
      {"Kill", [&] { vb::Kill(enlace + "/secreto.txt"); }},
      {"Dir", [&] { vb::Dir(enlace + "/*.txt"); }},
      {"MkDir", [&] { vb::MkDir(enlace + "/nueva"); }},
      {"RmDir", [&] { vb::RmDir(enlace + "/vacia"); }},
      {"Output over a second name", [&] { vb::NumberedFile(folder / "zep/RPT/duro.txt", OpenMode::Output); }},
      {"Append to a second name", [&] { vb::NumberedFile(folder / "zep/RPT/duro.txt", OpenMode::Append); }},
  };
  for (const auto& [caso, accion] : casos) EXPECT_EQ(ErrorOf(accion), 70) << caso;
  // Afterwards fuera holds only what it held before, and both files keep their contents.
  EXPECT_EQ(vb::FolderEntries(folder / "fuera"), (std::vector<std::string>{"secreto.txt", "vacia"}));
  EXPECT_EQ(folder.Read("fuera/secreto.txt"), "secreto");
  EXPECT_EQ(folder.Read("zep/RPT/a.txt"), "a");
}

TEST_F(Files, ChDirMovesTheCurrentFolder) {
  std::string before = vb::CurDir();
  std::filesystem::create_directory(folder / "Trabajo");
  // Backslashes and the wrong case reach Trabajo, and CurDir then gives its canonical path.
  vb::ChDir(folder.Path() + "\\trabajo");
  EXPECT_EQ(vb::CurDir(), std::filesystem::canonical(folder / "Trabajo").string());
  vb::Open("rel.txt", OpenMode::Output, 1);
  vb::Close(1);
  // The old current folder is restored before the check, which uses a full path, so later tests
  // are not affected.
  vb::ChDir(before);
  EXPECT_TRUE(std::filesystem::exists(folder / "Trabajo/rel.txt"));
}

TEST_F(Files, FileDateTimeIsTheLocalModificationTime) {
  folder.Write("f.txt", "x");
  vb::Date stamp = vb::FileDateTime(folder / "f.txt");
  // The stamp is local time, so it lies within five seconds of Now just after the write.
  EXPECT_LE(std::abs(vb::DateDiff("s", stamp, vb::Now())), 5);
}

TEST_F(Files, EndClosesOpenFiles) {
  // In Throw mode End throws ProgramEnded instead of ending the program, so the test can look at
  // its effects.
  vb::SetEndBehaviour(vb::EndBehaviour::Throw);
  vb::Open(folder / "pending.txt", OpenMode::Output, 1);
  vb::Print(1, "buffered");
  EXPECT_THROW(vb::End(), vb::ProgramEnded);
  // End writes out the buffered line and closes the file, so FreeFile gives 1 again.
  EXPECT_EQ(folder.Read("pending.txt"), "buffered\r\n");
  EXPECT_EQ(vb::FreeFile(), 1);
}

}  // namespace
