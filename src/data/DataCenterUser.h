#pragma once
// The player profile. Only the language is here yet; the profile record fills in the rest.
#include "data/ELanguageType.h"

namespace tv {

class DataCenterUser {
 public:
  // The profile starts in CN; the saved profile is read only at login, after the texts have loaded.
  ELanguageType language = ELanguageType::CN;
};

}  // namespace tv
