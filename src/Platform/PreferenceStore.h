#pragma once

#include <string>
#include <string_view>

namespace Boltrix3D {

// The player's saved values. Main thread only. Reading never allocates a key and never writes; a value of the other
// type reads as the fallback.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  // Returns once every value is on disk, or writing has failed.
  virtual void Flush() = 0;
  // Starts writing now, without waiting for the disk.
  virtual void FlushInBackground() = 0;

  // Every value, as the text of one JSON object.
  virtual std::string ToJson() const = 0;
};

}  // namespace Boltrix3D
