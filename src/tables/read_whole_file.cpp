#include "tables/read_whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace orrimel {

namespace {
class FileHandle {
 public:
  // Non-blocking, so a FIFO without a writer in place of a table cannot hold up the start;
  // it is refused below as no regular file. A regular file reads the same either way.
  explicit FileHandle(const std::string& path)
      : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// The bytes of a regular file, with one spare zero byte after them.
std::vector<char> ReadBytes(const std::string& path) {
  FileHandle file(path);
  if (file.fd() < 0) return std::vector<char>(1, '\0');
  struct stat info {};
  // Only a regular file has a size to read; a directory or a device reads as missing.
  if (::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode)) return std::vector<char>(1, '\0');
  const auto size = static_cast<std::size_t>(info.st_size);

  // One spare zero byte, so the text always ends inside the buffer; the vector releases
  // it on every path, also when an allocation fails.
  std::vector<char> buffer(size + 1, '\0');
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::read(file.fd(), buffer.data() + done, size - done);
    if (got < 0) return std::vector<char>(1, '\0');
    if (got == 0) break;  // the file shrank after fstat: keep what arrived
    done += static_cast<std::size_t>(got);
  }
  buffer.resize(done + 1);
  return buffer;
}

}  // namespace

std::string ReadWholeFile(const std::string& path) {
  const std::vector<char> buffer = ReadBytes(path);
  // A zero byte inside the file ends the text there.
  return std::string(buffer.data(), std::strlen(buffer.data()));
}

std::string ReadWholeBinaryFile(const std::string& path) {
  const std::vector<char> buffer = ReadBytes(path);
  return std::string(buffer.data(), buffer.size() - 1);
}

}  // namespace orrimel
