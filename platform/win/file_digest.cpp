/*
 * Computes the SHA-1 digest of a file's contents and its lowercase hex text. FileSha1 resolves the
 * path, opens it as the runtime opens a file to read, feeds it in 64 KiB blocks to an OpenSSL
 * digest context and finishes into a Sha1Digest. Failures raise runtime errors tagged "FileSha1":
 * 53 for a missing path, 70 for a denied one, 75 otherwise.
 */
#include "platform/win/file_digest.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/vb/error.h"
#include "platform/vb/places.h"
#include "platform/win/path_resolution.h"

namespace win {
namespace {

constexpr std::size_t kBlockSize = 64 * 1024;
constexpr const char* kSource = "FileSha1";

struct DigestContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() { close(fd_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int Fd() const { return fd_; }

 private:
  int fd_;
};

[[noreturn]] void RaiseFor(int error, const std::string& refusal = "") {
  if (error == ENOENT || error == ENOTDIR) vb::Raise(53, {}, kSource);
  if (error == EACCES || error == EPERM) vb::Raise(70, refusal, kSource);
  vb::Raise(75, refusal, kSource);
}

// Opened as the runtime opens a file to read (vb::OpenToRead), so that a named
// pipe cannot stall the program; only ordinary files are digested.
int OpenForDigest(const std::string& path) {
  vb::Descriptor file;
  std::string refusal;
  if (int error = vb::OpenToRead(path, file, refusal)) RaiseFor(error, refusal);
  // Released to OpenFile, which closes it whether FileSha1 returns or is left by a raise.
  return file.Release();
}

void DigestBlocks(int fd, EVP_MD_CTX* context) {
  std::unique_ptr<unsigned char[]> block(new unsigned char[kBlockSize]);
  for (;;) {
    ssize_t n = read(fd, block.get(), kBlockSize);
    if (n == 0) return;
    // A read cut short by a signal is retried, not raised.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseFor(errno);
    if (EVP_DigestUpdate(context, block.get(), static_cast<std::size_t>(n)) != 1)
      vb::Raise(75, {}, kSource);
  }
}

}  // namespace

Sha1Digest FileSha1(const std::string& path) {
  OpenFile file(OpenForDigest(detail::ResolvePath(path)));
  std::unique_ptr<EVP_MD_CTX, DigestContextFree> context(EVP_MD_CTX_new());
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha1(), nullptr) != 1)
    vb::Raise(75, {}, kSource);
  DigestBlocks(file.Fd(), context.get());
  Sha1Digest digest{};
  unsigned int length = 0;
  // The length check makes sure the digest filled the array exactly, so no trailing bytes stay
  // zero.
  if (EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1 || length != digest.size())
    vb::Raise(75, {}, kSource);
  return digest;
}

std::string FileSha1Hex(const std::string& path) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : FileSha1(path)) {
    // High nibble first: byte 0xA7 gives "a7", so 20 bytes give 40 characters.
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

}  // namespace win
