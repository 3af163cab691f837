#pragma once
// The save record of the adventure chapters (key Adventure): the chapter module's history chapter, its
// chapter records in their order and the current chapter's id, as
//   {"historyChapter": n, "chapterList": [{"id": n, "completeList": [...]}, ...], "currentChapter": n}
// with "completeList" left out for a chapter with nothing completed. Stored chapters whose row the table
// lacks are written back after the known ones.
//
// Nothing stored starts a new player on the table's first chapter (unsaved). A stored text that does not
// read (wrong types) is logged and applies nothing. Without a usable current record the current chapter
// is the module's last chapter. Main loop only.
#include <optional>
#include <string>

#include "data/DataStructBase.h"

namespace tv {

class AdventureSave final : public DataStructBase {
 public:
  // The one instance the data centre registers.
  static AdventureSave self;

  void Save() override;
  void Load() override;
  EGameSaveType GetDataKey() const override { return EGameSaveType::Adventure; }

  // The text Save stores; none on a writer error (described in *error when given).
  static std::optional<std::string> ToJson(std::string* error = nullptr);
};

}  // namespace tv
