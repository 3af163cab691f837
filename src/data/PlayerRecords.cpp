/*
 * Each accessor passes its own DataCenter member pointer to one shared template, so the null check
 * on DataCenter::instance is written once.
 */
#include "data/PlayerRecords.h"

#include <memory>

#include "data/DataCenter.h"

namespace tv::records {
namespace {

// The record that member of the data centre holds; null without a data centre.
template <class R>
R* Read(std::shared_ptr<R> DataCenter::*record) {
  // get() adds no owner: the pointer dangles once the record's last shared_ptr is gone. An empty
  // member gives null too, just like a missing data centre.
  return DataCenter::instance ? (DataCenter::instance->*record).get() : nullptr;
}

}  // namespace

DataCenterUser* User() {
  return Read(&DataCenter::m_dataCenterUser);
}
DataCenterProp* Props() {
  return Read(&DataCenter::m_dataCenterProp);
}
DataCenterRole* Roster() {
  return Read(&DataCenter::m_dataCenterRole);
}
DataCenterBoat* Boat() {
  return Read(&DataCenter::m_dataCenterBoat);
}
DataCenterCase* Cases() {
  return Read(&DataCenter::m_dataCenterCase);
}
DataCenterDungeon* Dungeons() {
  return Read(&DataCenter::m_dataCenterDungeon);
}
DataCenterTrials* Trials() {
  return Read(&DataCenter::m_dataCenterTrials);
}
DataCenterCollection* Collection() {
  return Read(&DataCenter::m_dataCenterCollection);
}

}  // namespace tv::records
