#include "app/console/StatusReader.h"

#include <exception>
#include <typeinfo>

#include "crew/DataCenterRole.h"
#include "data/DataCenter.h"
#include "engine/core/TypeRegistry.h"
#include "framework/ProcedureComponent.h"

namespace tv::app {
namespace {

std::string Line(const char* name, const std::string& value) {
  return std::string(name) + ": " + value + "\n";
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
  out += Line("main stage completed", std::to_string(data->m_dataCenterMainStage->GetCompleteIndex()));
  out += Line("procedure", CurrentProcedure());
  return out;
}

}  // namespace tv::app
