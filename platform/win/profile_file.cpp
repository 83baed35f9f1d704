#include "platform/win/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/vb/encoding.h"
#include "platform/vb/error.h"
#include "platform/vb/file_system.h"
#include "platform/vb/places.h"
#include "platform/vb/shared_files.h"
#include "platform/win/text_helpers.h"

namespace win::detail {
namespace {

struct Line {
  enum class Kind { Other, Section, Key };
  Kind kind = Kind::Other;
  std::string name;
  std::string value;
};

Line ParseSection(const std::string& text) {
  std::size_t close = text.find(']');
  if (close == std::string::npos) return {};
  return {Line::Kind::Section, TrimBlanks(text.substr(1, close - 1)), ""};
}

// Lines starting with ";" are comments; a line without "=" names no key.
Line Parse(const std::string& raw) {
  std::string text = TrimBlanks(vb::FromCp1252(raw));
  if (text.empty() || text.front() == ';') return {};
  if (text.front() == '[') return ParseSection(text);
  std::size_t equals = text.find('=');
  if (equals == std::string::npos) return {};
  std::string name = TrimBlanks(text.substr(0, equals));
  if (name.empty()) return {};
  return {Line::Kind::Key, name, TrimBlanks(text.substr(equals + 1))};
}

std::string WithoutQuotes(const std::string& value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// A new settings file gets the permissions the umask leaves.
mode_t NewFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

ProfileFile ProfileFile::Load(const std::string& path) {
  ProfileFile file;
  vb::Descriptor fd;
  int error = vb::OpenToRead(path, fd, file.refusal_);
  if ((error == EACCES || error == EPERM) && file.refusal_.empty()) file.refusal_ = vb::PermissionDeniedText(path);
  if (error != 0) {
    file.state_ = !file.refusal_.empty()                 ? State::Refused
                  : error == ENOENT || error == ENOTDIR ? State::Missing
                                                        : State::Unreadable;
    return file;
  }
  std::string bytes;
  bool read = vb::ReadAll(fd.Get(), bytes) == 0;
  file.state_ = read ? State::Read : State::Unreadable;
  if (read) file.lines_ = SplitLines(bytes);
  return file;
}

std::optional<std::size_t> ProfileFile::FindSection(const std::string& section) const {
  std::string wanted = FoldCase(TrimBlanks(section));
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    Line line = Parse(lines_[i]);
    if (line.kind == Line::Kind::Section && FoldCase(line.name) == wanted) return i;
  }
  return std::nullopt;
}

std::size_t ProfileFile::SectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < lines_.size() && Parse(lines_[i]).kind != Line::Kind::Section) ++i;
  return i;
}

std::optional<std::string> ProfileFile::Value(const std::string& section,
                                              const std::string& key) const {
  std::optional<std::size_t> header = FindSection(section);
  if (!header) return std::nullopt;
  std::string wanted = FoldCase(TrimBlanks(key));
  for (std::size_t i = *header + 1, end = SectionEnd(*header); i < end; ++i) {
    Line line = Parse(lines_[i]);
    if (line.kind == Line::Kind::Key && FoldCase(line.name) == wanted)
      return WithoutQuotes(line.value);
  }
  return std::nullopt;
}

void ProfileFile::SetValue(const std::string& section, const std::string& key,
                           const std::string& value) {
  std::string name = TrimBlanks(key);
  std::optional<std::size_t> header = FindSection(section);
  if (!header) {
    AppendSection(TrimBlanks(section), vb::ToCp1252(name + "=" + value));
    return;
  }
  std::string wanted = FoldCase(name);
  std::size_t insertAfter = *header;
  for (std::size_t i = *header + 1, end = SectionEnd(*header); i < end; ++i) {
    Line line = Parse(lines_[i]);
    if (line.kind != Line::Kind::Key) continue;
    if (FoldCase(line.name) == wanted) {
      lines_[i] = vb::ToCp1252(line.name + "=" + value);
      return;
    }
    insertAfter = i;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAfter) + 1,
                vb::ToCp1252(name + "=" + value));
}

void ProfileFile::AppendSection(const std::string& section, const std::string& entry) {
  if (!lines_.empty() && !TrimBlanks(lines_.back()).empty()) lines_.push_back("");
  lines_.push_back(vb::ToCp1252("[" + section + "]"));
  lines_.push_back(entry);
}

std::string ProfileFile::Bytes() const {
  std::string bytes;
  for (const std::string& line : lines_) bytes += line + "\r\n";
  return bytes;
}

// The new file takes the permissions, the group and (written by root) the owner
// of the one it replaces, so that every account that read the settings before
// reads them after; the permissions only once the group is given
// (vb::ShareLike), so that no other group gets what the file gave its own. The settings file is reached without a link another
// account planted (vb::Locate): a link at its name that may be followed is
// written where it points, so that the link stays; another account's link
// would send the write of this one, root's included, to any file it names.
bool SaveFile(const std::string& path, const std::string& bytes) {
  vb::Place place;
  if (vb::Locate(path, place, vb::LastName::Follow) != 0) return false;
  int folder = place.folder.Get();
  struct stat old {};
  bool replacing = fstatat(folder, place.name.c_str(), &old, 0) == 0;
  std::string temporary;
  vb::Descriptor file(vb::MakeNewFile(folder, place.name + ".", 0600, temporary));
  if (!file.IsOpen()) return false;
  bool written = (replacing || fchmod(file.Get(), NewFileMode()) == 0) &&
                 vb::WriteAll(file.Get(), bytes.data(), bytes.size()) == 0 && fsync(file.Get()) == 0;
  if (written && replacing) vb::ShareLike(file.Get(), place.shown, old, old.st_mode & 07777);
  written = close(file.Release()) == 0 && written;
  if (written && renameat(folder, temporary.c_str(), folder, place.name.c_str()) == 0)
    return vb::SyncFolder(folder) == 0;
  unlinkat(folder, temporary.c_str(), 0);
  return false;
}

}  // namespace win::detail
