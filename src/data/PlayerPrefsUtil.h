#pragma once
// The only way into the device's preference store (engine::PreferenceStore of the current runtime): every
// value is enciphered with UtilAesEncrypt, and a per-user key (isUser) is the key followed by the decimal
// user id while a data centre exists (DataCenterUser::GetUserId, read at call time: "0" before the user
// information arrives); without a data centre the bare key is used. Each write is committed before the
// call returns. Nothing here writes a stored value to the log. Main loop only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "framework/Log.h"

namespace tv {

// Catalogue entries: the key, whether it is per user, and what a read of an absent entry gives.
struct PrefFlag {
  std::string_view key;
  bool isUser;
  bool defaultValue;
};
struct PrefInt {
  std::string_view key;
  bool isUser;
  int32_t defaultValue;
};
struct PrefFloat {
  std::string_view key;
  bool isUser;
  float defaultValue;
};
struct PrefText {
  std::string_view key;
  bool isUser;
};
// A flag per id: the prefix followed by the decimal id (then the user id when per user).
struct PrefFlagPerId {
  std::string_view prefix;
  bool isUser;
  bool defaultValue;
  std::string Key(int32_t id) const { return std::string(prefix) + std::to_string(id); }
};

class PlayerPrefsUtil {
 public:
  PlayerPrefsUtil() = delete;

  // --- the key catalogue (the save records are stored under their EGameSaveType names, per user)
  static constexpr PrefFlagPerId RoleNewRedPoint{"RoleRedPoint", true, false};
  static constexpr PrefFlagPerId CollectionRedPoint{"CollectionRedPoint", true, false};
  static constexpr PrefInt SailBoxId{"SailBoxId", true, 0};
  static constexpr PrefInt StartCreateBox{"StartCreateBox", true, 0};
  static constexpr PrefInt WishBoxType{"WishBoxType", true, 0};
  static constexpr PrefFloat VolumeValue{"VolumeValue", true, 1};
  static constexpr PrefFlag VolumeOpen{"VolumeOpen", true, true};
  static constexpr PrefInt NewGiftRedPoint{"NewGiftRedPoint", true, 0};
  static constexpr PrefInt BindAccountTip{"BindAccountTip", true, 0};
  // Server time at which the game went to the background; 0 once the return has been handled.
  static constexpr PrefInt BackgroundTime{"BackgroundTime", true, 0};
  static constexpr PrefInt LoginType{"loginType", false, 5};
  static constexpr PrefText GuestUserName{"guestUserName", false};
  static constexpr PrefText GuestPwd{"guestPwd", false};
  static constexpr PrefText FbOpenId{"fbOpenId", false};
  static constexpr PrefText FbOpenKey{"fbOpenKey", false};
  static constexpr PrefText GoogleOpenId{"googleOpenId", false};
  static constexpr PrefText GoogleOpenKey{"googleOpenKey", false};
  static constexpr PrefText AppleOpenId{"appleOpenId", false};
  static constexpr PrefText AppleOpenKey{"appleOpenKey", false};
  static constexpr PrefText PhoneImei{"phoneImei", false};
  // Raw conversion data of the install-attribution service.
  static constexpr PrefText AttributionData{"AttributionData", false};
  // The shared analytics user id (GetUid).
  static constexpr PrefText AnalyticsUid{"AnalyticsUid", false};
  static constexpr PrefFlag BeginnerForbidden{"BeginnerForbidden", false, false};
  static constexpr PrefFlag BeginnerDebugLog{"BeginnerDebugLog", false, false};
  static constexpr PrefFlag PortDebugLog{"PortDebugLog", false, false};
  static constexpr PrefFlag ENABLE_PROP_LOG{"ENABLE_PROP_LOG", true, false};
  // Off when absent: a switch nobody turned on must not write a file for every battle.
  static constexpr PrefFlag IsSaveBattleData{"IsSaveBattleData", true, false};
  static constexpr PrefFlag OpenBoatLimit{"OpenBoatLimit", true, true};

  // The key as stored: with the user id appended when isUser and a data centre exists.
  static std::string StoredKey(std::string_view key, bool isUser);

  // --- enciphered typed entries
  // A missing text stores nothing; the empty text stores an empty entry, which reads back as none.
  static void SetString(std::string_view key, std::optional<std::string_view> text, bool isUser = false);
  // None when the entry is absent, empty or cannot be deciphered.
  static std::optional<std::string> GetString(std::string_view key, bool isUser = false);
  static void SetInt(std::string_view key, int32_t value, bool isUser = false);
  // The default when absent or not a decimal integer.
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0, bool isUser = false);
  // Stored as the shortest text that reads back as the same float.
  static void SetFloat(std::string_view key, float value, bool isUser = false);
  static float GetFloat(std::string_view key, float defaultValue = 0, bool isUser = false);
  // Stored as 1 or 0; reads true only for 1.
  static void SetBool(std::string_view key, bool flag, bool isUser = false);
  static bool GetBool(std::string_view key, bool defaultValue = false, bool isUser = false);

  // The same through a catalogue entry.
  static std::optional<std::string> GetString(const PrefText& entry) {
    return GetString(entry.key, entry.isUser);
  }
  static void SetString(const PrefText& entry, std::optional<std::string_view> text) {
    SetString(entry.key, text, entry.isUser);
  }
  static int32_t GetInt(const PrefInt& entry) { return GetInt(entry.key, entry.defaultValue, entry.isUser); }
  static void SetInt(const PrefInt& entry, int32_t value) { SetInt(entry.key, value, entry.isUser); }
  static float GetFloat(const PrefFloat& entry) {
    return GetFloat(entry.key, entry.defaultValue, entry.isUser);
  }
  static void SetFloat(const PrefFloat& entry, float value) { SetFloat(entry.key, value, entry.isUser); }
  static bool GetBool(const PrefFlag& entry) { return GetBool(entry.key, entry.defaultValue, entry.isUser); }
  static void SetBool(const PrefFlag& entry, bool flag) { SetBool(entry.key, flag, entry.isUser); }
  static bool GetBool(const PrefFlagPerId& entry, int32_t id) {
    return GetBool(entry.Key(id), entry.defaultValue, entry.isUser);
  }
  static void SetBool(const PrefFlagPerId& entry, int32_t id, bool flag) {
    SetBool(entry.Key(id), flag, entry.isUser);
  }

  // --- whole texts and objects
  // Stores the text as it is, without the cipher.
  static void SaveLocalData(std::string_view key, std::string_view text, bool isUser = false);
  // Nothing when the key or the text is empty; otherwise the enciphered text.
  static void SaveEncryptData(std::string_view key, std::string_view text, bool isUser = false);
  // The stored text as it is; "" when the key is empty or the entry is absent.
  static std::string GetLocalData(std::string_view key, bool isUser = false);
  // "" when there is no entry; none when the entry cannot be deciphered (logged by the cipher).
  static std::optional<std::string> GetDecryptData(std::string_view key, bool isUser = false);
  // GetDecryptData or GetLocalData, with "" for none.
  static std::string GetData(std::string_view key, bool isUser, bool encrypted);
  static std::string LoadData(std::string_view key) { return GetData(key, true, true); }

  // The object's JSON (T::ToJson(std::string* error), none on a writer error) enciphered or as it is. Nothing
  // for a missing object; a writer error is logged at error level with where in the object it happened,
  // and nothing is stored.
  template <class T>
  static void SaveData(std::string_view key, const T* object) {
    SaveData(key, object, true, true);
  }
  template <class T>
  static void SaveData(std::string_view key, const T* object, bool isUser, bool encrypted) {
    if (!object) return;
    std::string error;
    const std::optional<std::string> json = object->ToJson(&error);
    if (!json) {
      Log::Error("PlayerPrefsUtil.SaveData, json exp: " + error);
      return;
    }
    if (encrypted)
      SaveEncryptData(key, *json, isUser);
    else
      SaveLocalData(key, *json, isUser);
  }

  // Whether an entry of exactly that key exists (no user suffix).
  static bool HasData(std::string_view key);

  // The shared analytics user id, made and stored on first use from the device's UTC clock and three
  // draws of the shared generator; making it marks the analytics user as new.
  static std::string GetUid();

  // Forgets one account on this device: that user's per-user catalogue entries (the save records, the
  // crew and collection red dots of the loaded tables, the other per-user keys), the credential pair of
  // that login type and "loginType", so the next login starts as a guest. Every other entry stays.
  static void DeleteUserData(int32_t userId, int32_t loginType);

 private:
  static void Write(std::string_view storedKey, std::string_view value);
};

// One stored flag with its current value.
class LocalSwitch {
 public:
  // Reads the state with GetBool.
  LocalSwitch(std::string key, bool defaultValue, bool isUser);

  bool State() const { return m_bState; }
  void Set(bool flag);
  void Change() { Set(!m_bState); }

 private:
  std::string m_sKey;
  bool m_bIsUser;
  bool m_bState;
};

}  // namespace tv
