/*
 * Keeps settings, credentials and save texts in the preference store, under keys that carry the
 * user id when the entry belongs to one user. The typed setters turn values into text and go
 * through SetString, which enciphers it; the getters come back through GetString and fall back to
 * the default when the text is absent or unreadable. SaveLocalData and GetLocalData handle plain
 * text, so an entry must be read in the form it was written. DeleteUserData removes the entries of
 * one user by repeating StoredKey's suffix rule.
 */
#include "data/PlayerPrefsUtil.h"

#include <array>
#include <charconv>
#include <string>
#include <system_error>
#include <vector>

#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/EGameSaveType.h"
#include "data/IAnalyticsTools.h"
#include "data/UtilAesEncrypt.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/LenientNumber.h"

namespace tv {
namespace {

engine::PreferenceStore& Store() {
  return engine::Runtime::Current().Service<engine::PreferenceStore>();
}

// Entries whose values sign a player in: a failed decipher must not quote them.
constexpr std::array<const PrefText*, 8> kCredentials{
    &PlayerPrefsUtil::GuestUserName, &PlayerPrefsUtil::GuestPwd,     &PlayerPrefsUtil::FbOpenId,
    &PlayerPrefsUtil::FbOpenKey,     &PlayerPrefsUtil::GoogleOpenId, &PlayerPrefsUtil::GoogleOpenKey,
    &PlayerPrefsUtil::AppleOpenId,   &PlayerPrefsUtil::AppleOpenKey};

// Credentials are stored without a user id, so a per-user key is not compared with the list. The
// result decides whether a failed decipher may quote its input.
UtilAesEncrypt::LogInput LogInputFor(std::string_view key, bool isUser) {
  if (!isUser)
    for (const PrefText* credential : kCredentials)
      if (credential->key == key) return UtilAesEncrypt::LogInput::Withhold;
  return UtilAesEncrypt::LogInput::Quote;
}

std::string ShortestFloat(float value) {
  std::array<char, 64> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

// The per-user catalogue entries other than the save records and the red dots.
constexpr std::array<std::string_view, 11> kPerUserKeys{
    PlayerPrefsUtil::SailBoxId.key,       PlayerPrefsUtil::StartCreateBox.key,
    PlayerPrefsUtil::WishBoxType.key,     PlayerPrefsUtil::VolumeValue.key,
    PlayerPrefsUtil::VolumeOpen.key,      PlayerPrefsUtil::NewGiftRedPoint.key,
    PlayerPrefsUtil::BindAccountTip.key,  PlayerPrefsUtil::BackgroundTime.key,
    PlayerPrefsUtil::ENABLE_PROP_LOG.key, PlayerPrefsUtil::IsSaveBattleData.key,
    PlayerPrefsUtil::OpenBoatLimit.key};

struct CredentialPair {
  int32_t loginType;
  const PrefText* id;
  const PrefText* key;
};
constexpr std::array<CredentialPair, 4> kCredentialPairs{{
    {5, &PlayerPrefsUtil::GuestUserName, &PlayerPrefsUtil::GuestPwd},
    {3, &PlayerPrefsUtil::FbOpenId, &PlayerPrefsUtil::FbOpenKey},
    {7, &PlayerPrefsUtil::GoogleOpenId, &PlayerPrefsUtil::GoogleOpenKey},
    {9, &PlayerPrefsUtil::AppleOpenId, &PlayerPrefsUtil::AppleOpenKey},
}};

// The red dots exist per crew member and per antique collection of the loaded tables.
std::vector<int32_t> RedPointRoleIds() {
  // Stays empty until the tables are loaded, so DeleteUserData must run after that to reach the
  // red-dot entries.
  std::vector<int32_t> ids;
  if (const ConfigTables* tables = ConfigTables::Current())
    for (const auto& row : tables->roleList.values()) ids.push_back(row->roleId);
  return ids;
}

std::vector<int32_t> RedPointCollectionIds() {
  std::vector<int32_t> ids;
  if (const ConfigTables* tables = ConfigTables::Current())
    for (const auto& row : tables->collectionList.values()) ids.push_back(row->collectionId);
  return ids;
}

}  // namespace

// Appends the id of the current user: "Volume" becomes "Volume42" for user 42 and "Volume0" when
// the data centre has no user. Without a data centre the key stays bare.
std::string PlayerPrefsUtil::StoredKey(std::string_view key, bool isUser) {
  std::string stored(key);
  if (isUser && DataCenter::instance) {
    const auto& user = DataCenter::instance->m_dataCenterUser;
    stored += std::to_string(user ? user->GetUserId() : 0);
  }
  return stored;
}

void PlayerPrefsUtil::Write(std::string_view storedKey, std::string_view value) {
  // The store logs a failed write itself (naming the key, never the value) and keeps the value for the run.
  (void)Store().SetText(storedKey, value);
}

void PlayerPrefsUtil::SetString(std::string_view key, std::optional<std::string_view> text, bool isUser) {
  // No text leaves the stored entry as it is, while an empty text overwrites it with an empty one,
  // which GetString reads back as none.
  if (!text) return;
  if (text->empty()) {
    Write(StoredKey(key, isUser), {});
    return;
  }
  // A cipher that cannot run (logged) must not replace what is stored.
  const std::optional<std::string> cipherText = UtilAesEncrypt::AesEncrypt(text);
  if (cipherText) Write(StoredKey(key, isUser), *cipherText);
}

std::optional<std::string> PlayerPrefsUtil::GetString(std::string_view key, bool isUser) {
  const std::string stored = Store().GetText(StoredKey(key, isUser));
  if (stored.empty()) return std::nullopt;
  return UtilAesEncrypt::AesDecrypt(stored, LogInputFor(key, isUser));
}

void PlayerPrefsUtil::SetInt(std::string_view key, int32_t value, bool isUser) {
  SetString(key, std::to_string(value), isUser);
}

int32_t PlayerPrefsUtil::GetInt(std::string_view key, int32_t defaultValue, bool isUser) {
  const std::optional<std::string> text = GetString(key, isUser);
  if (!text) return defaultValue;
  return LenientNumber::ParseInt32(*text).value_or(defaultValue);
}

void PlayerPrefsUtil::SetFloat(std::string_view key, float value, bool isUser) {
  SetString(key, ShortestFloat(value), isUser);
}

float PlayerPrefsUtil::GetFloat(std::string_view key, float defaultValue, bool isUser) {
  const std::optional<std::string> text = GetString(key, isUser);
  if (!text) return defaultValue;
  return LenientNumber::ParseFloat(*text).value_or(defaultValue);
}

void PlayerPrefsUtil::SetBool(std::string_view key, bool flag, bool isUser) {
  SetInt(key, flag ? 1 : 0, isUser);
}

// Only a stored 1 counts as true, so 0 and 2 both read as false; the default travels through the
// same 1 or 0.
bool PlayerPrefsUtil::GetBool(std::string_view key, bool defaultValue, bool isUser) {
  return GetInt(key, defaultValue ? 1 : 0, isUser) == 1;
}

// Writes plain text, to be read with GetLocalData, since GetString would try to decipher it.
void PlayerPrefsUtil::SaveLocalData(std::string_view key, std::string_view text, bool isUser) {
  Write(StoredKey(key, isUser), text);
}

void PlayerPrefsUtil::SaveEncryptData(std::string_view key, std::string_view text, bool isUser) {
  // Unlike in SetString, empty text changes nothing here, so this call cannot clear an entry.
  if (key.empty() || text.empty()) return;
  const std::optional<std::string> cipherText = UtilAesEncrypt::AesEncrypt(text);
  // A cipher that cannot run (logged) must not replace what is stored with an empty entry.
  if (!cipherText) return;
  Write(StoredKey(key, isUser), *cipherText);
}

std::string PlayerPrefsUtil::GetLocalData(std::string_view key, bool isUser) {
  if (key.empty()) return {};
  return Store().GetText(StoredKey(key, isUser));
}

// An absent entry gives an empty string and a failed decipher gives none, so the caller can tell
// them apart; GetString answers none for both.
std::optional<std::string> PlayerPrefsUtil::GetDecryptData(std::string_view key, bool isUser) {
  const std::string stored = GetLocalData(key, isUser);
  if (stored.empty()) return std::string();
  return UtilAesEncrypt::AesDecrypt(stored, LogInputFor(key, isUser));
}

std::string PlayerPrefsUtil::GetData(std::string_view key, bool isUser, bool encrypted) {
  if (!encrypted) return GetLocalData(key, isUser);
  return GetDecryptData(key, isUser).value_or(std::string());
}

// Looks the key up exactly as given, so a per-user entry needs its id already appended, as
// StoredKey does.
bool PlayerPrefsUtil::HasData(std::string_view key) {
  return Store().Has(key);
}

// Returns the stored id, or makes, stores and returns a new one when the entry is absent, empty or
// cannot be deciphered. Only a new id marks a new user.
std::string PlayerPrefsUtil::GetUid() {
  if (std::optional<std::string> uid = GetString(AnalyticsUid); uid && !uid->empty()) return *uid;
  engine::Runtime& runtime = engine::Runtime::Current();
  // The milliseconds since 1970 with their fraction, as digits without the point; the first two digits
  // hardly ever change, so they carry nothing.
  const double milliseconds = static_cast<double>(runtime.GetClocks().utc->UnixMicroseconds()) / 1000.0;
  std::array<char, 64> buffer{};
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), milliseconds, std::chars_format::fixed);
  // With 1712345678901.234 milliseconds the digits are 1712345678901234, and parsing from the
  // third one gives 12345678901234.
  std::string digits;
  if (error == std::errc())
    for (const char* c = buffer.data(); c != end; ++c)
      if (*c != '.') digits.push_back(*c);
  int64_t number = 0;
  if (digits.size() > 2) {
    const char* first = digits.data() + 2;
    const char* last = digits.data() + digits.size();
    int64_t parsed = 0;
    const auto [parsedEnd, parseError] = std::from_chars(first, last, parsed);
    if (parseError == std::errc() && parsedEnd == last) number = parsed;
  }
  engine::Random& random = runtime.GetRandom();
  // The two draws shift the number by less than 90000 either way; a third is appended as text
  // rather than added.
  number += random.Range(10000, 99999);
  number -= random.Range(10000, 99999);
  const std::string uid = std::to_string(number) + std::to_string(random.Range(10000, 99999));
  SetString(AnalyticsUid, uid);
  if (IAnalyticsTools* analytics = runtime.FindService<IAnalyticsTools>()) analytics->MarkNewUser();
  return uid;
}

// Takes the id as an argument instead of asking DataCenter, so it does not depend on who is signed
// in. The suffix must match what StoredKey appends, or the deletes would miss.
void PlayerPrefsUtil::DeleteUserData(int32_t userId, int32_t loginType) {
  engine::PreferenceStore& store = Store();
  const std::string suffix = std::to_string(userId);
  const auto forget = [&](std::string_view key) { (void)store.Delete(std::string(key) + suffix); };
  // Save records go by the names of the enum members, so renaming a member makes this miss an
  // entry stored under the old name.
  for (const auto& member : EnumNames<EGameSaveType>::members) forget(member.name);
  for (const std::string_view key : kPerUserKeys) forget(key);
  for (const int32_t roleId : RedPointRoleIds()) forget(RoleNewRedPoint.Key(roleId));
  for (const int32_t collectionId : RedPointCollectionIds()) forget(CollectionRedPoint.Key(collectionId));
  for (const CredentialPair& pair : kCredentialPairs) {
    // Credentials carry no user id, so they are deleted by bare key and only for the login type
    // given; other types keep theirs.
    if (pair.loginType != loginType) continue;
    (void)store.Delete(pair.id->key);
    (void)store.Delete(pair.key->key);
  }
  (void)store.Delete(LoginType.key);
}

// m_sKey must be declared before m_bState, because the read uses it after key has been moved from.
LocalSwitch::LocalSwitch(std::string key, bool defaultValue, bool isUser)
    : m_sKey(std::move(key)),
      m_bIsUser(isUser),
      m_bState(PlayerPrefsUtil::GetBool(m_sKey, defaultValue, isUser)) {}

void LocalSwitch::Set(bool flag) {
  PlayerPrefsUtil::SetBool(m_sKey, flag, m_bIsUser);
  m_bState = flag;
}

}  // namespace tv
