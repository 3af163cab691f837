/*
 * Turns the module's set map into JSON and back. Saving walks the map as it stands; loading
 * rebuilds it from the config rows first and then lays the stored flags over it, so the config
 * decides which sets exist and the text decides only their state.
 */
#include "crew/RoleCollectSave.h"

#include <cstdint>
#include <memory>

#include "crew/RoleCollectManager.h"
#include "data/ConfigTables.h"
#include "data/JsonWriter.h"
#include "framework/FrameworkEntry.h"
#include "framework/UtilString.h"

namespace tv {

RoleCollectSave RoleCollectSave::self;

std::optional<std::string> RoleCollectSave::ToJson(std::string* error) {
  const std::shared_ptr<RoleCollectManager> manager = FrameworkEntry::GetModule<RoleCollectManager>();
  JsonWriter out;
  out.StartObject();
  out.Key("roleCollects");
  out.StartObject();
  for (const auto& [collectId, collect] : manager->dicRoleCollect) {
    out.Key(std::to_string(collectId));
    collect.ToJson(out);
  }
  out.EndObject();
  out.EndObject();
  if (!out.Ok() && error) *error = out.Error();
  return out.Take();
}

void RoleCollectSave::Save() {
  std::string error;
  const std::optional<std::string> json = ToJson(&error);
  SaveWritten(json, error);
}

void RoleCollectSave::Load() {
  const std::shared_ptr<RoleCollectManager> manager = FrameworkEntry::GetModule<RoleCollectManager>();
  manager->dicRoleCollect.clear();
  // Without loaded tables the map stays empty, and the stored names below then find no set to
  // fill.
  if (const ConfigTables* config = ConfigTables::Current())
    for (const auto& row : config->roleCollectList.values())
      manager->dicRoleCollect.try_emplace(row->collectId, row);

  LoadJson([&manager](const JsonValue& root) {
    const std::optional<JsonValue> collects = root.Find("roleCollects");
    if (!collects || !collects->IsObject()) return;
    for (size_t i = 0; i < collects->MemberCount(); ++i) {
      // Member names are text in JSON, so the id that ToJson wrote as "12" is turned back into the
      // number 12 for the lookup.
      const int32_t collectId = UtilString::StrToInt(collects->MemberName(i));
      if (DataRoleCollect* collect = manager->GetRoleCollect(collectId))
        collect->FromJson(collects->MemberValue(i));
    }
  });
}

}  // namespace tv
