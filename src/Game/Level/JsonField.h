#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Vectors.h"

namespace Boltrix3D {

// A value in an untrusted JSON text. Every reading checks type and range, and throws a std::runtime_error that says
// where in the text the fault lies.
class JsonField {
 public:
  static constexpr float kLargestNumber = 10000;
  static constexpr float kSmallestSize = 0.001f;

  static JsonField Parse(std::string_view text);

  [[noreturn]] void Fail(std::string_view fault) const;

  // The same value under another name in error messages.
  JsonField Called(std::string name) const { return {value_, std::move(name)}; }

  bool IsList() const;
  bool IsText() const;

  // A member of this object. Null counts as absent.
  std::optional<JsonField> Find(std::string_view key) const;
  JsonField operator[](std::string_view key) const;

  // Catches misspelt keys, which would otherwise be ignored without a word.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  std::vector<JsonField> Items(std::size_t least, std::size_t most) const;

  // The items of a list that may be absent.
  std::vector<JsonField> ItemsOf(std::string_view key, std::size_t most) const;

  bool Flag() const;
  std::string Text() const;
  int Whole(int least, int most) const;
  float Number(float least = -kLargestNumber, float most = kLargestNumber) const;
  float NumberOr(std::string_view key, float fallback, float least = -kLargestNumber) const;
  float Size() const { return Number(kSmallestSize); }

  // A list of two or three numbers; one number stands for all of them.
  Vec2 Pair(float least = -kLargestNumber) const;
  Vec3 Triple(float least = -kLargestNumber) const;

  std::vector<Vec2> Points(std::size_t least) const;

 private:
  JsonField(std::shared_ptr<const nlohmann::json> value, std::string path)
      : value_(std::move(value)), path_(std::move(path)) {}

  std::shared_ptr<const nlohmann::json> value_;  // shares ownership of the whole document
  std::string path_;
};

}  // namespace Boltrix3D
