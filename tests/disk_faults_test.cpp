// Stops the game at every file operation of a play, and makes every one of them fail, over the real DiskStore.
// The linker routes the C library's file calls through the wrappers below.

#include <sys/types.h>

#include <cerrno>

#include "hosts/desktop/disk_store.h"
#include "tests/temporary_folder.h"
#include "tests/testing.h"

namespace {

struct Faults {
  std::size_t at = SIZE_MAX;  ///< the operation that goes wrong, counted from 0
  bool fatal = false;         ///< and none after it happens either
  std::vector<std::string> log = {};

  bool killed() const { return fatal && log.size() > at; }
};

/// Null outside the store's own calls.
Faults* active = nullptr;

bool goesWrong(const char* operation) {
  if (!active) return false;
  active->log.push_back(operation);
  if (!active->killed() && active->log.size() - 1 != active->at) return false;
  errno = ENOSPC;
  return true;
}

}  // namespace

extern "C" {
int __real_open(const char* path, int flags, ...);
ssize_t __real_read(int file, void* data, size_t size);
ssize_t __real_write(int file, const void* data, size_t size);
int __real_rename(const char* from, const char* to);
int __real_unlink(const char* path);

int __wrap_open(const char* path, int flags, mode_t mode) {
  return goesWrong("open") ? -1 : __real_open(path, flags, mode);
}
ssize_t __wrap_read(int file, void* data, size_t size) {
  return goesWrong("read") ? -1 : __real_read(file, data, size);
}
ssize_t __wrap_write(int file, const void* data, size_t size) {
  if (!goesWrong("write")) return __real_write(file, data, size);
  if (active->log.size() - 1 == active->at) __real_write(file, data, size / 2);
  return -1;
}
int __wrap_fsync(int) { return goesWrong("fsync") ? -1 : 0; }  // no test cuts the power, so none need wait for a disk
int __wrap_rename(const char* from, const char* to) { return goesWrong("rename") ? -1 : __real_rename(from, to); }
int __wrap_unlink(const char* path) { return goesWrong("unlink") ? -1 : __real_unlink(path); }
}

namespace vazhebaf {
namespace {

struct Killed {};

/// A DiskStore under faults, which knows what each file may hold.
class FaultyDisk final : public FileStore {
 public:
  TemporaryFolder folder;
  Faults faults;
  Files written = tourFiles();    ///< what the last write that succeeded left
  Files attempted = tourFiles();  ///< the same, but for a write that was under way

  explicit FaultyDisk(Faults plan = {}) : faults(std::move(plan)), store_(folder.path()) {
    for (const auto& [name, text] : written) folder.write(name, text);
  }

  Content read(const std::string& name) override {
    return underFaults([&] { return store_.read(name); });
  }

  bool write(const std::string& name, const std::string& text) override {
    attempted[name] = text;
    const bool done = underFaults([&] { return store_.write(name, text); });
    if (done) written[name] = text;
    EXPECT_EQ(folder.read(name), written[name]);
    attempted[name] = written[name];
    return done;
  }

 private:
  template <class Call>
  std::invoke_result_t<Call> underFaults(Call call) {
    active = &faults;
    auto result = call();
    active = nullptr;
    if (faults.killed()) throw Killed{};
    return result;
  }

  DiskStore store_;
};

int numberAfter(const std::string& label, const std::string& text) {
  const std::size_t place = text.find(label);
  return place == std::string::npos ? 0 : std::stoi(text.substr(place + label.size()));
}

/// Sweeps a share of the operations, so that the shares can run side by side.
class Sweep : public testing::TestWithParam<int> {
 public:
  static constexpr int shares = 4;

 protected:
  void SetUp() override {
    Play play({}, 1, &clean);
    tour(play);
    allCoins = play.globals().Coin;
    ASSERT_EQ(allCoins, 40 - 20 + 1 + 5 + 5 + 20 + 20);
    ASSERT_GT(clean.faults.log.size(), 100);
  }

  FaultyDisk clean;
  int allCoins = 0;
};

TEST_P(Sweep, KilledAtAnyFileOperationTheGameLosesNothingThatItSaved) {
  for (std::size_t n = GetParam(); n < clean.faults.log.size(); n += shares) {
    SCOPED_TRACE("killed at operation " + std::to_string(n) + ", " + clean.faults.log[n]);
    FaultyDisk disk({.at = n, .fatal = true});
    ASSERT_THROW(
        {
          Play doomed({}, 1, &disk);
          tour(doomed);
        },
        Killed);
    for (const char* name : {"MLock.ini", "Gcoin.ini", "Ftime.ini", "save.ini"}) {
      ASSERT_THAT(disk.folder.read(name), testing::AnyOf(disk.written[name], disk.attempted[name])) << name;
    }
    // The hint comes first and all else is gain, so whatever a file records as taken must be among the coins.
    const int coins = numberAfter("Number=", disk.folder.read("Gcoin.ini"));
    EXPECT_GE(coins, numberAfter("Coin:", disk.folder.read("save.ini")));
    EXPECT_TRUE(disk.folder.read("Ftime.ini").find("DNumberOnce=0") == std::string::npos || coins == allCoins);

    DiskStore after(disk.folder.path());
    Play play({}, 1, &after);
    EXPECT_GE(play.globals().Lock, numberAfter("Number=", disk.written["MLock.ini"]));
    play.toMenu().press(key::proceed);
    EXPECT_EQ(play.globals().Coin, coins);
    winNextLevel(play);
  }
}

TEST_P(Sweep, WithAnyFileOperationFailingThePlayEndsTheSame) {
  for (std::size_t n = GetParam(); n < clean.faults.log.size(); n += shares) {
    SCOPED_TRACE("failing operation " + std::to_string(n) + ", " + clean.faults.log[n]);
    FaultyDisk disk({.at = n});
    Play play({}, 1, &disk);
    tour(play);
    play.frames(300);
    for (const char* name : {"MLock.ini", "Gcoin.ini", "Ftime.ini"}) {
      EXPECT_EQ(disk.folder.read(name), clean.folder.read(name));
    }
    play.restart().toMenu().press(key::proceed);
    EXPECT_TRUE(play.room() == "rmM10" && play.filled(0));
    EXPECT_EQ(play.globals().Coin, allCoins);
    winNextLevel(play);
  }
}

INSTANTIATE_TEST_SUITE_P(Share, Sweep, testing::Range(0, Sweep::shares));

TEST(DiskStore, FlushesBeforeItRenames) {
  FaultyDisk disk;
  disk.write("Gcoin.ini", "new");
  EXPECT_THAT(disk.faults.log, testing::ElementsAre("open", "write", "fsync", "rename", "open", "fsync"));
}

TEST(DiskStore, KeepsNothingOfALongerDraftThatACrashLeft) {
  const TemporaryFolder folder;
  folder.write("Gcoin.ini.new", "a much longer draft");
  DiskStore(folder.path()).write("Gcoin.ini", "new");
  EXPECT_EQ(folder.read("Gcoin.ini"), "new");
}

TEST(DiskStore, LogsAFailingFileOrFolderOnceWithTheReason) {
  const TemporaryFolder folder;
  const auto complaints = [](const std::string& path) {
    testing::internal::CaptureStderr();
    DiskStore store(path);
    EXPECT_FALSE(store.write("Gcoin.ini", "1") || store.write("Gcoin.ini", "2"));
    return testing::internal::GetCapturedStderr();
  };
  const std::string path = folder.path();
  std::filesystem::create_directory(path + "/Gcoin.ini");
  EXPECT_EQ(complaints(path), "vazhebaf: cannot write " + path + "/Gcoin.ini: Is a directory\n");
  folder.write("file", "");
  EXPECT_EQ(complaints(path + "/file/data"), "vazhebaf: cannot make " + path + "/file/data/: Not a directory\n");
}

}  // namespace
}  // namespace vazhebaf
