#include "framework/AN_ProxyPool.h"

namespace tv {

void AN_ProxyPool::Cache(engine::AndroidBridge& bridge, const std::string& className) {
  Pool& pool = engine::Runtime::Current().Service<Pool>();
  if (pool.objects.contains(className)) return;
  pool.objects.emplace(className, bridge.NewPluginObject(className));
}

}  // namespace tv
