#pragma once
// The player profile: level and experience, gold and diamonds, name and appearance, login days, check-in
// and month-card times, battle counters and the lifetime gold and diamond totals (save record
// DataCenter_User, saved whole: the public fields below, in order). It also holds the running game's
// account fields (user id, token, credentials, registration, purchases, attribution), which the server
// link fills at login and which are never saved; the token and the open key are credentials and never
// reach a log.
//
// Every change made through the operations below saves the record at once, except the battle counters
// (saved with the next save). Currencies and totals never wrap: sums are taken in 64 bits and held to
// the 32-bit range, gold and diamonds to 0 and above. Events go through the scene's event bus
// (EventComponent), queued for the next module update. Main loop only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataStructBase.h"
#include "data/ELanguageType.h"
#include "data/RecordFields.h"
#include "framework/GameEnums.h"
#include "framework/OrderedMap.h"

namespace tv {

// The purchase record of one pay id (also an entry of the user-information answer's "infull").
struct DataInfullDetail {
  static RecordFieldList<DataInfullDetail> Fields() {
    return RecordFieldsOf<DataInfullDetail>()
        .Field("itemId", &DataInfullDetail::itemId)
        .Field("buyCount", &DataInfullDetail::buyCount)
        .Field("buyDate", &DataInfullDetail::buyDate)
        .Field("hasDouble", &DataInfullDetail::hasDouble);
  }

  int32_t itemId = 0;
  int32_t buyCount = 0;
  // Server seconds of the last purchase.
  int32_t buyDate = 0;
  // 1 once a purchase of the pay id was a doubled one.
  int32_t hasDouble = 0;
};

class DataCenterUser final : public DataStructAuto<DataCenterUser> {
 public:
  static RecordFieldList<DataCenterUser> Fields();

  // The generic load (account fields untouched, enableAndroidLocalPush replaced), then level 0 becomes 1.
  void Load() override;
  EGameSaveType GetDataKey() const override { return EGameSaveType::DataCenter_User; }

  // --- currencies and experience. The history and the PropChangeEventArgs (id, 0, change, balance, 0)
  // carry the change actually applied: spending 80 of 50 gold records and reports 50.
  void AddGold(int32_t goldCount, PropSource source = PropSource::None);
  void AddDiamond(int32_t diamondCount);
  int32_t GetGold() const { return m_iGold; }
  int32_t GetDiamond() const { return m_iDiamond; }
  // Nothing at the top level of the user-level table. Otherwise moves level and experience by the
  // cumulative table (several levels at once, down for a negative grant), saves, reports a level change
  // to analytics and fires UserExpEventArgs (experience, old level, new level) in every case.
  void AddExp(int32_t exp);
  // Sets both, saves, fires UserExpEventArgs (exp, old level, level); no analytics.
  void SetLevelAndExp(int32_t level, int32_t exp);
  // The table's cumulative experience below the current level plus m_iExp.
  int32_t GetTotalExp() const;
  void RefreshUserExp(int32_t originLevel, int32_t currentLevel);
  // A gain (> 0) adds to the obtained total, a spend (< 0) its size to the consumed total, capped at
  // 2,000,000,000.
  void AddHistory(int32_t propId, int32_t realPropNum);
  int32_t GetHistoryObtain(int32_t propId) const;
  int32_t GetHistoryConsume(int32_t propId) const;

  // --- appearance. Head and frame do nothing when unchanged; the others always set and save. Each fires
  // UserBaseInfoChangeEventArgs when needRefresh.
  void SetHead(int32_t head, bool needRefresh);
  void SetHeadFrame(int32_t headFrame, bool needRefresh);
  void SetSex(int32_t sex, bool needRefresh);
  void SetName(std::optional<std::string> name, bool needRefresh);
  void SetSignature(std::optional<std::string> signature, bool needRefresh);
  void RefreshBaseInfo();
  // Not empty, valid UTF-8 (a name is stored, sent and shown as text), at most 10 UTF-16 units, no space.
  static bool CheckName(std::string_view name);
  static bool IsSpecialChar(std::string_view) { return false; }
  static std::string GetDefaultFrame() { return "player_img_avatar_frame"; }
  std::string GetDefaultHead() const {
    return m_iSex == 1 ? "player_img_avatar_male" : "player_img_avatar_female";
  }
  // The head's icon through the crew roster (a crew id the square crew icon, an item id the item's icon);
  // the default head when m_iHead is 0.
  std::string GetHeadPath() const;
  // The valid held head items (type 17) in inventory order, then every owned crew id in roster order.
  std::vector<int32_t> GetHeads() const;
  // The power of the crew seated on the ship (the roster's GetFormationTotalPower); 0 without a roster.
  int32_t GetTotalPower() const;

  // --- login days
  // Counts a login day when the last update lay on another UTC day (or there was none), marks it the
  // day's first login, records the time and saves.
  void UpdateLoginDate();
  void CheckAndFireDailyFirstLogin();
  // Called every frame: while the boot object counts play time and a user id is set, gathers the scaled
  // frame time and, at most once per frame and once per gathered second, starts a new login day when the
  // last update lies before today's 00:00 UTC.
  void CheckOnlineLogin();

  // --- battles, month card
  // "{type}_{subType}".
  static std::string GetBattleSubKey(int32_t type, int32_t subType);
  // Raises the sub-type counter (subType > 0), the type counter and "0"; a win (result 1) raises the
  // win counters the same way. Not saved here.
  void AddBattleCount(int32_t type, int32_t subType, int32_t result);
  void AddBattleWinCount(int32_t type, int32_t subType);
  int32_t GetBattleCount(int32_t type, int32_t subType) const;
  int32_t GetBattleWinCount(int32_t type, int32_t subType) const;
  bool IsVip() const;
  // The last claim lies on another UTC day (always before the first claim).
  bool MonthCardRewardCanGet() const;

  // --- account fields (never saved)
  int32_t GetUserId() const { return m_iUserID; }
  void SetUserId(int32_t userId) { m_iUserID = userId; }
  const std::string& GetUserToken() const { return m_sUserToken; }
  void SetUserToken(std::string token) { m_sUserToken = std::move(token); }
  int32_t GetLoginType() const { return m_iLoginType; }
  void SetLoginType(int32_t loginType) { m_iLoginType = loginType; }
  int32_t GetAgentId() const { return m_iAgentId; }
  void SetAgentId(int32_t agentId) { m_iAgentId = agentId; }
  const std::string& GetOpenId() const { return m_sOpenId; }
  void SetOpenId(std::string openId) { m_sOpenId = std::move(openId); }
  const std::string& GetOpenKey() const { return m_sOpenKey; }
  void SetOpenKey(std::string openKey) { m_sOpenKey = std::move(openKey); }
  int32_t GetRegDate() const { return m_iRegDate; }
  void SetRegDate(int32_t regDate) { m_iRegDate = regDate; }
  int32_t GetIsTester() const { return m_iIsTester; }
  void SetIsTester(int32_t isTester) { m_iIsTester = isTester; }
  int32_t GetTotalInfullNum() const { return m_iTotalInfullNum; }
  void SetTotalInfullNum(int32_t total) { m_iTotalInfullNum = total; }
  const std::string& GetMediaSource() const { return m_sMediaSource; }
  void SetMediaSource(std::string mediaSource) { m_sMediaSource = std::move(mediaSource); }
  const std::string& GetCampaign() const { return m_sCampaign; }
  void SetCampaign(std::string campaign) { m_sCampaign = std::move(campaign); }
  const std::string& GetAttributionId() const { return m_sAttributionId; }
  void SetAttributionId(std::string attributionId) { m_sAttributionId = std::move(attributionId); }
  const std::string& GetAttributionStatus() const { return m_sAttributionStatus; }
  void SetAttributionStatus(std::string status) { m_sAttributionStatus = std::move(status); }
  int32_t GetHaveAttributionData() const { return m_iHaveAttributionData; }
  void SetHaveAttributionData(int32_t have) { m_iHaveAttributionData = have; }
  // Registration day is day 1, counted in UTC days (a registration time of 0 counts as today).
  int32_t GetLifeDay() const;
  const OrderedMap<int32_t, DataInfullDetail>& GetListInfullDetail() const { return dicInfullDetail; }
  // Adds the records of pay ids not yet known; a known pay id keeps its record. None does nothing.
  void SetListInfullDetail(const std::optional<std::vector<DataInfullDetail>>& list);
  const DataInfullDetail* GetDataInfullDetail(int32_t itemId) const;
  // One more purchase of the pay id now (creating its record); not saved.
  void AddPayIdBuyCount(int32_t payId, bool isDouble);

  // --- saved fields
  // Nothing changes it; the localisation and the request heads read it.
  ELanguageType language = ELanguageType::CN;
  std::string languageCode = "CHN";
  int32_t m_iLevel = 1;
  // Experience inside the current level.
  int32_t m_iExp = 0;
  // 1 male, anything else female.
  int32_t m_iSex = 0;
  std::optional<std::string> m_sName;
  std::optional<std::string> m_sSignature;
  // Head-frame item id (0 = default frame).
  int32_t m_iHeadFrame = 0;
  // A crew id or head item id (0 = default head).
  int32_t m_iHead = 0;
  int32_t m_iGold = 0;
  int32_t m_iDiamond = 0;
  int32_t m_loginDays = 0;
  int32_t m_lastLoginTime = 0;
  bool m_dayFirstLogin = false;
  // Written by the seven-day check-in.
  int32_t m_checkinDays = 0;
  int32_t m_lastCheckinTime = 0;
  // Written by the purchase flow and the month-card claim.
  int32_t m_monthCardExpireTime = 0;
  int32_t m_monthCardRewardGetTime = 0;
  OrderedMap<std::string, int32_t> m_dicBattleCountV2;
  OrderedMap<std::string, int32_t> m_dicBattleWinCountV2;
  // Gold (1) and diamonds (2) ever obtained and spent.
  OrderedMap<int32_t, int32_t> m_dicObtain;
  OrderedMap<int32_t, int32_t> m_dicConsume;
  // Set from the user-information answer, then replaced by the saved value when the record loads.
  bool enableAndroidLocalPush = false;

 private:
  static void AddCounter(OrderedMap<std::string, int32_t>& counters, const std::string& key);
  static int32_t CounterOf(const OrderedMap<std::string, int32_t>& counters, int32_t type, int32_t subType);
  void AddBattleCounters(OrderedMap<std::string, int32_t>& counters, int32_t type, int32_t subType);
  void FireBaseInfo(bool needRefresh);

  float m_checkOnlineLoginLastTime = 0;
  int64_t m_checkOnlineLoginFrame = -1;
  int32_t m_iUserID = 0;
  std::string m_sUserToken;
  // ELoginType: Facebook 3, Wxmini 4, Guest 5, Google 7, Apple 9.
  int32_t m_iLoginType = 0;
  int32_t m_iAgentId = 100001;
  std::string m_sOpenId;
  std::string m_sOpenKey;
  int32_t m_iRegDate = 0;
  int32_t m_iIsTester = 0;
  int32_t m_iTotalInfullNum = 0;
  OrderedMap<int32_t, DataInfullDetail> dicInfullDetail;
  std::string m_sMediaSource;
  std::string m_sCampaign;
  std::string m_sAttributionId;
  std::string m_sAttributionStatus;
  int32_t m_iHaveAttributionData = 0;
};

}  // namespace tv
