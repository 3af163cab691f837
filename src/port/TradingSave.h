#pragma once
// The save record of the trading post (key Trading, 21), registered with the data centre through `self`.
// It has no fields of its own: it writes and reads the trading post module, fetched anew at each call, so
// the module made again after an account change is the one loaded.
//
// Stored as {"goodsList": text, "lastFreeRefreshTime", "diamondRefreshCount", "diamondRefreshLastTime",
// "dicHistoryBuyTimes": text, "dicHistoryBuyAmount": text}: the offers are a JSON array held as text (each
// offer an object of its eight "m_…" members), the histories JSON objects held as text; every key and
// member is written, zeros included. Load first resets the module, then reads the keys the text holds;
// whatever does not read is logged once and left at its reset value (a missing offer member reads 0).
// Main loop only.
#include <optional>
#include <string>

#include "data/DataStructBase.h"

namespace tv {

class TradingSave final : public DataStructBase {
 public:
  // The one instance the data centre registers.
  static TradingSave self;

  void Save() override;
  void Load() override;
  EGameSaveType GetDataKey() const override { return EGameSaveType::Trading; }
  // The module's state as stored; none on a writer error (described in *error when given).
  static std::optional<std::string> ToJson(std::string* error = nullptr);
};

inline TradingSave TradingSave::self;

}  // namespace tv
