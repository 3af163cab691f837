#include "port/PortMap.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace tv {

engine::FieldList PortMap::Fields() {
  return engine::FieldsOf<PortMap>().Field("chartPath", &PortMap::chartPath);
}

void PortMap::Show() {
  GetObject().SetActive(true);
}

void PortMap::Hide() {
  GetObject().SetActive(false);
}

void PortMap::ToDestory() {
  Hide();
  GetRuntime().Destroy(&GetObject());
}

}  // namespace tv
