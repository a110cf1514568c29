/*
 * Reads and replaces whole files through POSIX calls. A write goes to a draft beside the real
 * file, is forced to disk and only then renamed over it, so a failure on the way leaves the old
 * text in place. Failures are returned to the caller and logged, with the set of complaints
 * keeping repeats quiet.
 */
#include "hosts/desktop/disk_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace vazhebaf {
namespace {

// Owns the descriptor and closes it on every way out. It cannot be copied, as two owners would
// close the same number twice.
class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (isOpen()) ::close(descriptor_);
  }

  bool isOpen() const { return descriptor_ >= 0; }

  bool readAll(std::string& text, std::size_t limit) const {
    char buffer[16384];
    // Stops after the chunk that passes the limit, so memory stays bounded and an oversized file
    // still comes back longer than `limit`, by up to 16384 bytes.
    while (text.size() <= limit) {
      const ssize_t count = ::read(descriptor_, buffer, sizeof buffer);
      if (count == 0) break;
      // A call interrupted by a signal is simply made again.
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) text.append(buffer, count);
    }
    return true;
  }

  bool writeAll(std::string_view text) const {
    while (!text.empty()) {
      const ssize_t count = ::write(descriptor_, text.data(), text.size());
      if (count < 0 && errno != EINTR) return false;
      // The system may take only part of the text, so the rest goes round again.
      if (count > 0) text.remove_prefix(count);
    }
    return true;
  }

  bool sync() const { return ::fsync(descriptor_) == 0; }

 private:
  int descriptor_;
};

}  // namespace

DiskStore::DiskStore(std::string folder) : folder_(std::move(folder)) {
  // Names are appended directly to the folder, so it must end with a slash.
  if (!folder_.ends_with('/')) folder_ += '/';
  makeFolder();
}

FileStore::Content DiskStore::read(const std::string& name) {
  const OpenFile file(folder_ + name, O_RDONLY);
  if (!file.isOpen() && errno == ENOENT) return {Status::Missing, ""};
  std::string text;
  if (file.isOpen() && file.readAll(text, maxSize)) return {Status::Found, std::move(text)};
  // Copied first, because building the message may change `errno`.
  const int error = errno;
  complain("read " + folder_ + name, error);
  return {Status::Failed, ""};
}

bool DiskStore::write(const std::string& name, const std::string& text) {
  if (!makeFolder()) return false;
  const std::string path = folder_ + name;
  const std::string draft = path + ".new";
  // Truncating clears whatever an interrupted write left in the draft.
  const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
  // The order matters: renaming before the sync could leave the real name on unwritten data after
  // a power cut.
  if (!file.isOpen() || !file.writeAll(text) || !file.sync() || std::rename(draft.c_str(), path.c_str()) != 0) {
    const int error = errno;
    complain("write " + path, error);
    ::unlink(draft.c_str());
    return false;
  }
  // Makes the rename itself outlast a power cut, and keeps the files in the order in which they were written.
  if (const OpenFile folder(folder_, O_RDONLY | O_DIRECTORY); folder.isOpen()) folder.sync();
  // After a success, a later failure to write this file is news and is logged again.
  complaints_.erase("write " + path);
  return true;
}

bool DiskStore::makeFolder() {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) complain("make " + folder_, error.value());
  return !error;
}

void DiskStore::complain(const std::string& what, int error) {
  // The key joins the action and the path, so trouble reading a file does not hide trouble writing
  // it.
  if (!complaints_.insert(what).second) return;
  std::fprintf(stderr, "vazhebaf: cannot %s: %s\n", what.c_str(), std::strerror(error));
}

}  // namespace vazhebaf
