#pragma once

#include <array>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace room {

// Flags numbered from 1. Stored as a list of "true" and "false" behind an empty text.
template <size_t Count>
using FlagList = std::array<bool, Count + 1>;

// The base of a struct whose members live in a store. Each member is declared once, by one of the macros
// below, and that declaration serves reset, save and load.
class SavedFields {
 public:
  SavedFields() = default;
  SavedFields(const SavedFields&) = delete;
  SavedFields& operator=(const SavedFields&) = delete;
  virtual ~SavedFields() = default;

  void reset_fun();
  // An object with a key for each field.
  nlohmann::json toJson() const;
  // A missing key reads as its default. Returns the first key whose value the game could not have written,
  // in which case the fields are only partly read.
  std::optional<std::string> read(const nlohmann::json& entries);

 protected:
  struct Range {
    int least = 0;
    int most = 1'000'000'000;
  };
  using Numbers = std::vector<int>;

  // Each registers a member and returns its default.
  bool flag(const char* key, bool* field);
  bool flagAsNumber(const char* key, bool* field);
  int number(const char* key, int* field, int initial, Range range);
  std::string text(const char* key, std::string* field, const std::string& initial);
  // Distinct numbers; `padded` stores them behind an empty text.
  Numbers numbers(const char* key, Numbers* field, const Numbers& initial, Range range, bool padded);
  template <size_t Size>
  std::array<bool, Size> flagList(const char* key, std::array<bool, Size>* field) {
    addFlagList(key, {field->begin(), Size});
    return {};
  }
  // Keys that are part of the format but mean nothing to play, as the text of a JSON object.
  void carry(const char* keysAndValues);

 private:
  struct Field {
    std::string key;
    std::function<nlohmann::json()> write;
    std::function<bool(const nlohmann::json*)> read;  // null stands for the default
  };

  void addFlagList(const char* key, std::span<bool> flags);

  std::vector<Field> fields_;
};

}  // namespace room

// NOLINTBEGIN(bugprone-macro-parentheses)
#define SAVED_FLAG(name) bool name = flag(#name, &name)
#define SAVED_FLAG_AS_NUMBER(name) bool name = flagAsNumber(#name, &name)
#define SAVED_FLAG_LIST(name, count) room::FlagList<count> name = flagList(#name, &name)
#define SAVED_NUMBER(name, initial, ...) int name = number(#name, &name, initial, {__VA_ARGS__})
#define SAVED_TEXT(name, initial) std::string name = text(#name, &name, initial)
// NOLINTEND(bugprone-macro-parentheses)
