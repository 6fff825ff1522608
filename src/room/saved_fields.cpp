/*
 * Keeps for each registered key one function that writes its value and one that reads it, most of
 * them working through a pointer to the member. Reset, save and load walk the same list in order
 * of registration. A reader given null stores the default, so a reset is the reading of an empty
 * object. The pointers rely on the struct staying where it is, which is why it can't be copied.
 */
#include "room/saved_fields.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace room {
namespace {

using nlohmann::json;

bool isWholeNumber(const json& value, int least, int most) {
  if (!value.is_number()) return false;
  // 3.0 passes as 3, while 2.5 is refused. The range is checked on the double, so a later
  // `get<int>` can't overflow.
  const double number = value;
  return number >= least && number <= most && number == std::floor(number);
}

bool isPaddedList(const json& value) { return value.is_array() && !value.empty() && value[0] == ""; }

}  // namespace

void SavedFields::reset_fun() { read(json::object()); }

json SavedFields::toJson() const {
  json entries;
  for (const Field& field : fields_) entries[field.key] = field.write();
  return entries;
}

std::optional<std::string> SavedFields::read(const json& entries) {
  for (const Field& field : fields_) {
    const auto entry = entries.find(field.key);
    // A refusal ends the loop: the fields before this one hold new values by then, and those
    // behind it still have their old ones.
    if (!field.read(entry == entries.end() ? nullptr : &*entry)) return field.key;
  }
  return std::nullopt;
}

bool SavedFields::flag(const char* key, bool* field) {
  const auto read = [field](const json* value) {
    *field = value && *value == true;
    return !value || value->is_boolean();
  };
  // The macros call this from the member's own initializer, so the pointer is only stored here,
  // and the returned value then sets the member.
  fields_.push_back({key, [field] { return json(*field); }, read});
  return false;
}

bool SavedFields::flagAsNumber(const char* key, bool* field) {
  const auto read = [field](const json* value) {
    *field = value && *value == 1;
    return !value || isWholeNumber(*value, 0, 1);
  };
  fields_.push_back({key, [field] { return json(*field ? 1 : 0); }, read});
  return false;
}

int SavedFields::number(const char* key, int* field, int initial, Range range) {
  const auto read = [=](const json* value) {
    // The default isn't held to the range: `lastFrame` starts at 0 although its least value is 4.
    if (value && !isWholeNumber(*value, range.least, range.most)) return false;
    *field = value ? value->get<int>() : initial;
    return true;
  };
  fields_.push_back({key, [field] { return json(*field); }, read});
  return initial;
}

std::string SavedFields::text(const char* key, std::string* field, const std::string& initial) {
  const auto read = [=](const json* value) {
    if (value && !value->is_string()) return false;
    *field = value ? value->get<std::string>() : initial;
    return true;
  };
  fields_.push_back({key, [field] { return json(*field); }, read});
  return initial;
}

SavedFields::Numbers SavedFields::numbers(const char* key, Numbers* field, const Numbers& initial, Range range,
                                          bool padded) {
  const auto write = [=] {
    json list = *field;
    // {2, 5} is stored as "", 2, 5.
    if (padded) list.insert(list.begin(), "");
    return list;
  };
  const auto read = [=](const json* value) {
    *field = value ? Numbers{} : initial;
    if (!value) return true;
    if (padded ? !isPaddedList(*value) : !value->is_array()) return false;
    // Entries join the field one by one, so each is compared with those before it: 3, 5, 3 fails
    // at the last and leaves {3, 5} behind.
    return std::all_of(value->begin() + (padded ? 1 : 0), value->end(), [&](const json& entry) {
      if (!isWholeNumber(entry, range.least, range.most) || std::ranges::count(*field, entry.get<int>()) != 0)
        return false;
      field->push_back(entry);
      return true;
    });
  };
  fields_.push_back({key, write, read});
  return initial;
}

void SavedFields::addFlagList(const char* key, std::span<bool> flags) {
  const auto write = [flags] {
    json list = json::array({""});
    // Entry 0 is the padding, so three flags take four places, and `flags[0]` stays false.
    for (const bool set : flags.subspan(1)) list.push_back(set ? "true" : "false");
    return list;
  };
  const auto read = [flags](const json* value) {
    std::ranges::fill(flags, false);
    if (!value) return true;
    if (!isPaddedList(*value) || value->size() != flags.size()) return false;
    for (size_t entry = 1; entry < flags.size(); ++entry) {
      flags[entry] = (*value)[entry] == "true";
      // A value other than the two texts is refused, not taken for false.
      if (!flags[entry] && (*value)[entry] != "false") return false;
    }
    return true;
  };
  fields_.push_back({key, write, read});
}

void SavedFields::carry(const char* keysAndValues) {
  const json carried = json::parse(keysAndValues);
  for (const auto& entry : carried.items()) {
    // Both functions below capture a copy of this value, since `carried` is gone once the method
    // returns.
    const json& fixed = entry.value();
    // A null stands for a handle or reference of an earlier run, which may have been written as anything.
    const auto read = [fixed](const json* value) { return !value || fixed.is_null() || *value == fixed; };
    fields_.push_back({entry.key(), [fixed] { return fixed; }, read});
  }
}

}  // namespace room
