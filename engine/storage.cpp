/*
 * Keeps an entry for each file it is asked about, pairing the text last seen in the store with one
 * that waits to be written. Saving only changes the entry; flushing does the writing, file by
 * file, after whatever file each must follow. Reading also settles conflicts, so both a load and a
 * write can drop a waiting text.
 */
#include "engine/storage.h"

namespace vazhebaf {
namespace {

constexpr int framesBetweenTries = 300;

}  // namespace

std::optional<std::string> Storage::load(const File& file) {
  Entry& known = entry(file);
  read(known);
  return known.waiting ? known.waiting : known.stored;
}

void Storage::ensureRead(const File& file) {
  if (entry(file).reading != Reading::Done) load(file);
}

void Storage::save(const File& file, std::string text) {
  Entry& known = entry(file);
  // Repeating a save that has failed does not cut its rest short; a different text is tried at the
  // next flush.
  if (text == known.waiting) return;
  known.rest = 0;
  if (text == known.stored) {
    known.waiting.reset();
  } else {
    known.waiting = std::move(text);
  }
}

void Storage::flush() {
  for (Entry& known : entries_) {
    if (known.rest > 0) --known.rest;
  }
  // A failure in this pass sets a rest of 300, which the next 300 passes count down, the last of
  // them trying again.
  for (Entry& known : entries_) write(known);
}

void Storage::flushNow() {
  for (Entry& known : entries_) known.rest = 0;
  flush();
}

Storage::Entry& Storage::entry(const File& file) {
  for (Entry& known : entries_) {
    if (known.file == &file) return known;
  }
  if (file.after) entry(*file.after);  // so that `write` never adds one while `flush` walks them
  // Growing a deque at its end leaves references to its elements valid, so callers may keep the
  // entries they hold.
  entries_.emplace_back().file = &file;
  return entries_.back();
}

void Storage::read(Entry& known) {
  FileStore::Content content = store_.read(known.file->name);
  if (content.status == FileStore::Status::Failed) {  // what it held last time is the best guess
    if (known.reading == Reading::NotTried) known.reading = Reading::OnlyFailed;
    return;
  }
  known.reading = Reading::Done;
  if (content.status == FileStore::Status::Missing) {
    known.stored.reset();
    return;
  }
  if (known.waiting) {
    const auto rank = known.file->rank;
    // With a rank, a stored 7 drops a waiting 5 or 7 but yields to 8. Without one, any change
    // since the last look drops the waiting text.
    if (rank ? rank(content.text) >= rank(*known.waiting) : content.text != known.stored) known.waiting.reset();
  }
  known.stored = std::move(content.text);
}

bool Storage::write(Entry& known) {
  if (!known.waiting) return true;
  // A file held back by the one before it gets no rest of its own, so it follows as soon as that
  // one is written.
  if (known.rest > 0 || (known.file->after && !write(entry(*known.file->after)))) return false;
  // Looks again just before replacing, since another copy of the game may have stored a higher
  // rank.
  if (known.file->rank) read(known);
  if (!known.waiting) return true;
  if (known.reading == Reading::OnlyFailed || !store_.write(known.file->name, *known.waiting)) {
    known.rest = framesBetweenTries;
    return false;
  }
  known.stored = std::move(known.waiting);
  // A moved-from optional still counts as holding a value, so it must be emptied.
  known.waiting.reset();
  return true;
}

}  // namespace vazhebaf
