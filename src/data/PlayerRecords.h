#pragma once
// The data centre's player records, each read in one place: the record, or null while there is no data
// centre (before the boot scene makes one, or in a world without it). Read one when it is needed and keep
// none: a reset replaces the records whole. The crew and ship records are only named here; their own
// folders hold them (crew/DataCenterRole.h, ship/DataCenterBoat.h).
namespace tv {

class DataCenterBoat;
class DataCenterCase;
class DataCenterCollection;
class DataCenterDungeon;
class DataCenterProp;
class DataCenterRole;
class DataCenterTrials;
class DataCenterUser;

namespace records {

DataCenterUser* User();
DataCenterProp* Props();
DataCenterRole* Roster();
DataCenterBoat* Boat();
DataCenterCase* Cases();
DataCenterDungeon* Dungeons();
DataCenterTrials* Trials();
DataCenterCollection* Collection();

}  // namespace records
}  // namespace tv
