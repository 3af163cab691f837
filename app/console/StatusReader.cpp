#include "app/console/StatusReader.h"

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <typeinfo>
#include <vector>

#include "crew/DataCenterRole.h"
#include "data/DataCenter.h"
#include "data/DataCenterProp.h"
#include "engine/core/TypeRegistry.h"
#include "framework/FrameworkEntry.h"
#include "framework/ProcedureComponent.h"
#include "progression/BeginnerSave.h"
#include "progression/MainTaskManager.h"
#include "ship/DataCenterBoat.h"

namespace tv::app {
namespace {

std::string Line(const char* name, const std::string& value) {
  return std::string(name) + ": " + value + "\n";
}

// "level 1, seats 2/3, captain 10001": the ship's level, its seated crew of its seats, and who sits in
// the captain's room ("none").
std::string ShipLine(const tv::DataCenterBoat* boat) {
  if (!boat) return "none";
  const tv::DataBoatRoom* captainRoom = boat->GetCaptainRoom();
  const std::vector<int32_t> captain = captainRoom ? captainRoom->GetRoleIds() : std::vector<int32_t>{};
  return "level " + std::to_string(boat->GetBoatLevel()) + ", seats " +
         std::to_string(boat->GetRolesCount()) + "/" + std::to_string(boat->GetMaxRoleCount()) +
         ", captain " + (captain.empty() ? std::string("none") : std::to_string(captain.front()));
}

// "3 (3 x2, 7 x100)": the count of the bag's items, then each item's id and count, so what a purchase or a
// reward put in the bag can be read.
std::string BagLine(const tv::DataCenterProp& props) {
  const std::vector<const tv::DataProp*> bag = props.GetInBagProp();
  std::string out = std::to_string(bag.size());
  for (size_t i = 0; i < bag.size(); ++i)
    out += (i == 0 ? " (" : ", ") + std::to_string(bag[i]->GetPropId()) + " x" +
           std::to_string(bag[i]->GetNum());
  return bag.empty() ? out : out + ")";
}

// "10010 1/2": the current main-line task with its progress of its target ("none").
std::string MainTaskLine() {
  std::shared_ptr<tv::MainTaskManager> tasks;
  try {
    tasks = tv::FrameworkEntry::GetModule<tv::MainTaskManager>();
  } catch (const std::exception&) {
    return "none";  // a world without the progression classes has no main line
  }
  const tv::MainTask* task = tasks ? tasks->mainTask.get() : nullptr;
  if (!task || !task->m_currentTask) return "none";
  return std::to_string(task->m_currentTask->taskId) + " " + std::to_string(task->GetProgress()) + "/" +
         std::to_string(task->GetTarget());
}

// The beginner guide's record as the game last stored it ("none"), so a script can see each step kept.
std::string GuideRecordLine() {
  std::string stored;
  try {
    stored = tv::BeginnerSave::self.LoadString();
  } catch (const std::exception&) {
    return "none";  // a world without the save classes keeps no record
  }
  return stored.empty() ? "none" : stored;
}

}  // namespace

std::string StatusReader::CurrentProcedure() {
  const tv::ProcedureComponent* procedures = tv::ProcedureComponent::instance;
  if (!procedures) return "none";
  try {
    const std::shared_ptr<tv::ProcedureBase> current = procedures->CurrentProcedure();
    return current ? engine::TypeRegistry::Global().NameOf(typeid(*current)) : "none";
  } catch (const std::exception&) {
    return "none";  // a component without its module runs no procedure
  }
}

StatusReader::Memory StatusReader::ParseProcStatus(std::string_view text) {
  const auto kilobytes = [text](std::string_view name) -> std::optional<int64_t> {
    for (size_t at = 0; at < text.size();) {
      const size_t end = std::min(text.find('\n', at), text.size());
      std::string_view line = text.substr(at, end - at);
      at = end + 1;
      if (!line.starts_with(name) || line.substr(name.size(), 1) != ":") continue;
      line.remove_prefix(name.size() + 1);
      line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
      int64_t value = 0;
      const auto [stop, error] = std::from_chars(line.data(), line.data() + line.size(), value);
      if (error != std::errc() || value < 0 || std::string_view(stop, line.data() + line.size()) != " kB")
        return std::nullopt;
      return value;
    }
    return std::nullopt;
  };
  return {kilobytes("VmHWM"), kilobytes("VmRSS")};
}

StatusReader::Memory StatusReader::ReadMemory() {
  std::ifstream file("/proc/self/status");
  std::ostringstream text;
  text << file.rdbuf();
  Memory memory = ParseProcStatus(text.str());
  // Linux counts ru_maxrss in kB.
  if (rusage usage{}; !memory.peakKb && getrusage(RUSAGE_SELF, &usage) == 0 && usage.ru_maxrss > 0)
    memory.peakKb = usage.ru_maxrss;
  return memory;
}

namespace {

std::string Megabytes(std::optional<int64_t> kilobytes) {
  if (!kilobytes) return "unknown";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(*kilobytes) / 1024.0);
  return text;
}

}  // namespace

std::string StatusReader::MemoryLines() {
  const Memory memory = ReadMemory();
  return Line("peak resident memory", Megabytes(memory.peakKb)) +
         Line("resident memory", Megabytes(memory.currentKb));
}

std::string StatusReader::PeakMemoryLine() {
  return Line("peak resident memory", Megabytes(ReadMemory().peakKb));
}

std::string StatusReader::Describe() {
  const tv::DataCenter* data = tv::DataCenter::instance;
  if (!data) return "no player data yet\n" + Line("procedure", CurrentProcedure());
  const tv::DataCenterUser& user = *data->m_dataCenterUser;
  std::string out;
  out += Line("user id", std::to_string(user.GetUserId()));
  out += Line("captain", user.m_sName && !user.m_sName->empty() ? *user.m_sName : "(no name yet)");
  out += Line("level", std::to_string(user.m_iLevel) + " (experience " + std::to_string(user.m_iExp) + ")");
  out += Line("gold", std::to_string(user.GetGold()));
  out += Line("diamonds", std::to_string(user.GetDiamond()));
  out += Line("bag items", BagLine(*data->m_dataCenterProp));
  out += Line("crew", std::to_string(data->m_dataCenterRole->dicRoles.size()));
  out += Line("ship", ShipLine(data->m_dataCenterBoat.get()));
  out += Line("main stage completed", std::to_string(data->m_dataCenterMainStage->GetCompleteIndex()));
  out += Line("main task", MainTaskLine());
  out += Line("guide record", GuideRecordLine());
  out += Line("procedure", CurrentProcedure());
  return out;
}

}  // namespace tv::app
