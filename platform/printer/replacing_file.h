#pragma once
// A file that takes its destination's place only once it is whole.
#include <QIODevice>
#include <string>

#include "platform/vb/places.h"

namespace printer {

// A file written under a temporary name beside its destination, which replaces
// the destination only once every write, the sync and the close have succeeded,
// so that a file cut short (a full disk) is never left where a person would
// take it for the whole one. Qt's PDF writer ignores failed writes; this device
// keeps the first one's cause until Commit. Never committed, the temporary
// file goes with the object and the destination stays as it was.
class ReplacingFile final : public QIODevice {
 public:
  explicit ReplacingFile(std::string destination);
  ~ReplacingFile() override;
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Makes the temporary file, empty and open for writing; false when it cannot
  // be made (no such folder, no permission, a full disk), and Reason says why.
  bool Create();
  // Why the file could not be made or written, as the runtime words the file
  // error ("Ruta de acceso no encontrada"); "" while nothing failed.
  std::string Reason() const;
  // Writes out what is held, syncs and closes the temporary file, renames it
  // to the destination and flushes the folder, so that a file announced as
  // saved is still there after a power cut. When any of it failed the
  // temporary file is removed and the runtime's file error of the first
  // failure is raised (61 for a full disk), its description naming the file
  // and the cause; a folder that could not be flushed raises it too, the file
  // then already in the destination's place.
  void Commit();

  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  void WriteHeld();
  void Discard();
  std::string Reason(int error) const;

  std::string destination_;
  // The destination's folder, reached without a planted link, and its name
  // there; the temporary file's name in that folder.
  vb::Place place_;
  std::string temporary_;
  int fd_ = -1;
  // The errno of the first failure; 0 while every step succeeded. A link or
  // a file refused on the way (EPERM) is told in the place's refusal.
  int error_ = 0;
  std::string held_;
};

}  // namespace printer
