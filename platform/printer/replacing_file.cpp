#include "platform/printer/replacing_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/printer/printer.h"
#include "platform/vb/error.h"
#include "platform/vb/file_system.h"
#include "platform/vb/shared_files.h"

namespace printer {
namespace {

// Qt's PDF writer hands over each object header and cross-reference line on its
// own; they are held and written this many bytes at a time.
constexpr std::size_t kHeldBytes = 64 * 1024;

}  // namespace

ReplacingFile::ReplacingFile(std::string destination) : destination_(std::move(destination)) {}

ReplacingFile::~ReplacingFile() { Discard(); }

// Made alone (O_EXCL), in the folder reached without a planted link, and
// never through a link; its permissions are those of a new file of the user
// (the umask applies), or in a shared suite those of the suite's files
// (vb::ShareMade), which the destination then has.
bool ReplacingFile::Create() {
  Discard();
  error_ = vb::Locate(destination_, place_);
  if (error_ == 0) fd_ = vb::MakeNewFile(place_.folder.Get(), place_.name + ".", 0666, temporary_);
  if (fd_ < 0) {
    if (error_ == 0) error_ = errno;
    return false;
  }
  vb::ShareMade(place_.folder.Get(), fd_);
  return open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 ReplacingFile::readData(char* /*data*/, qint64 /*maxSize*/) { return -1; }

qint64 ReplacingFile::writeData(const char* data, qint64 size) {
  if (error_ != 0) return -1;
  held_.append(data, static_cast<std::size_t>(size));
  if (held_.size() >= kHeldBytes) WriteHeld();
  return error_ == 0 ? size : -1;
}

void ReplacingFile::WriteHeld() {
  if (error_ == 0) error_ = vb::WriteAll(fd_, held_.data(), held_.size());
  held_.clear();
}

void ReplacingFile::Commit() {
  WriteHeld();
  if (error_ == 0 && ::fsync(fd_) != 0) error_ = errno;
  if (::close(fd_) != 0 && error_ == 0) error_ = errno;
  fd_ = -1;
  QIODevice::close();
  if (error_ == 0 &&
      ::renameat(place_.folder.Get(), temporary_.c_str(), place_.folder.Get(), place_.name.c_str()) != 0)
    error_ = errno;
  if (error_ == 0) {
    temporary_.clear();
    error_ = vb::SyncFolder(place_.folder.Get());
  }
  if (error_ == 0) return;
  int err = error_;
  Discard();
  int number = vb::FileErrorNumber(err, destination_);
  vb::Raise(number, FailureText("No se pudo guardar el archivo", Reason(err), destination_));
}

std::string ReplacingFile::Reason() const { return error_ == 0 ? "" : Reason(error_); }

std::string ReplacingFile::Reason(int error) const {
  if (!place_.refusal.empty()) return place_.refusal;
  return vb::ErrorText(vb::FileErrorNumber(error, destination_));
}

void ReplacingFile::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (isOpen()) QIODevice::close();
  if (!temporary_.empty()) ::unlinkat(place_.folder.Get(), temporary_.c_str(), 0);
  temporary_.clear();
  held_.clear();
}

}  // namespace printer
