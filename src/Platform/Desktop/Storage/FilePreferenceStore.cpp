/*
 * Serves reads from a map in memory, while writer_ runs KeepSaving and hands copies of that map to
 * file_. Setting or deleting a key marks the map unsaved and wakes the writer, which waits a while
 * for more changes unless a flush or the destructor hurries it. Flushes are counted: flushesAsked_
 * rises with each request, and flushesDone_ follows once a round has dealt with it.
 */
#include "Platform/Desktop/Storage/FilePreferenceStore.h"

#include "Platform/Log.h"

namespace Boltrix3D {

FilePreferenceStore::FilePreferenceStore(const std::filesystem::path& folder, std::shared_ptr<Disk> disk,
                                         std::chrono::milliseconds saveDelay)
    : file_(folder, std::move(disk)), saveDelay_(saveDelay), values_(file_.Load()), writer_([this] { KeepSaving(); }) {}

FilePreferenceStore::~FilePreferenceStore() {
  // Must come before closing_ is set, since the writer leaves on seeing that, without saving what
  // is left.
  Flush();
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  writer_.join();
}

template <class T>
const T* FilePreferenceStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  // A value of the other type counts as absent, so GetInt on a stored text gives the fallback.
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int FilePreferenceStore::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

std::string FilePreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void FilePreferenceStore::Set(std::string_view key, SavedValue value) {
  const auto found = values_.find(key);
  if (found != values_.end() && found->second == value) return;
  const std::lock_guard lock(mutex_);
  if (found != values_.end()) {
    found->second = std::move(value);
  } else {
    values_.emplace(key, std::move(value));
  }
  unsaved_ = true;
  changed_.notify_all();
}

void FilePreferenceStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  const std::lock_guard lock(mutex_);
  values_.erase(found);
  unsaved_ = true;
  changed_.notify_all();
}

void FilePreferenceStore::Flush() {
  FlushInBackground();
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return flushesDone_ == flushesAsked_; });
}

void FilePreferenceStore::FlushInBackground() {
  const std::lock_guard lock(mutex_);
  ++flushesAsked_;
  changed_.notify_all();
}

void FilePreferenceStore::KeepSaving() {
  const auto isUrgent = [this] { return closing_ || flushesDone_ != flushesAsked_; };
  bool diskWorks = true;
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] { return unsaved_ || isUrgent(); });
    changed_.wait_for(lock, saveDelay_, isUrgent);
    if (closing_) return;

    // Read before the lock is released: if 2 flushes were asked and a third comes during the save,
    // flushesDone_ becomes 2, and the third gets a round of its own with the newer values.
    const std::uint64_t flushesCovered = flushesAsked_;
    if (unsaved_) {
      const SavedValues snapshot = values_;
      unsaved_ = false;
      lock.unlock();
      const bool saved = file_.Save(snapshot);
      if (diskWorks && !saved) Log::Warning("Progress cannot be saved just now. Is the disk full?");
      diskWorks = saved;
      lock.lock();
      // A change made during the save has set this again, so a success must not clear it.
      unsaved_ |= !saved;
    }
    // Advances after a failed save too, so that Flush returns instead of waiting on a disk that
    // refuses.
    flushesDone_ = flushesCovered;
    changed_.notify_all();
  }
}

}  // namespace Boltrix3D
