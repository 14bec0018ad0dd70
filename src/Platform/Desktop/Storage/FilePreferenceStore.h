#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "Platform/Desktop/Storage/SaveFile.h"
#include "Platform/PreferenceStore.h"

namespace Boltrix3D {

// Keeps the values in memory, while a thread of its own brings every change to the disk, and tries again for as long
// as the disk refuses.
class FilePreferenceStore final : public PreferenceStore {
 public:
  // `saveDelay` is how long a change that nobody flushes waits for others to join it.
  explicit FilePreferenceStore(const std::filesystem::path& folder,
                               std::shared_ptr<Disk> disk = std::make_shared<Disk>(),
                               std::chrono::milliseconds saveDelay = std::chrono::milliseconds(1500));
  ~FilePreferenceStore() override;

  int GetInt(std::string_view key, int fallback = 0) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  void SetInt(std::string_view key, int value) override { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
  bool HasKey(std::string_view key) const override { return values_.contains(key); }
  void DeleteKey(std::string_view key) override;
  void Flush() override;
  void FlushInBackground() override;
  std::string ToJson() const override { return PrintSavedValues(values_); }

 private:
  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, SavedValue value);
  void KeepSaving();

  SaveFile file_;
  const std::chrono::milliseconds saveDelay_;

  std::mutex mutex_;  // guards what follows; never held while the disk works
  std::condition_variable changed_;
  SavedValues values_;  // only the main thread changes them, so it reads them without the lock
  bool unsaved_ = false;
  bool closing_ = false;
  std::uint64_t flushesAsked_ = 0, flushesDone_ = 0;

  std::thread writer_;
};

}  // namespace Boltrix3D
