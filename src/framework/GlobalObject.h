#pragma once
// The boot object: comes with the first scene, survives every scene load and turns the engine's
// lifecycle into the game's.
//
// Creation (Awake), in order: keep across scenes; install the text helper (a bad name is logged and
// formatting stays plain); install the log helper (a bad name raises and ends creation: no settings,
// no server-link objects, no modules); start analytics; keep m_EditorResourceMode only in the editor;
// apply frame rate, time scale, run-in-background and screen sleep; register the low-memory handler;
// attach HttpMediator and SimpleMsgDispatchCenter and hand the mediator to the dispatch center; create
// the listed modules in list order (an unknown name raises; modules made before it stay).
// First frame: register with the attribution SDK's object and start it (a scene without that object
// logs an error and runs on without attribution).
// Every frame: FrameworkEntry::Update, then, while isSendGameTime is set, count unscaled play time
// and report 30 s once it reaches 30 s (at most once a frame). An exception from a module skips the
// frame's count; the engine reports it and the next frame runs again.
// Background: store the server time (per user, "BackgroundTime"), report the play time not yet
// reported (also 0) and zero it. Return, with a stored time, a data centre and a logged-in user: more
// than 30 whole server seconds later report the return (attribution PlayGame, analytics login type 2),
// more than 300 also re-arm the sailing module's offline catch-up and queue its pop-up; then clear the
// stored time. Otherwise the return does nothing and the stored time stays.
// Quit: unregister the low-memory handler, stop the routines, report the remaining play time.
// Destruction: clear `instance`, unregister from the attribution SDK, shut the modules down.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Signal.h"
#include "framework/ClassName.h"
#include "framework/SingletonGameObject.h"

namespace tv {

class GlobalObject : public SingletonGameObject<GlobalObject> {
 public:
  TV_CLASS(GlobalObject, engine::Behaviour);
  // The fields a scene may set, by their names in scene data.
  static engine::FieldList Fields();

  int32_t FrameRate() const { return m_FrameRate; }
  void SetFrameRate(int32_t frameRate);
  float GameSpeed() const { return m_GameSpeed; }
  // Clamped to 0 or more, and applied as the engine's time scale.
  void SetGameSpeed(float gameSpeed);
  bool IsGamePaused() const { return m_GameSpeed <= 0; }
  bool IsNormalGameSpeed() const { return m_GameSpeed == 1; }
  bool RunInBackground() const { return m_RunInBackground; }
  void SetRunInBackground(bool runInBackground);
  bool NeverSleep() const { return m_NeverSleep; }
  // Never sleep when true, the system's screen time-out when false.
  void SetNeverSleep(bool neverSleep);
  bool EditorResourceMode() const { return m_EditorResourceMode; }
  void SetEditorResourceMode(bool editorResourceMode) { m_EditorResourceMode = editorResourceMode; }

  // Remembers a running speed and stops the clock.
  void PauseGame();
  // Restores the speed remembered by PauseGame when paused.
  void ResumeGame();
  void ResetNormalGameSpeed();
  // Destroys the boot object's scene object; the modules shut down with its destruction.
  void Shutdown();

  void OnLowMemory() {}
  // Creates the listed modules in list order.
  void InitManager();
  // On an account change: shuts the crew-behaviour state machines down, removes every listed module in
  // list order except exactly "FsmManager", "EventManager" and "ProcedureManager" (which keep their
  // instances and subscriptions), destroys the ship scene, then creates the removed modules anew in
  // list order. A listed name without a class raises FrameworkException; what was removed before it
  // stays removed.
  void ReInitManager();
  // The attribution SDK's conversion data: stored as it came (shared entry "AttributionData"); with a
  // data centre, a logged-in user and a text, also logged, parsed, given this install's attribution id
  // and set once as analytics player properties. A text that does not parse is stored and reported no
  // further.
  void OnGetAttributionData(const std::string& conversionData);
  // Copies "af_status", "campaign" and "media_source" (those present) and this install's attribution id
  // into the profile and marks it as having attribution data. A text that does not parse, or no data
  // centre, changes nothing. The second conversion-data listener, after OnGetAttributionData.
  void OnConversionDataSuccess(const std::string& conversionData);

  bool destroyObject = false;
  float m_GameSpeedBeforePause = 1;
  bool m_EditorResourceMode = true;
  std::string m_TextHelperTypeName = "DefaultTextHelper";
  std::string m_LogHelperTypeName = "DefaultLogHelper";
  int32_t m_FrameRate = 60;
  float m_GameSpeed = 1;
  bool m_RunInBackground = true;
  bool m_NeverSleep = true;
  std::vector<std::string> m_ManagerTypeNames;
  bool isSendGameTime = false;
  float i_Gametime = 0;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  void OnDestroy() override;

 private:
  static constexpr float kGameTimeReportSeconds = 30;
  // Seconds away after which a return is reported, and after which the offline catch-up runs again.
  static constexpr int64_t kReturnReportSeconds = 30;
  static constexpr int64_t kOfflineRewardSeconds = 300;

  void InitTextHelper();
  void InitLogHelper();
  void RemoveLowMemoryHandler();
  void OnEnterBackground();
  void OnReturnFromBackground();

  engine::ListenerId lowMemoryListener_ = 0;
  bool attributionRegistered_ = false;
};

}  // namespace tv
