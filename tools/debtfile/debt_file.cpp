/*
 * Builds debt files for the import to read, either valid or carrying one named fault, and packs
 * each into a zip archive in a given folder. Options expand into sample debt lines: every category
 * gets debtsPerCategory lines, numbered by one running sequence. VariantLines then alters fields
 * or whole lines for the line faults, FileText turns the lines into Windows-1252 bytes ending in
 * CR LF, and Package names the inner entry after the SHA-1 of those bytes and writes the archive.
 * Packaging faults act only at that last step, on the entry name or on the list of entries.
 */
#include "tools/debtfile/debt_file.h"

#include <openssl/evp.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/vb/encoding.h"
#include "platform/zip/writer.h"

namespace debtfile {
namespace {

// The order here is the order VariantNames reports, and a Variant absent from this table cannot be
// chosen by name.
const std::vector<std::pair<std::string, Variant>> kVariantNames = {
    {"valid", Variant::Valid},
    {"wrong-digest", Variant::WrongDigest},
    {"upper-case-digest", Variant::UpperCaseDigest},
    {"not-digest-name", Variant::NotDigestName},
    {"stale-date", Variant::StaleDate},
    {"old-layout", Variant::OldLayout},
    {"other-debts", Variant::OtherDebts},
    {"two-other-debts", Variant::TwoOtherDebts},
    {"blank-line", Variant::BlankLine},
    {"long-field", Variant::LongField},
    {"long-line", Variant::LongLine},
    {"mixed-months", Variant::MixedMonths},
    {"empty-guarantee", Variant::EmptyGuarantee},
    {"long-guarantee", Variant::LongGuarantee},
    {"empty-file", Variant::EmptyFile},
    {"two-entries", Variant::TwoEntries},
    {"climbing-entry", Variant::ClimbingEntry},
    {"link-entry", Variant::LinkEntry},
};

LineValues ValuesOf(const Options& options) {
  return {options.generated, options.goodTaxpayer, options.entity};
}

std::vector<Fields> DebtFields(const Options& options) {
  std::vector<Fields> lines;
  // The sequence runs on across categories rather than restarting: with categories "01" and "03"
  // at three debts each, the first "03" debt gets 4.
  int sequence = 0;
  for (const std::string& category : options.categories) {
    for (int i = 0; i < options.debtsPerCategory; ++i) {
      lines.push_back(SampleDebt(ValuesOf(options), category, ++sequence));
    }
  }
  return lines;
}

std::vector<std::string> Rendered(const std::vector<Fields>& lines, Layout layout) {
  std::vector<std::string> texts;
  for (const Fields& fields : lines) texts.push_back(LineText(fields, layout));
  return texts;
}

// How many "|" the long-line variant adds after the last line's fields.
constexpr std::size_t kLongLineTail = 100000;

// The changes a variant makes to the lines themselves.
std::vector<std::string> VariantLines(Options options, Variant variant) {
  // EmptyFile returns before any other step, so it yields zero lines, and FileText then yields
  // zero bytes.
  if (variant == Variant::EmptyFile) return {};
  // options is a copy, so backdating generated by one day and switching the layout affect this
  // file only, not the caller's Options.
  if (variant == Variant::StaleDate) options.generated = vb::DateAdd("d", -1, options.generated);
  if (variant == Variant::OldLayout) options.layout = Layout::BeforeGuarantee;
  std::vector<Fields> lines = DebtFields(options);
  // With no categories or zero debts per category the list would be empty and back() invalid, so
  // one debt of category "01", numbered 1, is added for the line faults to alter.
  if (lines.empty()) lines.push_back(SampleDebt(ValuesOf(options), "01", 1));
  // The push_back cases never use last, so only the in-place field edits rely on this reference.
  Fields& last = lines.back();
  switch (variant) {
    case Variant::OtherDebts: lines.push_back(OtherDebtsRecord(ValuesOf(options))); break;
    case Variant::TwoOtherDebts:
      lines.push_back(OtherDebtsRecord(ValuesOf(options)));
      lines.push_back(OtherDebtsRecord(ValuesOf(options)));
      break;
    case Variant::LongField: last[0] = std::string(255, '9'); break;
    // Adding 32 days always reaches a later calendar month, since no month has more than 31 days;
    // 15 May becomes 16 June.
    case Variant::MixedMonths: last[15] = GeneratedText(vb::DateAdd("d", 32, options.generated)); break;
    case Variant::EmptyGuarantee: last[23] = last[24] = last[25] = last[26] = ""; break;
    case Variant::LongGuarantee: last[23] = "12345678901"; break;
    default: break;
  }
  // Rendering comes after the field edits but before BlankLine and LongLine, which act on text:
  // the empty string later becomes a lone CR LF, and the tail goes past the line's own separators.
  std::vector<std::string> texts = Rendered(lines, options.layout);
  if (variant == Variant::BlankLine) texts.push_back("");
  if (variant == Variant::LongLine) texts.back() += std::string(kLongLineTail, '|');
  return texts;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string InnerName(const std::string& text, Variant variant) {
  switch (variant) {
    // Hashing different bytes gives a well-formed 40-character lower-case name that does not match
    // the content.
    case Variant::WrongDigest: return Sha1Hex(text + "otro contenido") + ".txt";
    case Variant::UpperCaseDigest: return Upper(Sha1Hex(text)) + ".txt";
    case Variant::NotDigestName: return "deudas.txt";
    default: return Sha1Hex(text) + ".txt";
  }
}

std::vector<zip::ArchiveEntry> Entries(const std::string& name, const std::string& text,
                                       Variant variant) {
  switch (variant) {
    case Variant::TwoEntries: return {{name, text}, {"leeme.txt", "otro archivo\r\n"}};
    case Variant::ClimbingEntry: return {{"../" + name, text}};
    case Variant::LinkEntry: return {{name, "/etc/passwd", zip::EntryKind::SymbolicLink}};
    default: return {{name, text}};
  }
}

WrittenFile Package(const std::string& folder, const std::string& ruc, int entity,
                    const std::string& text, Variant variant) {
  // The error_code overload keeps is_directory from throwing, so a failed check reads as "not a
  // directory" and gets the same message.
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error))
    throw std::runtime_error("the folder " + folder + " does not exist");
  WrittenFile written;
  // The path is joined with "/" as plain text, so folder is used exactly as given.
  written.zipPath = folder + "/" + ZipName(ruc, entity);
  written.innerName = InnerName(text, variant);
  written.text = text;
  zip::WriteArchive(written.zipPath, Entries(written.innerName, text, variant));
  return written;
}

}  // namespace

std::string ZipName(const std::string& ruc, int entity) {
  return "0942" + ruc + std::to_string(entity) + ".zip";
}

std::vector<std::string> DebtLines(const Options& options) {
  return Rendered(DebtFields(options), options.layout);
}

std::string FileText(const std::vector<std::string>& lines) {
  std::string text;
  // Every line, the last included, gets CR LF, so an empty list yields an empty string and an
  // empty line yields just CR LF.
  for (const std::string& line : lines) text += vb::ToCp1252(line) + "\r\n";
  return text;
}

std::string Sha1Hex(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  // For SHA-1 this sets size to 20, so the loop below writes 40 characters.
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha1(), nullptr) != 1) {
    throw std::runtime_error("SHA-1 failed");
  }
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) {
    char pair[3];
    // Three bytes hold two hex digits and the terminator; %02x keeps the leading zero, so byte
    // 0x0a gives "0a".
    std::snprintf(pair, sizeof pair, "%02x", digest[i]);
    hex += pair;
  }
  return hex;
}

WrittenFile WriteDebtFile(const std::string& folder, const Options& options, Variant variant) {
  return Package(folder, options.ruc, options.entity, FileText(VariantLines(options, variant)),
                 variant);
}

// The caller's lines go through FileText unchanged, while the entry name still follows the valid
// digest rule.
WrittenFile WriteDebtFile(const std::string& folder, const std::string& ruc, int entity,
                          const std::vector<std::string>& lines) {
  return Package(folder, ruc, entity, FileText(lines), Variant::Valid);
}

// A linear search; when no name matches, variant is left as it was.
bool VariantNamed(const std::string& name, Variant& variant) {
  for (const auto& [known, value] : kVariantNames) {
    if (known == name) {
      variant = value;
      return true;
    }
  }
  return false;
}

const std::vector<std::string>& VariantNames() {
  // Built once, on the first call, from the table in its order; the returned reference stays valid
  // for the rest of the program.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const auto& entry : kVariantNames) all.push_back(entry.first);
    return all;
  }();
  return names;
}

}  // namespace debtfile
