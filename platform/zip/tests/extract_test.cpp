/*
 * Tests zip::ExtractAll and ExtractSingleFile against archives built with WriteArchive or ZipFile
 * in a fresh TempFolder for each case. They check the outcome, the base names reported, the bytes
 * written, and that a refused or failed archive leaves the destination as it was. Some archives
 * are damaged by editing their bytes directly, to test size limits and unreadable data.
 */
#include "platform/zip/extract.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "platform/testsupport/file_bytes.h"
#include "platform/testsupport/temp_folder.h"
#include "platform/zip/writer.h"

namespace zip {
namespace {

namespace fs = std::filesystem;
using testsupport::ReadBytes;
using testsupport::TempFolder;
using testsupport::WriteBytes;

// Sorting makes the comparison independent of directory order.
std::vector<std::string> FolderListing(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Patches a little-endian 32-bit field at `offset` after every occurrence of a
// record signature.
void PatchField(std::string& bytes, const std::string& signature, std::size_t offset,
                std::uint32_t value) {
  // Every occurrence of the signature is patched, including any that happen to fall inside data;
  // the value is written low byte first, so 100 becomes 0x64, 0, 0, 0.
  for (std::size_t at = bytes.find(signature); at != std::string::npos;
       at = bytes.find(signature, at + 1)) {
    for (int i = 0; i < 4; ++i) bytes[at + offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  }
}

// The folder entry is skipped, "sub/" and the backslash path shrink to their base names, files
// come back in archive order, and a destination two levels deep is created.
TEST(ExtractTest, WritesEachFileUnderItsBaseNameInAFolderItCreates) {
  TempFolder temp;
  WriteArchive(temp / "a.zip", {{"uno.txt", "primero\r\n"},
                                {"sub/", "", EntryKind::Folder},
                                {"sub/dos.txt", "segundo"},
                                {"otra\\tres.txt", ""}});
  Extraction result = ExtractAll(temp / "a.zip", temp / "REG/20100000001");
  EXPECT_EQ(result.outcome, Outcome::Extracted);
  EXPECT_EQ(result.files, (std::vector<std::string>{"uno.txt", "dos.txt", "tres.txt"}));
  EXPECT_EQ(FolderListing(temp / "REG/20100000001"),
            (std::vector<std::string>{"dos.txt", "tres.txt", "uno.txt"}));
  EXPECT_EQ(ReadBytes(temp / "REG/20100000001/uno.txt"), "primero\r\n");
  EXPECT_EQ(ReadBytes(temp / "REG/20100000001/dos.txt"), "segundo");
}

TEST(ExtractTest, ReplacesAnExistingFileOfTheSameName) {
  TempFolder temp;
  fs::create_directory(temp / "out");
  WriteBytes(temp / "out/uno.txt", "viejo contenido mas largo");
  WriteArchive(temp / "a.zip", {{"uno.txt", "nuevo"}});
  EXPECT_EQ(ExtractAll(temp / "a.zip", temp / "out").Count(), 1);
  EXPECT_EQ(ReadBytes(temp / "out/uno.txt"), "nuevo");
}

// Renaming replaces the link in the folder with a regular file, leaving its target's contents
// untouched.
TEST(ExtractTest, ReplacesALinkInTheFolderItselfNotWhatItPointsTo) {
  TempFolder temp;
  fs::create_directory(temp / "out");
  WriteBytes(temp / "ajeno.txt", "no tocar");
  fs::create_symlink(temp / "ajeno.txt", temp / "out/uno.txt");
  WriteArchive(temp / "a.zip", {{"uno.txt", "nuevo"}});
  EXPECT_EQ(ExtractAll(temp / "a.zip", temp / "out").Count(), 1);
  EXPECT_EQ(ReadBytes(temp / "ajeno.txt"), "no tocar");
  EXPECT_FALSE(fs::is_symlink(temp / "out/uno.txt"));
  EXPECT_EQ(ReadBytes(temp / "out/uno.txt"), "nuevo");
}

TEST(ExtractTest, UnsafeEntriesRefuseTheWholeArchiveAndWriteNothing) {
  struct Case {
    const char* what;
    std::vector<ArchiveEntry> entries;
    std::string entry;
  };
  // Each case names the entry the refusal must report; with one base name twice, the second entry
  // is named because the first was accepted.
  const std::vector<Case> cases = {
      {"climbs out", {{"bueno.txt", "x"}, {"../fuera.txt", "x"}}, "../fuera.txt"},
      {"climbs out with backslashes", {{"sub\\..\\..\\fuera.txt", "x"}}, "sub\\..\\..\\fuera.txt"},
      {"absolute", {{"/tmp/fuera.txt", "x"}}, "/tmp/fuera.txt"},
      {"drive letter", {{"C:\\fuera.txt", "x"}}, "C:\\fuera.txt"},
      {"symbolic link", {{"enlace.txt", "/etc/passwd", EntryKind::SymbolicLink}}, "enlace.txt"},
      {"device", {{"disp", "", EntryKind::Device}}, "disp"},
      {"folder that climbs out", {{"../", "", EntryKind::Folder}}, "../"},
      {"one base name twice", {{"a/uno.txt", "1"}, {"b/uno.txt", "2"}}, "b/uno.txt"},
  };
  for (const Case& c : cases) {
    TempFolder temp;
    fs::create_directory(temp / "out");
    WriteBytes(temp / "out/previo.txt", "previo");
    WriteArchive(temp / "a.zip", c.entries);
    Extraction result = ExtractAll(temp / "a.zip", temp / "out");
    EXPECT_EQ(result.outcome, Outcome::UnsafeEntry) << c.what;
    EXPECT_EQ(result.entry, c.entry) << c.what;
    EXPECT_EQ(result.Count(), 0) << c.what;
    // Only the file placed beforehand remains: no temporary or partial file is left behind.
    EXPECT_EQ(FolderListing(temp / "out"), std::vector<std::string>{"previo.txt"}) << c.what;
    EXPECT_FALSE(fs::exists(temp / "fuera.txt")) << c.what;
  }
}

// The header honestly declares 8 MiB against a 1 MiB limit, so planning refuses it before anything
// is written.
TEST(ExtractTest, ZipBombIsStoppedByItsDeclaredSize) {
  TempFolder temp;
  WriteArchive(temp / "bomba.zip", {{"ceros.txt", std::string(8 << 20, '0')}});
  Limits limits;
  limits.maxTotalBytes = 1 << 20;
  Extraction result = ExtractAll(temp / "bomba.zip", temp / "out", limits);
  EXPECT_EQ(result.outcome, Outcome::TooLarge);
  EXPECT_FALSE(fs::exists(temp / "out/ceros.txt"));
}

TEST(ExtractTest, ZipBombThatUnderstatesItsSizeIsStoppedAndLeavesNothing) {
  TempFolder temp;
  WriteArchive(temp / "bomba.zip", {{"ceros.txt", std::string(8 << 20, '0')}});
  std::string bytes = ReadBytes(temp / "bomba.zip");
  // Offset 22 of a local header and offset 24 of a central directory record hold the uncompressed
  // size; declaring 100 bytes lets planning pass, and counting the inflated bytes stops it.
  PatchField(bytes, "PK\x03\x04", 22, 100);
  PatchField(bytes, std::string("PK\x01\x02", 4), 24, 100);
  WriteBytes(temp / "bomba.zip", bytes);
  Limits limits;
  limits.maxTotalBytes = 1 << 20;
  Extraction result = ExtractAll(temp / "bomba.zip", temp / "out", limits);
  EXPECT_EQ(result.outcome, Outcome::TooLarge);
  EXPECT_EQ(result.Count(), 0);
  // The destination may already have been created, but its temporary file must be gone.
  EXPECT_TRUE(!fs::exists(temp / "out") || FolderListing(temp / "out").empty());
}

TEST(ExtractTest, TooManyEntriesAreRefused) {
  TempFolder temp;
  std::vector<ArchiveEntry> entries;
  // Five entries against a limit of four are refused by count alone.
  for (int i = 0; i < 5; ++i) entries.push_back({"f" + std::to_string(i), "x"});
  WriteArchive(temp / "a.zip", entries);
  Limits limits;
  limits.maxEntries = 4;
  EXPECT_EQ(ExtractAll(temp / "a.zip", temp / "out", limits).outcome, Outcome::TooLarge);
}

TEST(ExtractTest, MissingDamagedOrForeignArchivesAreUnreadable) {
  TempFolder temp;
  WriteBytes(temp / "texto.zip", "esto no es un zip");
  WriteArchive(temp / "bueno.zip", {{"uno.txt", std::string(5000, 'a') + std::string(5000, 'b')}});
  std::string bytes = ReadBytes(temp / "bueno.zip");
  // XORing byte 40, past the 30-byte fixed local header, damages the entry so that reading it
  // fails.
  bytes[40] = static_cast<char>(bytes[40] ^ 0x55);
  WriteBytes(temp / "danado.zip", bytes);
  // A FIFO stands at the archive's name: it is refused without waiting on it, with a refusal
  // telling the person, whereas a missing file gives "".
  ASSERT_EQ(mkfifo((temp / "tubo.zip").c_str(), 0666), 0);
  const std::pair<const char*, std::string> cases[] = {
      {"falta.zip", ""},
      {"texto.zip", ""},
      {"danado.zip", ""},
      {"tubo.zip", "Permiso denegado: en lugar del archivo '" + temp / "tubo.zip" + "' hay algo que no es un archivo "
                   "común (una tubería, un dispositivo o un socket). Pida al administrador que lo retire."},
  };
  for (const auto& [name, refusal] : cases) {
    Extraction result = ExtractAll(temp / name, temp / "out");
    EXPECT_EQ(result.outcome, Outcome::Unreadable) << name;
    EXPECT_EQ(result.refusal, refusal) << name;
    EXPECT_TRUE(!fs::exists(temp / "out") || FolderListing(temp / "out").empty()) << name;
  }
}

// A file where the folder should stand is told, naming it.
TEST(ExtractTest, AFolderThatCannotBeCreatedIsAWriteFailure) {
  TempFolder temp;
  WriteBytes(temp / "ocupado", "un archivo, no una carpeta");
  WriteArchive(temp / "a.zip", {{"uno.txt", "x"}});
  // The destination names an existing plain file, so the folder cannot be made.
  Extraction result = ExtractAll(temp / "a.zip", temp / "ocupado");
  EXPECT_EQ(result.outcome, Outcome::WriteFailed);
  EXPECT_EQ(result.refusal, "En lugar de la carpeta '" + temp / "ocupado" + "' hay un archivo. Pida al "
                            "administrador que lo retire.");
}

TEST(ExtractTest, SingleFileArchiveGivesTheNameItStoredIgnoringFolderEntries) {
  TempFolder temp;
  // The folder entry does not count toward the one file, and the reported name is the base of
  // "sub/abc.txt".
  WriteArchive(temp / "a.zip", {{"sub/", "", EntryKind::Folder}, {"sub/abc.txt", "abc"}});
  Extraction result = ExtractSingleFile(temp / "a.zip", temp / "out");
  EXPECT_EQ(result.outcome, Outcome::Extracted);
  EXPECT_EQ(result.files, std::vector<std::string>{"abc.txt"});
  EXPECT_EQ(ReadBytes(temp / "out/abc.txt"), "abc");
}

TEST(ExtractTest, SingleFileArchiveWithAnyOtherCountWritesNothing) {
  // An empty archive, one holding only a folder, and one holding two files are all NotOneFile; the
  // count is checked before the folder is made, so "out" never appears.
  const std::vector<std::vector<ArchiveEntry>> archives = {
      {},
      {{"sub/", "", EntryKind::Folder}},
      {{"uno.txt", "1"}, {"dos.txt", "2"}},
  };
  for (const auto& entries : archives) {
    TempFolder temp;
    WriteArchive(temp / "a.zip", entries);
    Extraction result = ExtractSingleFile(temp / "a.zip", temp / "out");
    EXPECT_EQ(result.outcome, Outcome::NotOneFile) << entries.size();
    EXPECT_FALSE(fs::exists(temp / "out")) << entries.size();
  }
}

TEST(ExtractTest, ZipFileStoresTheFileUnderItsBaseName) {
  TempFolder temp;
  fs::create_directory(temp / "origen");
  // The explicit length of 9 keeps every byte, and the CRLF and the 0xE9 byte must come back
  // unchanged.
  WriteBytes(temp / "origen/deudas.txt", std::string("a|b|\r\n\xE9|", 9));
  // ZipFile stores the file as "deudas.txt", without its "origen" folder.
  ZipFile(temp / "d.zip", temp / "origen/deudas.txt");
  Extraction result = ExtractSingleFile(temp / "d.zip", temp / "out");
  EXPECT_EQ(result.files, std::vector<std::string>{"deudas.txt"});
  EXPECT_EQ(ReadBytes(temp / "out/deudas.txt"), std::string("a|b|\r\n\xE9|", 9));
}

}  // namespace
}  // namespace zip
