/*
 * Names the record's saved fields and binds each name to its member.
 */
#include "data/UserData.h"

namespace tv {

RecordFieldList<UserData> UserData::Fields() {
  return RecordFieldsOf<UserData>()
      .Field("id", &UserData::id)
      .Field("heroList", &UserData::heroList)
      .Field("resumeTime", &UserData::resumeTime);
}

}  // namespace tv
