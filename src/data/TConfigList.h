#pragma once
// A table held as a list of rows in file order. A table parses at most once per run: Load does nothing
// while the list holds rows. Named tables override Load, call this one first and then rebuild their
// index maps from values() every time, even when nothing was parsed again.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/CSV.h"
#include "data/ConfigText.h"
#include "data/IConfigList.h"

namespace tv {

template <class T>
class TConfigList : public IConfigList {
 public:
  // Fetches the text (a missing one leaves the table empty, with the loader's warning) and reads it.
  void Load(std::string_view path, bool isResources, engine::Runtime& runtime) override {
    if (!mValues.empty()) return;
    const std::shared_ptr<engine::TextAsset> text = LoadConfigText(runtime, path, isResources);
    if (!text) return;
    mPath = std::string(path);
    LoadContent(text->Text(), runtime);
  }
  void LinkInfo() override {
    for (const std::shared_ptr<T>& row : mValues) row->LinkInfo();
  }

  const std::vector<std::shared_ptr<T>>& values() const { return mValues; }
  // The first row, in list order, whose GetKeyID equals the id; null when there is none.
  std::shared_ptr<T> Find(int32_t id) const {
    for (const std::shared_ptr<T>& row : mValues)
      if (row->GetKeyID() == id) return row;
    return nullptr;
  }
  // Replaces the rows with those of the text.
  void LoadContent(std::string_view text, const engine::Runtime& runtime) {
    mValues.clear();
    AppendContent(text, runtime);
  }
  // Adds the rows of the text behind the present ones.
  void AppendContent(std::string_view text, const engine::Runtime& runtime) {
    const CSV csv(text, '\t');
    mValues.reserve(mValues.size() + static_cast<size_t>(csv.GetRowNum()));
    for (int32_t line = 0; line < csv.GetRowNum(); ++line)
      if (std::shared_ptr<T> row = detail::ReadConfigRow<T>(csv, line, runtime, mPath))
        mValues.push_back(std::move(row));
  }

 protected:
  std::vector<std::shared_ptr<T>> mValues;
  std::string mPath;
};

}  // namespace tv
