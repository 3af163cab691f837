#include "data/DataCenter.h"

#include "engine/core/Log.h"
#include "framework/UtilString.h"

namespace tv {

void DataCenter::SetSystemVersion(std::string_view version) {
  m_sSystemVersion = std::string(version);
  const size_t lastDot = version.rfind('.');
  std::string digits;
  if (lastDot != std::string_view::npos) {
    for (const char c : version.substr(0, lastDot))
      if (c != 'V' && c != '.') digits.push_back(c);
  }
  m_intMainVersion = UtilString::StrToInt(digits);
  engine::Log::Info("m_sSystemVersion:" + m_sSystemVersion +
                    " m_intMainVersion:" + std::to_string(m_intMainVersion));
}

}  // namespace tv
