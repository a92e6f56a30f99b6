#pragma once
// The save record's blocks: one table per owning manager, a line per field (its JSON member name, the
// record's member, the manager's member or property, and how it is copied). The blocks drive every
// direction: manager to record and back, record to JSON and back, so names, order and padding live in
// the table alone.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "frame/SaveData.h"

namespace game {

// Where a field lives in the record.
using RecordMember =
    std::variant<int64_t SaveData::*, int32_t SaveData::*, float SaveData::*, bool SaveData::*, std::string SaveData::*,
                 std::vector<bool> SaveData::*, std::vector<int32_t> SaveData::*, std::vector<float> SaveData::*>;

struct SaveBlock {
  std::string owner;
  std::vector<std::pair<const char*, RecordMember>> members;  // in the file's order
  std::vector<std::function<void(SaveData&)>> saves;           // manager to record
  std::vector<std::function<void(const SaveData&)>> restores;  // record to manager
  // One flag per restore: the value lives in the key-value store (a Property), which a local start
  // leaves alone when the store is newer than the file.
  std::vector<bool> restoreIntoStore;
};

// A list from a file fitted to its owner: the file's entries first (cut at `size` when it is set),
// then the owner's own entries beyond them, then defaults up to `size`.
template <class T>
std::vector<T> FitList(const std::vector<T>& fromFile, const std::vector<T>& own, size_t size) {
  std::vector<T> fitted(fromFile.begin(), fromFile.begin() + static_cast<std::ptrdiff_t>(
                                                                 size ? std::min(size, fromFile.size()) : fromFile.size()));
  for (size_t i = fitted.size(); i < own.size() && (size == 0 || i < size); ++i) fitted.push_back(own[i]);
  if (fitted.size() < size) fitted.resize(size, T{});
  return fitted;
}

template <class M>
class SaveTable {
 public:
  SaveTable(std::string owner, M& manager) : m_(manager) { block_.owner = std::move(owner); }

  // Plain copy both ways.
  template <class T>
  SaveTable& Assigned(const char* name, T SaveData::*record, T M::*member) {
    Member(name, record);
    block_.saves.push_back([m = &m_, record, member](SaveData& d) { d.*record = m->*member; });
    block_.restores.push_back([m = &m_, record, member](const SaveData& d) { m->*member = d.*record; });
    block_.restoreIntoStore.push_back(false);
    return *this;
  }

  // Through the manager's getter and setter (values kept in the key-value store).
  template <class T, class Getter, class Setter>
  SaveTable& Property(const char* name, T SaveData::*record, Getter get, Setter set) {
    Member(name, record);
    block_.saves.push_back([m = &m_, record, get](SaveData& d) { d.*record = ((*m).*get)(); });
    block_.restores.push_back([m = &m_, record, set](const SaveData& d) { ((*m).*set)(d.*record); });
    block_.restoreIntoStore.push_back(true);
    return *this;
  }

  // As Property, for a store value the file took in later: a file written before it holds the record's
  // default, a number below any the game writes, and the restore then leaves the store's value alone.
  template <class T, class Getter, class Setter>
  SaveTable& LaterProperty(const char* name, T SaveData::*record, Getter get, Setter set) {
    Member(name, record);
    block_.saves.push_back([m = &m_, record, get](SaveData& d) { d.*record = ((*m).*get)(); });
    block_.restores.push_back([m = &m_, record, set](const SaveData& d) {
      if (d.*record >= T{0}) ((*m).*set)(d.*record);
    });
    block_.restoreIntoStore.push_back(true);
    return *this;
  }

  // A growable list: the restore keeps at least the owner's own length, exactly `size` when given.
  template <class T>
  SaveTable& List(const char* name, std::vector<T> SaveData::*record, std::vector<T> M::*member, size_t size = 0) {
    Member(name, record);
    block_.saves.push_back([m = &m_, record, member](SaveData& d) { d.*record = m->*member; });
    block_.restores.push_back([m = &m_, record, member, size](const SaveData& d) {
      m->*member = FitList(d.*record, m->*member, size);
    });
    block_.restoreIntoStore.push_back(false);
    return *this;
  }

  // A fixed-size array: the restore keeps the size the owner gave it; an owner that has not sized it
  // yet takes the file's.
  template <class T>
  SaveTable& Array(const char* name, std::vector<T> SaveData::*record, std::vector<T> M::*member) {
    Member(name, record);
    block_.saves.push_back([m = &m_, record, member](SaveData& d) { d.*record = m->*member; });
    block_.restores.push_back([m = &m_, record, member](const SaveData& d) {
      const std::vector<T>& own = m->*member;
      m->*member = FitList(d.*record, own, own.size());
    });
    block_.restoreIntoStore.push_back(false);
    return *this;
  }

  // Written by the save, never restored (`reading` is a getter or a member).
  template <class T, class Reading>
  SaveTable& SaveOnly(const char* name, T SaveData::*record, Reading reading) {
    Member(name, record);
    block_.saves.push_back([m = &m_, record, reading](SaveData& d) {
      if constexpr (std::is_member_function_pointer_v<Reading>) {
        d.*record = ((*m).*reading)();
      } else {
        d.*record = m->*reading;
      }
    });
    return *this;
  }

  // Restored into the manager, never copied by the save (the record keeps its own value).
  template <class T>
  SaveTable& RestoreOnly(const char* name, T SaveData::*record, T M::*member) {
    Member(name, record);
    block_.restores.push_back([m = &m_, record, member](const SaveData& d) { m->*member = d.*record; });
    block_.restoreIntoStore.push_back(false);
    return *this;
  }

  // In the file at the record's default, whatever a file read earlier held; copied neither way.
  template <class T>
  SaveTable& Never(const char* name, T SaveData::*record) {
    Member(name, record);
    block_.saves.push_back([record](SaveData& d) { d.*record = T{}; });
    return *this;
  }

  SaveBlock Block() const { return block_; }

 private:
  template <class T>
  void Member(const char* name, T SaveData::*record) {
    block_.members.emplace_back(name, RecordMember(record));
  }

  M& m_;
  SaveBlock block_;
};

}  // namespace game
