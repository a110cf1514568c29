#include "engine/storage.h"

namespace vazhebaf {
namespace {

constexpr int framesBetweenTries = 300;

}  // namespace

std::optional<std::string> Storage::load(const File& file) {
  Entry& known = entry(file);
  if (known.waiting) return known.waiting;
  FileStore::Content content = store_.read(file.name);
  switch (content.status) {
    case FileStore::Status::Found:
      known.stored = std::move(content.text);
      break;
    case FileStore::Status::Missing:
      known.stored.reset();
      break;
    case FileStore::Status::Failed:  // what it held last time is the best guess
      break;
  }
  return known.stored;
}

void Storage::save(const File& file, std::string text) {
  Entry& known = entry(file);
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
  entries_.emplace_back().file = &file;
  return entries_.back();
}

bool Storage::write(Entry& known) {
  if (!known.waiting) return true;
  if (known.rest > 0 || (known.file->after && !write(entry(*known.file->after)))) return false;
  if (!store_.write(known.file->name, *known.waiting)) {
    known.rest = framesBetweenTries;
    return false;
  }
  known.stored = std::move(known.waiting);
  known.waiting.reset();
  return true;
}

}  // namespace vazhebaf
