#pragma once
// The languages of the localisation files and the case changes applied to a localised text.
#include <cstdint>

#include "framework/EnumNames.h"

namespace tv {

// Count is a count, not a language.
enum class ELanguageType : int32_t {
  CN = 1,
  EN = 2,
  SP = 3,
  FR = 4,
  GE = 5,
  PO = 6,
  IT = 7,
  RU = 8,
  Count = 9
};

enum class EMulTextType : int32_t { Normal = 0, Upper = 1, Lower = 2, FirstUpper = 3 };

template <>
struct EnumNames<ELanguageType> {
  static constexpr EnumMember<ELanguageType> members[] = {
      {"CN", ELanguageType::CN}, {"EN", ELanguageType::EN}, {"SP", ELanguageType::SP},
      {"FR", ELanguageType::FR}, {"GE", ELanguageType::GE}, {"PO", ELanguageType::PO},
      {"IT", ELanguageType::IT}, {"RU", ELanguageType::RU}, {"Count", ELanguageType::Count}};
};

template <>
struct EnumNames<EMulTextType> {
  static constexpr EnumMember<EMulTextType> members[] = {{"Normal", EMulTextType::Normal},
                                                         {"Upper", EMulTextType::Upper},
                                                         {"Lower", EMulTextType::Lower},
                                                         {"FirstUpper", EMulTextType::FirstUpper}};
};

}  // namespace tv
