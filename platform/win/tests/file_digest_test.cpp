/*
 * Checks FileSha1Hex and FileSha1 against files written into a temporary folder. It covers digests
 * of known contents and a path given with backslashes and in another case. It also covers the
 * error number raised, in place of a digest, for a missing path, a folder or a file without read
 * permission.
 */
#include "platform/win/file_digest.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/testsupport/child_process.h"
#include "platform/testsupport/error_of.h"
#include "platform/testsupport/file_bytes.h"
#include "platform/testsupport/temp_folder.h"

namespace win {
namespace {

using testsupport::ErrorOf;
using testsupport::TempFolder;
using testsupport::WriteBytes;

TEST(FileDigestTest, KnownContentsGiveTheirSha1InLowerCaseHex) {
  TempFolder folder;
  struct Case {
    std::string contents;
    const char* digest;
  };
  // The cases are an empty file, a million bytes and raw NUL, CR, LF and 0xFF bytes, so the digest
  // is of the bytes with no line-end or text conversion. The length argument keeps the NUL a C
  // string would stop at.
  const Case cases[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
      {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
      {std::string("\0\r\n\xFF", 4), "941fac201d4ba9e933868500a98d02f2c94657f7"},
  };
  for (const Case& c : cases) {
    WriteBytes(folder / "deudas.txt", c.contents);
    // The size names the failing case without printing a million bytes.
    EXPECT_EQ(FileSha1Hex(folder / "deudas.txt"), c.digest) << c.contents.size() << " bytes";
  }
}

TEST(FileDigestTest, RawDigestStartsWithTheBytesTheTextSpells) {
  TempFolder folder;
  WriteBytes(folder / "abc.txt", "abc");
  Sha1Digest digest = FileSha1(folder / "abc.txt");
  EXPECT_EQ(digest[0], 0xa9);
  EXPECT_EQ(digest[1], 0x99);
  // Index 19 is the last of the 20 bytes, matching the hex text's final pair.
  EXPECT_EQ(digest[19], 0x9d);
}

TEST(FileDigestTest, PathWithBackslashesAndAnotherCaseIsFound) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "Tmp");
  WriteBytes(folder / "Tmp/Deudas.TXT", "abc");
  // Only the part below the temporary folder changes its case and separator.
  EXPECT_EQ(FileSha1Hex(folder.Path() + "\\TMP\\deudas.txt"),
            "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(FileDigestTest, FileThatCannotBeReadRaisesInsteadOfGivingADigest) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "carpeta");
  struct Case {
    std::string path;
    int number;
  };
  // A missing file and a missing folder on its way raise the same number.
  const Case cases[] = {
      {folder / "missing.txt", 53},
      {folder / "missing/deudas.txt", 53},
      {folder / "carpeta", 75},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf([&] { FileSha1Hex(c.path); }), c.number) << c.path;
}

TEST(FileDigestTest, FileWithoutReadPermissionRaisesPermissionDenied) {
  TempFolder folder;
  WriteBytes(folder / "deudas.txt", "abc");
  // The folder is opened to all, so only the file's own permissions refuse the read.
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
  std::filesystem::permissions(folder / "deudas.txt", std::filesystem::perms::none);
  EXPECT_EQ(testsupport::RunBoundByPermissions([&] { return ErrorOf([&] { FileSha1Hex(folder / "deudas.txt"); }); }),
            70);
}

}  // namespace
}  // namespace win
