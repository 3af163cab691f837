#pragma once
// The window manager: a scene-level single service that loads windows by class name from their
// templates ("UIPrefab/N/N" built in, else the addressable "UIPrefab/N/N.prefab"), keeps them per layer
// in show order (the last of a list is the top of its layer), keeps their drawing order, tells covered
// windows to hide their effect objects, answers the back key, fits windows to the screen shape and hands
// out sprites of the two common atlases. Its object (the UI root template) also carries the layer
// canvases, the cache canvas, the interface camera and the LockWindow.
//
// A window is loaded once and kept: hiding deactivates it, showing reactivates it. Only RemoveWindow and
// HideAllExceptWindow with removal destroy windows. Layer lists hold safe handles, and every walk goes
// by index and re-checks its bounds, so hooks may show, hide or remove windows while a walk runs.
// Layers are walked in the order of their values (Lowest to Topmost, or back), a list made for a value
// outside the enumeration included.
//
// Screen fit (UIWindow::FixOne), with r = mOffRatioY and W × H the screen in pixels at that moment:
//   FixScale, FixScaleX, FixScaleY   r < 1: local scale (all, x, y) × r
//   UnLimitFixScaleY                 local scale y × r
//   FixScaleAndHeight                size y = computed rectangle height × r; then, r < 1: scale × r
//   FixExpand                        scale × (r < 1 ? 2W / H : H / 2W)
//   FixTop / FixBottom               anchored y − top / + bottom inset when anchor min y = max y, else
//                                    offset max y − top / offset min y + bottom
//   FixTopAndBottom                  both
// The insets are GetNotchHeight's pixels, applied as interface units.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/ClassName.h"
#include "framework/SingletonGameObject.h"
#include "ui/UIEnums.h"
#include "ui/UIWindow.h"

namespace engine {
class Input;
}

namespace tv {

class UI : public SingletonGameObject<UI> {
 public:
  TV_CLASS(UI, engine::Behaviour);
  static engine::FieldList Fields();

  using WindowList = std::vector<engine::Ref<UIWindow>>;

  // The back key does nothing in this scene.
  static constexpr std::string_view kLoginScene = "Login";

  // The name the generic operations use for T: its registered class name.
  template <class T>
  static std::string WindowNameOf() {
    return engine::TypeRegistry::Global().NameOf(typeid(T));
  }

  // --- by name
  // The first loaded window of that name, layers Lowest to Topmost, each list first to last; never loads.
  UIWindow* FindWindow(std::string_view name) const;
  // FindWindow, else a load.
  UIWindow* GetWindow(std::string_view name);
  // A further instance, even when one is loaded.
  UIWindow* GetNewWindow(std::string_view name) { return LoadWindow(name); }
  // GetWindow, then its Show; null when it cannot be loaded.
  UIWindow* ShowWindow(std::string_view name);
  // The loaded window's Hide; null (nothing loaded) when it is not loaded.
  UIWindow* HideWindow(std::string_view name);
  // Drops the window from every list and destroys its object (end of frame); nothing for null.
  void RemoveWindow(UIWindow* window);
  // Shows the window unless it is active in the scene (loading it when needed; the framework error
  // "未找到界面:" + name when it cannot be), then hides the visible non-culling windows above it.
  void JumpUI(std::string_view name);
  // Hides the visible, non-culling windows above the window: its own layer down to it, and every
  // higher layer.
  void HideAllTopWindow(UIWindow* window);
  // Hides every window whose name is not listed (from the top layer down); with isRemove also destroys
  // them, hidden ones included. Listed windows stay as they are, in order.
  void HideAllExceptWindow(const std::vector<std::string>& names, bool isRemove);
  // The topmost visible window that is not culling (layers from the top, lists from the last), or null.
  UIWindow* FindTopWindow() const;

  // --- drawing order and effect objects
  // Puts the window last in its layer's list (when the layer has one).
  void MoveToTop(UIWindow* window);
  // Gives list entry i the child position c − n + 1 + i under the layer canvas (c children, n windows),
  // so the list's order is the drawing order with the last on top; the last becomes the layer top and a
  // window that stops being it gets OnHideEffectObject while active.
  void SortDepth(UIWindow* window);
  // After a window was hidden: the visible window with the highest child position in its layer (not
  // the hidden one) gets OnShowEffectObject and becomes the layer top.
  void HandleShowEffectObject(UIWindow* window);

  // --- layers
  // The layer's list, made empty when missing.
  WindowList& GetWindowList(EUIWindowLayer layer);
  engine::Canvas* GetWindowLayer(const UIWindow* window) const;
  // layerList's entry; null when the index is not below the number of canvases.
  engine::Canvas* GetWindowLayer(EUIWindowLayer layer) const;
  engine::Canvas* GetNormalCanvas() const;
  // The last entry of layerList; null when it is empty.
  engine::Canvas* GetTopMostCanvas() const;

  // --- sprites, screen
  // The sprite from the common atlas of the type; null and the framework error
  // "错误：sprite加载失败，名称：" + name + ";图集：" + type when the type has no atlas or it lacks the
  // sprite.
  std::shared_ptr<engine::Sprite> GetSprite(std::string_view spriteName, ESpriteAtlasType type) const;
  // [top inset, bottom inset] in pixels, worked out once: in the editor the screen height minus the
  // safe area's top; on a device the display cutout's top ([0, 0] for no or a short answer; a top of 0
  // falls back to the safe area). The bottom inset is always 0.
  const std::vector<int32_t>& GetNotchHeight();
  // A screen position in interface units relative to the centre.
  engine::Vector3 ScreenToUIPos(engine::Vector3 screenPosition) const;

  // Back key: nothing in the "Login" scene or before any list exists; the engine error
  // "未找到最上层的窗口" when no window qualifies; otherwise the top window's class goes to the engine
  // log and, when it has IsEscClose, its HandleEscape runs. The key never reaches a window below.
  void HandleEscape();

  // --- generic forms: T's registered class name; a window of that name that is not a T counts as nothing
  template <class T>
  T* FindWindow() const {
    return dynamic_cast<T*>(FindWindow(WindowNameOf<T>()));
  }
  template <class T>
  T* GetWindow() {
    return dynamic_cast<T*>(GetWindow(WindowNameOf<T>()));
  }
  template <class T>
  T* GetNewWindow() {
    return dynamic_cast<T*>(GetNewWindow(WindowNameOf<T>()));
  }
  template <class T>
  T* ShowWindow() {
    T* window = GetWindow<T>();
    if (!window) return nullptr;
    const engine::Ref<T> kept(window);
    window->Show();
    return kept.Get();
  }
  template <class T>
  T* HideWindow() {
    T* window = FindWindow<T>();
    if (!window) return nullptr;
    const engine::Ref<T> kept(window);
    window->Hide();
    return kept.Get();
  }
  template <class T>
  bool IsWindowVisible() const {
    const T* window = FindWindow<T>();
    return window && window->GetObject().IsActiveSelf();
  }
  template <class T>
  void RemoveWindow() {
    RemoveWindow(FindWindow<T>());
  }
  // A routine on the manager's object that looks T up once and ends as soon as that window is hidden,
  // destroyed or was never loaded; callers co_await the handle.
  template <class T>
  engine::RoutineHandle WaitWindowHide() {
    return StartRoutine(WaitHidden(engine::Ref<UIWindow>(FindWindow<T>())));
  }

  // --- fields (read directly by screens)
  engine::Ref<engine::Canvas> cacheCanvas;
  std::vector<engine::Ref<engine::Canvas>> layerList;
  float mOffRatioY = 0.0f;
  std::vector<int32_t> mNotchHeightArr;
  float screenWidth = 0.0f;
  float screenHeight = 0.0f;
  float widthRatio = 0.0f;
  float heightRatio = 0.0f;
  std::map<EUIWindowLayer, WindowList> mWindowDic;
  std::map<ESpriteAtlasType, std::shared_ptr<engine::SpriteAtlas>> dicCommonAtlas;
  engine::Ref<engine::Canvas> topCanvas;
  engine::Ref<engine::Camera> mUICamera;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // The template key of window N: "UIPrefab/N/N".
  static std::string WindowKey(std::string_view name);
  UIWindow* LoadWindow(std::string_view name);
  // The canvas a window of the layer lives under: a layer of the enumeration with a canvas; else null.
  engine::Canvas* LayerCanvas(EUIWindowLayer layer) const;
  std::vector<EUIWindowLayer> LayersFromTop() const;
  engine::Routine WaitHidden(engine::Ref<UIWindow> window);

  engine::Input* input_ = nullptr;
};

}  // namespace tv
