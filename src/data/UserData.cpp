#include "data/UserData.h"

namespace tv {

const RecordFieldList<UserData>& UserData::Fields() {
  static const RecordFieldList<UserData> fields{
      {"id", &UserData::id}, {"heroList", &UserData::heroList}, {"resumeTime", &UserData::resumeTime}};
  return fields;
}

}  // namespace tv
