/*
 * Writes the save envelope as JSON and reads it back, both by the one list in Fields(). Reading
 * parses, checks that the root is an object holding each listed member, and only then reads the
 * values; {"dataVersion":3} is refused because dataValue is absent.
 */
#include "data/DataGameSave.h"

namespace tv {

RecordFieldList<DataGameSave> DataGameSave::Fields() {
  return RecordFieldsOf<DataGameSave>()
      .Field("dataVersion", &DataGameSave::dataVersion)
      .Field("dataValue", &DataGameSave::dataValue);
}

std::optional<std::string> DataGameSave::ToJson(std::string* error) const {
  return RecordJson::ToJson(*this, error);
}

std::optional<DataGameSave> DataGameSave::FromJson(std::string_view text, std::string* error) {
  std::string reason;
  const std::optional<JsonDocument> document = JsonDocument::Parse(text, &reason);
  const auto fail = [&](std::string why) -> std::optional<DataGameSave> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (!document) return fail(reason);
  const JsonValue root = document->Root();
  if (!root.IsObject()) return fail("the envelope is no JSON object");
  // A version of 0 would let any copy win, so an envelope without one is unreadable, not version 0.
  for (const RecordField<DataGameSave>& field : DeclaredFields<DataGameSave>())
    if (!root.Find(field.Name())) return fail("the envelope lacks " + field.Name());
  // Filled locally, so when Read throws halfway the partly read envelope is dropped and the caller
  // gets none.
  DataGameSave save;
  try {
    RecordJson::Read(root, save);
  } catch (const JsonReadError& readError) {
    return fail(readError.what());
  }
  return save;
}

}  // namespace tv
