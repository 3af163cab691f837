#pragma once
// The save module: keeps each save record on the device as a versioned, enciphered envelope (preference
// entry "<record name><user id>", per user) and uploads changed records to the game server.
//
// Every SaveLocalData stores at once (version = stored version + 1, held at the largest 64-bit value) and
// queues the envelope; one pending envelope per record, the newest, in the order the records were first
// queued. Update sends the pending envelopes, gzip + Base64 under the record name, through the runtime's
// IHttpMsgReq, one upload at a time; each upload carries the whole sent map. A success takes out of the
// sent map exactly the records, in the versions, that the answered upload carried (the answer names them:
// the map may have taken newer copies or other records since) and sends what is left with the next update.
// A failure (OnSendGameSaveFailed, a send the link refused, or no answer within 60 s of unscaled time:
// warning "上报数据超时") keeps the map and sends it again after a back-off of 5 s, doubled per further
// failure up to 300 s and reset by a success, whether or not anything new was saved; saves made meanwhile
// leave with it. A failure while nothing is in flight is ignored; a success then still takes out its
// records.
//
// An unreadable stored envelope logs "存档数据无法解析，key={0}，{1}" (a decipher failure is logged by the
// cipher instead) and counts as nothing stored. Pending and sent maps live in memory only; ResetUploads
// empties them on an account change. Main loop only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/DataGameSave.h"
#include "data/EGameSaveType.h"
#include "data/RecordFields.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/Log.h"
#include "framework/OrderedMap.h"

namespace tv {

class GameSaveManager final : public FrameworkModule {
 public:
  TV_CLASS(GameSaveManager, FrameworkModule);

  static constexpr float kAnswerTimeoutSeconds = 60;
  static constexpr float kFirstRetrySeconds = 5;
  static constexpr float kLongestRetrySeconds = 300;

  // What MergeServerSave did with one server copy.
  enum class MergeResult { Taken, KeptLocal, Refused };

  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override {}

  // Stores the record text under the key for the current user with the stored version + 1 (the largest
  // version stays), and queues
  // the envelope for upload. When the envelope cannot be written (a text that is not UTF-8) the error is
  // logged and it stays only in the pending map.
  void SaveLocalData(EGameSaveType key, std::string_view text);
  // The object's JSON (RecordJson) as the text; a writer error is logged and nothing is saved.
  template <class T>
  requires HasRecordFields<T>
  void SaveLocalData(EGameSaveType key, const T& object) {
    std::string error;
    const std::optional<std::string> json = RecordJson::ToJson(object, &error);
    if (!json) {
      Log::Error("存档数据无法写入，key={0}，{1}", GameSaveName(key), error);
      return;
    }
    SaveLocalData(key, *json);
  }

  // The stored envelope's record text; "" when none.
  std::string GetLocalData(EGameSaveType key) const;
  // That text read as a new T; none when nothing is stored or it does not read (logged).
  template <class T>
  requires HasRecordFields<T> std::optional<T> GetLocalData(EGameSaveType key)
  const {
    const std::string text = GetLocalData(key);
    if (text.empty()) return std::nullopt;
    T object;
    std::string error;
    if (!RecordJson::FromJson(text, object, &error)) {
      Log::Error("存档数据无法解析，key={0}，{1}", GameSaveName(key), error);
      return std::nullopt;
    }
    return object;
  }
  // The stored envelope's JSON; "" when none.
  std::string GetLocalGameSaveData(EGameSaveType key) const;
  // The stored envelope's dataVersion; 0 when none.
  int64_t GetGameSaveDataVersion(EGameSaveType key) const;

  // Sends the pending envelopes (and, once a back-off has passed, the sent map of a failed upload) unless
  // an upload is in flight; nothing without an IHttpMsgReq.
  void SendGameSave();
  // Code 0 to an upload that carried `acknowledged` (record name -> gzip + Base64 envelope, as sent). It
  // ends the wait only when it answers the upload in flight.
  void OnSendGameSaveSuccess(const OrderedMap<std::string, std::string>& acknowledged);
  void OnSendGameSaveFailed();

  // One server copy at login (name -> gzip + Base64 envelope). The name must be exactly a record name.
  // A local envelope whose version is not below the server's stays; otherwise the server's envelope is
  // stored as it is, with its own version, a pending or sent copy of that record is dropped (the server
  // already holds newer) and nothing is queued. A bad entry logs "云存档无法解析，name={0}，{1}" and
  // changes nothing.
  MergeResult MergeServerSave(std::string_view name, std::string_view packed);
  // A server copy's envelope (gzip + Base64 of its JSON); none, with the reason in `why`, when it does not
  // unpack or read.
  static std::optional<DataGameSave> UnpackServerSave(std::string_view packed, std::string& why);

  // Forgets the pending and sent maps, the upload in flight and the back-off: unsent saves of one account
  // must never reach another.
  void ResetUploads();

  const OrderedMap<EGameSaveType, DataGameSave>& PendingSaves() const { return dicGameSave_Ready; }
  const OrderedMap<std::string, std::string>& SentSaves() const { return dicGameSave_Req; }
  bool IsCanUpload() const { return isCanUpload; }

 private:
  // The stored envelope, none when nothing readable is stored.
  std::optional<DataGameSave> ReadLocal(EGameSaveType key) const;
  void StoreEnvelope(EGameSaveType key, const DataGameSave& save) const;

  OrderedMap<EGameSaveType, DataGameSave> dicGameSave_Ready;
  OrderedMap<std::string, std::string> dicGameSave_Req;
  bool isCanUpload = true;
  // What the upload in flight carried, to tell its answer from a late one of an earlier upload.
  OrderedMap<std::string, std::string> inFlight_;
  // Unscaled seconds the upload in flight has waited for its answer.
  float waitedSeconds_ = 0;
  int32_t failures_ = 0;
  // Unscaled seconds left before the next upload may leave.
  float retryInSeconds_ = 0;
  // The sent map of a failed upload goes again even when nothing new is pending.
  bool resendDue_ = false;
};

}  // namespace tv
