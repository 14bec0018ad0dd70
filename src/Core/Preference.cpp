/*
 * Reads and writes single keys through the host's preference store on each call.
 */
#include "Core/Preference.h"

#include "Engine/Math/Scalars.h"
#include "Engine/Runtime/Host.h"
#include "Platform/PreferenceStore.h"

namespace Boltrix3D {

int IntPreference::Get() const {
  const int value = Host::Preferences().GetInt(key, fallback);
  // With fallback 1 and least 1, a stored 0 reads as 1, while the store keeps its 0.
  return value < least ? fallback : value;
}

void IntPreference::Set(int value) const { Host::Preferences().SetInt(key, value); }

// Builds on the checked value: from that stored 0, adding 1 stores 2.
void IntPreference::Add(std::int64_t amount) const { Set(SaturatingAdd(Get(), amount)); }

std::string StringPreference::Get() const { return Host::Preferences().GetString(key, fallback); }

void StringPreference::Set(std::string_view value) const { Host::Preferences().SetString(key, value); }

void FlushPreferences() { Host::Preferences().Flush(); }

}  // namespace Boltrix3D
