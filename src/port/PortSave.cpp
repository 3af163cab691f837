#include "port/PortSave.h"

#include <memory>
#include <set>
#include <string_view>

#include "data/ConfigTables.h"
#include "data/JsonWriter.h"
#include "framework/FrameworkEntry.h"
#include "framework/LenientNumber.h"
#include "framework/Log.h"
#include "port/PortManager.h"

namespace tv {
namespace {

using History = OrderedMap<int32_t, int32_t>;

constexpr std::string_view kBuildingMap = "buildingMap";
constexpr std::string_view kOutputAmount = "dicOutputAmount";
constexpr std::string_view kOutputTimes = "dicOutputTimes";

std::string HistoryText(const History& history) {
  JsonWriter out;
  out.StartObject();
  for (const auto& [propId, value] : history) {
    out.Key(std::to_string(propId));
    out.Int(value);
  }
  out.EndObject();
  return out.Take().value_or("{}");
}

void LogStored(const std::string& what) {
  Log::Error("Port: " + what);
}

// The history held as text in the member; a member that does not read leaves it empty.
void ReadHistory(const JsonValue& root, std::string_view key, History& history) {
  const std::optional<JsonValue> member = root.Find(key);
  if (!member) return;
  const std::optional<std::string_view> text = member->String();
  std::optional<JsonDocument> document = text ? JsonDocument::Parse(*text) : std::nullopt;
  if (!document || !document->Root().IsObject())
    return LogStored("\"" + std::string(key) + "\" holds no history; it starts empty");
  const JsonValue map = document->Root();
  History read;
  for (size_t i = 0; i < map.MemberCount(); ++i) {
    const std::optional<int32_t> propId = LenientNumber::ParseInt32(map.MemberName(i));
    const std::optional<int32_t> value = map.MemberValue(i).Int32();
    if (!propId || !value) return LogStored("\"" + std::string(key) + "\" holds no history; it starts empty");
    read.try_emplace(*propId, *value);
  }
  history = std::move(read);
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
    out.Key(std::to_string(type));
    building->ToJson(out);
  }
  out.EndObject();
  out.Key(kOutputAmount);
  out.String(HistoryText(port->m_dicOutputAmount));
  out.Key(kOutputTimes);
  out.String(HistoryText(port->m_dicOutputTimes));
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
  if (const ConfigTables* tables = ConfigTables::Current())
    for (const auto& row : tables->portBuildingList.values())
      if (!port->m_buildingDic.contains(row->type))
        port->m_buildingDic.try_emplace(row->type, std::make_shared<PortBuilding>(row));
  port->m_dicOutputAmount.clear();
  port->m_dicOutputTimes.clear();
  port->m_init = false;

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
          const auto building = type ? port->m_buildingDic.find(*type) : port->m_buildingDic.end();
          if (building == port->m_buildingDic.end()) {
            LogStored("\"buildingMap\" names \"" + name + "\", which is no building; it is skipped");
            continue;
          }
          building->second->FromJson(buildings->MemberValue(i), dispatched);
        }
      }
    }
    ReadHistory(root, kOutputAmount, port->m_dicOutputAmount);
    ReadHistory(root, kOutputTimes, port->m_dicOutputTimes);
  });
}

}  // namespace tv
