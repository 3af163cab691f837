/*
 * Turns the port module's buildings and its two output histories into JSON and back, working
 * directly on the state held by PortManager. Load works in two passes: it rebuilds the defaults
 * from the config tables, then lays the stored values over them. The second pass adds no
 * buildings, so a stored building counts only if the tables still have its type.
 */
#include "port/PortSave.h"

#include <memory>
#include <set>
#include <string_view>

#include "data/ConfigTables.h"
#include "data/HistoryJson.h"
#include "data/JsonWriter.h"
#include "framework/FrameworkEntry.h"
#include "framework/LenientNumber.h"
#include "framework/Log.h"
#include "port/PortManager.h"

namespace tv {
namespace {

constexpr std::string_view kBuildingMap = "buildingMap";
constexpr std::string_view kOutputAmount = "dicOutputAmount";
constexpr std::string_view kOutputTimes = "dicOutputTimes";

void LogStored(const std::string& what) {
  Log::Error("Port: " + what);
}

}  // namespace

std::optional<std::string> PortSave::ToJson(std::string* error) {
  const std::shared_ptr<PortManager> port = FrameworkEntry::GetModule<PortManager>();
  JsonWriter out;
  out.StartObject();
  out.Key(kBuildingMap);
  out.StartObject();
  for (const auto& [type, building] : port->m_buildingDic) {
    if (!building) continue;
    // JSON member names are text, so the type is written as decimal digits, which Load parses back
    // to an integer.
    out.Key(std::to_string(type));
    building->ToJson(out);
  }
  out.EndObject();
  out.Key(kOutputAmount);
  out.String(history_json::ToText(port->m_dicOutputAmount));
  out.Key(kOutputTimes);
  out.String(history_json::ToText(port->m_dicOutputTimes));
  out.EndObject();
  if (!out.Ok() && error) *error = out.Error();
  return out.Take();
}

void PortSave::Save() {
  std::string error;
  const std::optional<std::string> json = ToJson(&error);
  SaveWritten(json, error);
}

void PortSave::Load() {
  const std::shared_ptr<PortManager> port = FrameworkEntry::GetModule<PortManager>();
  port->m_buildingDic.clear();
  // The first row of each type wins: for rows of types 1, 1, 2 the second is passed over. Without
  // tables no building is made, and each stored one is then logged and skipped.
  if (const ConfigTables* tables = ConfigTables::Current())
    for (const auto& row : tables->portBuildingList.values())
      if (!port->m_buildingDic.contains(row->type))
        port->m_buildingDic.try_emplace(row->type, std::make_shared<PortBuilding>(row));
  port->m_dicOutputAmount.clear();
  port->m_dicOutputTimes.clear();
  port->m_init = false;

  // The callback borrows the local port pointer by reference, so it must run before Load returns.
  LoadJson([&port](const JsonValue& root) {
    if (const std::optional<JsonValue> buildings = root.Find(kBuildingMap)) {
      if (!buildings->IsObject()) {
        LogStored("\"buildingMap\" is no object; every building starts fresh");
      } else {
        // A member may be dispatched to one building only, whichever is read first.
        std::set<int32_t> dispatched;
        for (size_t i = 0; i < buildings->MemberCount(); ++i) {
          const std::string name(buildings->MemberName(i));
          const std::optional<int32_t> type = LenientNumber::ParseInt32(name);
          // A name that is no integer and an integer without a building both come out as end(), so
          // the one check below covers both cases.
          const auto building = type ? port->m_buildingDic.find(*type) : port->m_buildingDic.end();
          if (building == port->m_buildingDic.end()) {
            LogStored("\"buildingMap\" names \"" + name + "\", which is no building; it is skipped");
            continue;
          }
          building->second->FromJson(buildings->MemberValue(i), dispatched);
        }
      }
    }
    // The histories are read outside the building branch, so a missing or malformed "buildingMap"
    // does not cost the player the output history.
    history_json::Read(root, kOutputAmount, "Port", port->m_dicOutputAmount);
    history_json::Read(root, kOutputTimes, "Port", port->m_dicOutputTimes);
  });
}

}  // namespace tv
