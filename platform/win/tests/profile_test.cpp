/*
 * Checks the INI settings functions from the outside. Each test writes raw bytes into a temporary
 * folder that WINDIR and HOME point into, calls a read or write function, and compares either the
 * returned text or the exact bytes left on disk. The reads cover case-insensitive lookup, trimming
 * and quote removal, defaults, buffer truncation, finding a file by path and case, and
 * Windows-1252 decoding. The writes cover in-place edits, appends, file creation, encoding,
 * refusing text that breaks lines, whole-file replacement, and owners and permissions. Tests that
 * need a child process run as another account are skipped unless the process can take accounts.
 */
#include "platform/win/profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/testsupport/child_process.h"
#include "platform/testsupport/file_bytes.h"
#include "platform/testsupport/file_size_limit.h"
#include "platform/testsupport/scoped_env.h"
#include "platform/testsupport/temp_folder.h"
#include "platform/win/regional_settings.h"

namespace win {
namespace {

using testsupport::ReadBytes;
using testsupport::ScopedEnv;
using testsupport::TempFolder;
using testsupport::WriteBytes;

class ProfileTest : public ::testing::Test {
 protected:
  TempFolder folder_;
  ScopedEnv windir_{"WINDIR", folder_.Path()};
  ScopedEnv home_{"HOME", folder_ / "home"};

  // The sentinel default "<default>" lets a test tell a missing key from an empty value, since
  // "Key=" reads as "".
  std::string Read(const std::string& section, const std::string& key,
                   const std::string& fileName = "TESCA.INI") {
    return GetPrivateProfileString(section, key, "<default>", fileName);
  }
};

TEST_F(ProfileTest, SectionAndKeyNamesAreCaseInsensitive) {
  WriteBytes(folder_ / "TESCA.INI", "[Options]\r\nSysPath=C:\\ZEP\\\r\n");
  struct Case {
    const char* section;
    const char* key;
  };
  // The last case shows that blanks around the requested section and key names are ignored, as
  // well as their case.
  for (Case c : {Case{"Options", "SysPath"}, Case{"OPTIONS", "syspath"}, Case{"options", "SYSPATH"},
                 Case{" Options ", " SysPath "}}) {
    EXPECT_EQ(Read(c.section, c.key), "C:\\ZEP\\") << c.section << "/" << c.key;
  }
}

TEST_F(ProfileTest, ValuesLoseSurroundingBlanksAndOnePairOfMatchingQuotes) {
  struct Case {
    const char* line;
    const char* expected;
  };
  // The value is everything after the first '=', trimmed, so "a=b" and "; not a comment" are kept
  // as text; only one matching outer pair of quotes is removed, so "\"a\"b\"" keeps its inner
  // quote, while a lone or mismatched quote stays.
  const Case cases[] = {
      {"Key=value", "value"},
      {"Key =   value with inner  blanks \t ", "value with inner  blanks"},
      {"  Key=value", "value"},
      {"Key=\"quoted\"", "quoted"},
      {"Key='single'", "single"},
      {"Key=  \" padded \"  ", " padded "},
      {"Key=\"mismatched'", "\"mismatched'"},
      {"Key=\"", "\""},
      {"Key=\"\"", ""},
      {"Key=\"a\"b\"", "a\"b"},
      {"Key=", ""},
      {"Key=a=b", "a=b"},
      {"Key=; not a comment", "; not a comment"},
  };
  for (const Case& c : cases) {
    // The file is rewritten for every case, so no case sees another's line.
    WriteBytes(folder_ / "TESCA.INI", std::string("[Options]\r\n") + c.line + "\r\n");
    EXPECT_EQ(Read("Options", "Key"), c.expected) << c.line;
  }
}

TEST_F(ProfileTest, DefaultComesBackWithoutTrailingBlanksWhenTheValueIsMissing) {
  // With no file at all, the default itself comes back without trailing blanks: "none  " gives
  // "none".
  EXPECT_EQ(GetPrivateProfileString("Options", "SysPath", "none  ", "TESCA.INI"), "none");
  // A key in another section, a commented-out key and a bare name without '=' all count as
  // missing.
  WriteBytes(folder_ / "TESCA.INI",
             "[Other]\r\nSysPath=elsewhere\r\n[Options]\r\n;SysPath=commented\r\nSysPath\r\n");
  EXPECT_EQ(Read("Options", "SysPath"), "<default>");
  EXPECT_EQ(Read("Missing", "SysPath"), "<default>");
  EXPECT_EQ(Read("Other", "DBName"), "<default>");
}

TEST_F(ProfileTest, FirstSectionAndFirstKeyOfTheNameWin) {
  WriteBytes(folder_ / "TESCA.INI",
             "[Options]\r\nDBName=first\r\ndbname=second\r\n[OPTIONS]\r\nDBName=third\r\n");
  // The first match wins: the second spelling in the same section and the later [OPTIONS] section
  // are both ignored.
  EXPECT_EQ(Read("Options", "DBName"), "first");
}

TEST_F(ProfileTest, BufferTakesSizeLessOneCharactersAndTheCountComesBack) {
  WriteBytes(folder_ / "TESCA.INI", "[Options]\r\nDBPath=C:\\ZEP\\DATA\\\r\nSysUser=A\xF1o\r\n");
  struct Case {
    const char* key;
    long size;
    const char* buffer;
    long count;
  };
  // The buffer receives at most size-1 characters, and the count stored comes back: size 12 on the
  // 12-character path keeps 11, while sizes 1 and 0 give "" and 0. Counts are in characters, so
  // "Año" counts 3, and a missing key truncates the default the same way, with size 4 giving
  // "<de".
  const Case cases[] = {
      {"DBPath", 255, "C:\\ZEP\\DATA\\", 12}, {"DBPath", 13, "C:\\ZEP\\DATA\\", 12},
      {"DBPath", 12, "C:\\ZEP\\DATA", 11},    {"DBPath", 5, "C:\\Z", 4},
      {"DBPath", 1, "", 0},                   {"DBPath", 0, "", 0},
      {"SysUser", 255, "Año", 3},             {"SysUser", 3, "Añ", 2},
      {"Missing", 4, "<de", 3},
  };
  for (const Case& c : cases) {
    // The buffer starts non-empty to show that it is replaced, even at size 0, and not appended
    // to.
    std::string buffer = "previous";
    long count = GetPrivateProfileString("Options", c.key, "<default>", buffer, c.size, "TESCA.INI");
    EXPECT_EQ(buffer, c.buffer) << c.key << " " << c.size;
    EXPECT_EQ(count, c.count) << c.key << " " << c.size;
  }
}

TEST_F(ProfileTest, BareNameIsTakenFromTheWindowsFolderWhateverItsCase) {
  WriteBytes(folder_ / "TESCA.INI", "[Options]\r\nDBName=TESCA.MDB\r\n");
  EXPECT_EQ(Read("Options", "DBName", "tesca.ini"), "TESCA.MDB");
  // ProfilePath resolves the bare name to the file as it exists on disk, here in upper case.
  EXPECT_EQ(ProfilePath("tesca.ini"), folder_ / "TESCA.INI");
}

TEST_F(ProfileTest, PathWithBackslashesAndAnotherCaseIsFound) {
  std::filesystem::create_directories(folder_ / "Zep/Data");
  WriteBytes(folder_ / "Zep/Data/Ajustes.ini", "[Options]\r\nDBName=TESCA.MDB\r\n");
  // Backslashes act as separators, and each part is matched against the disk regardless of case,
  // so \ZEP\data\AJUSTES.INI finds Zep/Data/Ajustes.ini.
  std::string windowsStyle = folder_.Path() + "\\ZEP\\data\\AJUSTES.INI";
  EXPECT_EQ(Read("Options", "DBName", windowsStyle), "TESCA.MDB");
}

TEST_F(ProfileTest, ReadsWindows1252AndAcceptsBareLineFeedsAndCarriageReturns) {
  // Lines may end in LF, CR or CRLF, and the bytes read as Windows-1252 come back as the UTF-8
  // text expected below; the section name still matches in any case.
  WriteBytes(folder_ / "TESCA.INI", "[Opci\xF3n]\nUsuario=Mu\xF1oz\rClave=\x80 1\r\n");
  EXPECT_EQ(Read("OPCIÓN", "Usuario"), "Muñoz");
  EXPECT_EQ(Read("Opción", "Clave"), "€ 1");
}

TEST_F(ProfileTest, WriteKeepsEveryOtherLineOfTheFile) {
  const std::string before =
      "; suite settings\r\n"
      "orphan=before any section\r\n"
      "\r\n"
      "[Options]\r\n"
      "; where the suite lives\r\n"
      "SysPath = C:\\ZEP\\\r\n"
      "  DBPath=C:\\ZEP\\DATA\\\r\n"
      "a line without equals\r\n"
      "\r\n"
      "[Other]\r\n"
      "SystemDB=unchanged\r\n"
      "\r\n";
  WriteBytes(folder_ / "TESCA.INI", before);
  // Only the matched key's line is replaced. It is written as Key=value without its old leading
  // blanks, but with the file's spelling of the key (DBPath, not dbpath). Comments, lines without
  // '=', blank lines and keys before any section stay byte for byte.
  ASSERT_TRUE(WritePrivateProfileString("options", "dbpath", "D:\\DATOS\\", "TESCA.INI"));
  EXPECT_EQ(ReadBytes(folder_ / "TESCA.INI"),
            "; suite settings\r\n"
            "orphan=before any section\r\n"
            "\r\n"
            "[Options]\r\n"
            "; where the suite lives\r\n"
            "SysPath = C:\\ZEP\\\r\n"
            "DBPath=D:\\DATOS\\\r\n"
            "a line without equals\r\n"
            "\r\n"
            "[Other]\r\n"
            "SystemDB=unchanged\r\n"
            "\r\n");
}

TEST_F(ProfileTest, WriteAddsAMissingKeyAfterTheSectionsLastKey) {
  WriteBytes(folder_ / "TESCA.INI",
             "[Options]\r\nSysPath=C:\\ZEP\\\r\n; note\r\n\r\n[Other]\r\nA=1\r\n");
  // The new key goes right after the section's last key line, ahead of the trailing comment and
  // blank line, not at the section's end.
  ASSERT_TRUE(WritePrivateProfileString("Options", "SystemDB", "C:\\ZEP\\\\TESCA.MDW", "TESCA.INI"));
  EXPECT_EQ(ReadBytes(folder_ / "TESCA.INI"),
            "[Options]\r\nSysPath=C:\\ZEP\\\r\nSystemDB=C:\\ZEP\\\\TESCA.MDW\r\n; note\r\n\r\n"
            "[Other]\r\nA=1\r\n");
}

TEST_F(ProfileTest, WriteAddsAMissingSectionAtTheEndAfterABlankLine) {
  // The file has LF endings; the rewrite shows every line coming back with CRLF.
  WriteBytes(folder_ / "win.ini", "[windows]\nload=\n");
  // WriteProfileString writes to win.ini in the Windows folder, and the missing section is
  // appended after one blank line.
  ASSERT_TRUE(WriteProfileString("intl", "sDecimal", "."));
  EXPECT_EQ(ReadBytes(folder_ / "win.ini"), "[windows]\r\nload=\r\n\r\n[intl]\r\nsDecimal=.\r\n");
}

TEST_F(ProfileTest, WriteCreatesTheFileAndTheWindowsFolder) {
  // WINDIR names folders that do not exist yet; the write creates them along with the file.
  ScopedEnv windir("WINDIR", folder_ / "new/windows");
  ASSERT_TRUE(WritePrivateProfileString("Options", "SystemDB", "C:\\ZEP\\TESCA.MDW", "TESCA.INI"));
  EXPECT_EQ(ReadBytes(folder_ / "new/windows/TESCA.INI"),
            "[Options]\r\nSystemDB=C:\\ZEP\\TESCA.MDW\r\n");
}

TEST_F(ProfileTest, WriteStoresWindows1252OnDisk) {
  ASSERT_TRUE(WritePrivateProfileString("Opción", "Usuario", "Núñez €", "TESCA.INI"));
  // On disk the text is Windows-1252 with CRLF endings, and reading it back under another case
  // gives the original text.
  EXPECT_EQ(ReadBytes(folder_ / "TESCA.INI"), "[Opci\xF3n]\r\nUsuario=N\xFA\xF1" "ez \x80\r\n");
  EXPECT_EQ(Read("opción", "usuario"), "Núñez €");
}

TEST_F(ProfileTest, WriteUpdatesTheFileFoundWhateverItsCase) {
  // The existing WIN.INI is updated in place and no lower-case win.ini appears; the key keeps its
  // spelling sThousand even when written as SThousand.
  WriteBytes(folder_ / "WIN.INI", "[intl]\r\nsDecimal=,\r\nsThousand=.\r\n");
  ASSERT_TRUE(WriteProfileString("intl", "sDecimal", "."));
  ASSERT_TRUE(WriteProfileString("INTL", "SThousand", ","));
  EXPECT_EQ(ReadBytes(folder_ / "WIN.INI"), "[intl]\r\nsDecimal=.\r\nsThousand=,\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "win.ini"));
  EXPECT_EQ(GetProfileString("intl", "sThousand", ""), ",");
}

TEST_F(ProfileTest, WriteRefusesTextThatWouldBreakTheFilesLines) {
  const std::string before = "[Options]\r\nSysPath=C:\\ZEP\\\r\n";
  WriteBytes(folder_ / "TESCA.INI", before);
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  // Each case would add a line break, end the section header early, split key from value, leave a
  // name empty or start a comment. Every such write returns false, and the check after the loop
  // shows the file is untouched.
  const Case cases[] = {
      {"Options", "SysPath", "x\r\nDBName=evil"}, {"Options", "SysPath", "x\ny"},
      {"Options", "Sys\nPath", "x"},              {"Opt]ions", "SysPath", "x"},
      {"Options", "Sys=Path", "x"},               {"Options", "", "x"},
      {"", "SysPath", "x"},                       {"Options", ";SysPath", "x"},
  };
  for (const Case& c : cases)
    EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, "TESCA.INI")) << c.key;
  EXPECT_EQ(ReadBytes(folder_ / "TESCA.INI"), before);
}

TEST_F(ProfileTest, WriteFailsWhenTheFolderIsMissing) {
  // A missing folder in an explicit path is not created, unlike the Windows folder named by
  // WINDIR.
  EXPECT_FALSE(WritePrivateProfileString("Options", "A", "1", folder_ / "missing/TESCA.INI"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
}

TEST_F(ProfileTest, WriteLeavesNoScratchFilesBehind) {
  ASSERT_TRUE(WritePrivateProfileString("Options", "A", "1", "TESCA.INI"));
  ASSERT_TRUE(WritePrivateProfileString("Options", "B", "2", "TESCA.INI"));
  // Only regular files count, so two writes must leave just TESCA.INI and no temporary copy.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
    files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

// Cut short (a write limit standing for a full disk), a rewrite leaves the old
// file whole and says it failed.
TEST_F(ProfileTest, RewriteCutShortLeavesTheOldFileWhole) {
  std::string before = "[Options]\r\nSysPath=C:\\ZEP\\\r\n";
  WriteBytes(folder_ / "TESCA.INI", before);
  {
    // A 16-byte limit is far below the new content with its 100-character value, so writing the
    // replacement fails part way.
    testsupport::ScopedFileSizeLimit disk(16);
    EXPECT_FALSE(WritePrivateProfileString("Options", "DBName", std::string(100, 'X'), "TESCA.INI"));
  }
  EXPECT_EQ(ReadBytes(folder_ / "TESCA.INI"), before);
  // Exactly one entry remains, so the partial copy is removed as well.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 1);
}

// A settings file rewritten keeps its permissions and group, and rewritten by
// root its owner too; rewritten by another account of its group, the group.
// A link another account put in its place is not written through, by root
// least of all.
TEST_F(ProfileTest, SettingsFileInASharedFolderKeepsItsOwnersAndFollowsNoOtherAccountsLink) {
  if (!testsupport::CanTakeAccounts()) GTEST_SKIP() << "only root runs a child as another account";
  std::string path = folder_ / "TESCA.INI";
  WriteBytes(path, "[Options]\r\n");
  // The folder is opened to every account, so a group member can create the replacement file in
  // it.
  std::filesystem::permissions(folder_.Path(), std::filesystem::perms::all);
  // Owner 4242, group 4343 and mode 0660 are the values the checks below expect to survive
  // rewrites.
  ASSERT_EQ(chown(path.c_str(), 4242, 4343) | chmod(path.c_str(), 0660), 0);
  auto owner = [&] {
    struct stat info {};
    stat(path.c_str(), &info);
    return std::vector<unsigned>({info.st_uid, info.st_gid, info.st_mode & 0777u});
  };
  ASSERT_TRUE(WritePrivateProfileString("Options", "A", "1", "TESCA.INI"));
  // Rewritten by this process, which can take accounts, the owner, group and mode are all kept.
  EXPECT_EQ(owner(), std::vector<unsigned>({4242, 4343, 0660}));
  testsupport::Account member{4444, 4444, {4343}};
  EXPECT_EQ(testsupport::RunInChild([] { return WritePrivateProfileString("Options", "B", "2", "TESCA.INI"); },
                                    &member),
            1);
  // Rewritten by 4444, a member of group 4343, the owner becomes 4444 while the group and mode are
  // kept.
  EXPECT_EQ(owner(), std::vector<unsigned>({4444, 4343, 0660}));
  EXPECT_EQ(ReadBytes(path), "[Options]\r\nA=1\r\nB=2\r\n");

  WriteBytes(folder_ / "shadow", "root:x\n");
  std::filesystem::remove(path);
  // The settings file becomes a link owned by 4444 to another file; the write must fail and leave
  // the link's target unchanged.
  std::filesystem::create_symlink(folder_ / "shadow", path);
  ASSERT_EQ(lchown(path.c_str(), 4444, 4343), 0);
  EXPECT_FALSE(WritePrivateProfileString("Options", "C", "3", "TESCA.INI"));
  EXPECT_EQ(ReadBytes(folder_ / "shadow"), "root:x\n");
}

// A settings file the system refuses this account reads as empty, as a
// missing one does, and the reading its values come from says why, naming it;
// so does the regional items' reading of WIN.INI, whose item then fails.
TEST_F(ProfileTest, ARefusedFileReadsAsEmptyAndTheSameReadingSaysWhy) {
  if (!testsupport::CanTakeAccounts()) GTEST_SKIP() << "only root runs a child as another account";
  WriteBytes(folder_ / "TESCA.INI", "[Options]\r\nSysPath=C:\\ZEP\\\r\n");
  WriteBytes(folder_ / "win.ini", "[intl]\r\nsDate=/\r\n");
  auto refused = [&](const char* name) {
    return "Permiso denegado: esta cuenta no puede abrir el archivo '" + (folder_ / name) +
           "'. Pida al administrador que le dé acceso a ese archivo y a su carpeta.";
  };
  testsupport::Account outsider{4242, 4242, {}};
  EXPECT_EQ(testsupport::RunInChild([&] {
              // One ProfileReading serves the read and keeps the reason its file could not be
              // opened.
              ProfileReading tesca("TESCA.INI");
              std::string sysPath, sDate, winIniRefusal;
              return GetPrivateProfileString("Options", "SysPath", "<none>", sysPath, 255, tesca) == 6 &&
                     tesca.Refusal() == refused("TESCA.INI") &&
                     GetLocaleInfo(GetUserDefaultLCID(), LOCALE_SDATE, sDate, 10, winIniRefusal) == 0 &&
                     winIniRefusal == refused("win.ini");
            }, &outsider),
            1);
  // Read by this process, the same file has no refusal.
  EXPECT_EQ(ProfileReading("TESCA.INI").Refusal(), "");
}

TEST_F(ProfileTest, ProfileStringsUseWinIniInTheWindowsFolder) {
  ASSERT_TRUE(WriteProfileString("intl", "sThousand", ","));
  std::string buffer;
  // The section and key match in any case, and the count is 1 for ","; the file was created under
  // the lower-case name win.ini.
  EXPECT_EQ(GetProfileString("Intl", "SThousand", "", buffer, 100), 1);
  EXPECT_EQ(buffer, ",");
  EXPECT_EQ(ReadBytes(folder_ / "win.ini"), "[intl]\r\nsThousand=,\r\n");
}

}  // namespace
}  // namespace win
