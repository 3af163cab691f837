#include "app/console/StatusReader.h"

#include <exception>
#include <typeinfo>
#include <vector>

#include "crew/DataCenterRole.h"
#include "data/DataCenter.h"
#include "engine/core/TypeRegistry.h"
#include "framework/FrameworkEntry.h"
#include "framework/ProcedureComponent.h"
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
  out += Line("bag items", std::to_string(data->m_dataCenterProp->GetInBagProp().size()));
  out += Line("crew", std::to_string(data->m_dataCenterRole->dicRoles.size()));
  out += Line("ship", ShipLine(data->m_dataCenterBoat.get()));
  out += Line("main stage completed", std::to_string(data->m_dataCenterMainStage->GetCompleteIndex()));
  out += Line("main task", MainTaskLine());
  out += Line("procedure", CurrentProcedure());
  return out;
}

}  // namespace tv::app
