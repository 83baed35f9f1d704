/*
 * Wraps libzip for reading and writing archives. Reader opens the file through vb::OpenToRead and
 * hands the descriptor to zip_fdopen with consistency checks; EntryCount, Info and Read then query
 * the zip_t held in the hidden Handle and assume IsOpen is true. WriteEntries builds a new archive
 * from in-memory buffers and folder entries and discards it on the first failure.
 */
#include "platform/zip/libzip_bridge.h"

#include <zip.h>

#include "platform/vb/places.h"

namespace ziplib {

struct Reader::Handle {
  zip_t* archive = nullptr;
};

Reader::Reader(const std::string& path) : handle_(std::make_unique<Handle>()) {
  vb::Descriptor file;
  if (vb::OpenToRead(path, file, refusal_) != 0) return;
  int error = 0;
  handle_->archive = zip_fdopen(file.Get(), ZIP_CHECKCONS, &error);
  // Once zip_fdopen succeeds, the archive owns the descriptor and closes it itself, so Release
  // stops `file` from closing it too; on failure `file` closes it.
  if (handle_->archive != nullptr) file.Release();
}

Reader::~Reader() {
  // zip_discard closes the archive without writing anything back.
  if (handle_->archive != nullptr) zip_discard(handle_->archive);
}

bool Reader::IsOpen() const { return handle_->archive != nullptr; }

long long Reader::EntryCount() const { return zip_get_num_entries(handle_->archive, 0); }

bool Reader::Info(std::uint64_t index, EntryInfo& info) const {
  const char* name = zip_get_name(handle_->archive, index, 0);
  zip_stat_t stat;
  zip_stat_init(&stat);
  // zip_stat_init clears `valid`, so only the fields libzip fills are trusted below.
  if (name == nullptr || zip_stat_index(handle_->archive, index, 0, &stat) != 0) return false;
  info = EntryInfo{};
  info.name = name;
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(handle_->archive, index, 0, &system, &attributes) == 0 &&
      system == ZIP_OPSYS_UNIX) {
    // Unix mode bits sit in the high 16 bits of the external attributes; entries from other
    // systems keep unixMode 0.
    info.unixMode = attributes >> 16;
  }
  info.sizeKnown = (stat.valid & ZIP_STAT_SIZE) != 0;
  info.size = stat.size;
  info.encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 &&
                   stat.encryption_method != ZIP_EM_NONE;
  return true;
}

ReadResult Reader::Read(std::uint64_t index,
                        const std::function<bool(const char*, std::size_t)>& sink) const {
  zip_file_t* entry = zip_fopen_index(handle_->archive, index, 0);
  if (entry == nullptr) return ReadResult::Unreadable;
  // Entries are inflated 64 KiB at a time, so a large entry is never held whole in memory.
  std::vector<char> block(64 * 1024);
  ReadResult result = ReadResult::Done;
  for (;;) {
    zip_int64_t n = zip_fread(entry, block.data(), block.size());
    if (n == 0) break;
    if (n < 0) {
      result = ReadResult::Unreadable;
      break;
    }
    if (!sink(block.data(), static_cast<std::size_t>(n))) {
      result = ReadResult::Stopped;
      break;
    }
  }
  // A failure at close turns an otherwise complete read into Unreadable; a Stopped or Unreadable
  // result already set is kept.
  if (zip_fclose(entry) != 0 && result == ReadResult::Done) result = ReadResult::Unreadable;
  return result;
}

namespace {

zip_int64_t Add(zip_t* archive, const NewEntry& entry) {
  if (entry.folder) return zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
  // With freep 0 the buffer is not copied or freed, so entry.data must stay valid until zip_close
  // reads it.
  zip_source_t* source = zip_source_buffer(archive, entry.data->data(), entry.data->size(), 0);
  if (source == nullptr) return -1;
  zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
  // zip_file_add takes ownership of the source only on success.
  if (index < 0) zip_source_free(source);
  return index;
}

std::string Discarded(zip_t* archive, const std::string& what) {
  // The message is built before zip_discard frees the archive it is read from.
  std::string reason = what + ": " + zip_strerror(archive);
  zip_discard(archive);
  return reason;
}

}  // namespace

std::string WriteEntries(const std::string& path, const std::vector<NewEntry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) return path + ": cannot create";
  for (const NewEntry& entry : entries) {
    zip_int64_t index = Add(archive, entry);
    if (index < 0 ||
        zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0,
                                         ZIP_OPSYS_UNIX, entry.unixMode << 16) != 0) {
      return Discarded(archive, entry.name);
    }
  }
  // Data is compressed and written only in zip_close; if that fails, the archive is still open and
  // must be discarded.
  if (zip_close(archive) != 0) return Discarded(archive, path);
  return {};
}

}  // namespace ziplib
