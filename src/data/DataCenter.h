#pragma once
// The scene-level owner of the player's data: the profile, the inventory and the device record, and the
// server version. The other player records and the reward routing come with their own work.
//
// The main version must be set (SetSystemVersion) before the tables load: the row filter compares
// minVersion and maxVersion with it, and at 0 every row with a minVersion above 0 is dropped.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "crew/DataCenterRole.h"
#include "data/DataCenterPhone.h"
#include "data/DataCenterProp.h"
#include "data/DataCenterUser.h"
#include "framework/ClassName.h"
#include "framework/SingletonGameObject.h"
#include "ship/DataCenterBoat.h"

namespace tv {

class DataCenter : public SingletonGameObject<DataCenter> {
 public:
  TV_CLASS_NAME(DataCenter);

  // Stores the text and derives the main version from the text before the last ".", with every "V"
  // and "." removed, read by UtilString::StrToInt: V1.2.3.4 -> 123, V2.10.0 -> 210. The rule assumes
  // one-digit parts (V1.10.0 -> 110 ranks above V2.0.0 -> 20). A text without "." has nothing before
  // a last ".", so the main version is 0 (with StrToInt's error). Logs both to the engine log (info).
  void SetSystemVersion(std::string_view version);

  // Replaced as a whole, never patched, when the data centre is reset.
  std::shared_ptr<DataCenterUser> m_dataCenterUser = std::make_shared<DataCenterUser>();
  std::shared_ptr<DataCenterProp> m_dataCenterProp = std::make_shared<DataCenterProp>();
  std::shared_ptr<DataCenterRole> m_dataCenterRole = std::make_shared<DataCenterRole>();
  std::shared_ptr<DataCenterBoat> m_dataCenterBoat = std::make_shared<DataCenterBoat>();
  // Kept across account changes.
  DataCenterPhone m_dataCenterPhone;
  // Set and read only by the server link's heartbeat.
  bool m_bSendHeartBeat = false;
  int32_t m_intMainVersion = 0;
  std::string m_sSystemVersion;
  std::string m_sResVersion = "v0.0.0";
};

}  // namespace tv
