/*
 * Loads interface windows, keeps them in one list per layer, and shows, hides, orders and removes
 * them. The end of a layer's list is its top: loading and MoveToTop append there, SortDepth
 * carries the list order over to the child order under the layer's canvas, and
 * HandleShowEffectObject sorts the list by child order instead. Show, Hide and the effect hooks
 * run window code that may destroy windows or change the lists, so callers hold an engine::Ref
 * across them or work on a copy. Start measures the canvas, on which ScreenToUIPos depends.
 */
#include "ui/UI.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/BridgeValue.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "framework/AndroidNative.h"
#include "framework/Log.h"
#include "ui/UIAssets.h"

namespace tv {
namespace {

constexpr ESpriteAtlasType kCommonAtlases[] = {ESpriteAtlasType::Common_Normal,
                                               ESpriteAtlasType::Common_Grid};

// The display cutout, or none when the plug-in cannot tell: its result path is unguarded, so the screen
// fit keeps its own guard.
std::optional<std::vector<int32_t>> GetCutout() {
  // Only a BridgeError is turned into "no cutout"; other exceptions go through to the caller.
  try {
    return AndroidNative::GetCutout();
  } catch (const engine::BridgeError& error) {
    engine::Log::Warning(std::string("AN_GetCutout: ") + error.what());
  }
  return std::nullopt;
}

// Drops handles of windows destroyed without RemoveWindow.
void PruneDead(UI::WindowList& list) {
  std::erase_if(list, [](const engine::Ref<UIWindow>& entry) { return entry.Get() == nullptr; });
}

// The position among siblings serves as the drawing order: a higher index lies further on top.
int ChildPosition(const UIWindow& window) {
  return window.GetTransform().ChildIndex();
}

}  // namespace

engine::FieldList UI::Fields() {
  return engine::FieldsOf<UI>()
      .Field("cacheCanvas", &UI::cacheCanvas)
      .Field("layerList", &UI::layerList)
      .Field("topCanvas", &UI::topCanvas)
      .Field("mUICamera", &UI::mUICamera);
}

// The name is used for both folder and file, so "Bag" gives "UIPrefab/Bag/Bag". LoadWindow appends
// the extension for prefab and atlas.
std::string UI::WindowKey(std::string_view name) {
  return "UIPrefab/" + std::string(name) + "/" + std::string(name);
}

// ---------------------------------------------------------------- lifecycle

void UI::Awake() {
  SingletonGameObject<UI>::Awake();
  engine::Runtime& runtime = GetRuntime();
  input_ = &runtime.Service<engine::Input>();
  const engine::Vector2Int screen = runtime.ScreenSize();
  // Equals half of height over width: a 1920 x 1080 screen gives 0.5 / 1.778 = 0.28125. The casts
  // prevent an integer division.
  mOffRatioY = 0.5f / (static_cast<float>(screen.x) / static_cast<float>(screen.y));
  for (ESpriteAtlasType type : kCommonAtlases) {
    const std::string typeName = ToText(type);
    // An atlas that fails to load gets no entry, and GetSprite then reports an error for that
    // type.
    if (auto atlas = UIAssets::LoadSpriteAtlas(runtime, typeName))
      dicCommonAtlas[type] = std::move(atlas);
    else
      engine::Log::Warning("警告：公共图集加载失败" + typeName);
  }
}

// Measures the cache canvas in its own units and derives the factors from screen pixels to those
// units. A canvas 1280 wide on a screen of 2560 pixels gives a widthRatio of 0.5. Without a cache
// canvas, or without a rectangle on it, the size members keep the values they had.
void UI::Start() {
  if (engine::Canvas* cache = cacheCanvas.Get()) {
    if (const engine::RectTransform* rect = engine::RectTransform::Of(cache->GetObject())) {
      const engine::Rect box = rect->GetRect();
      screenWidth = box.width;
      screenHeight = box.height;
    }
  }
  const engine::Vector2Int screen = GetRuntime().ScreenSize();
  widthRatio = screenWidth / static_cast<float>(screen.x);
  heightRatio = screenHeight / static_cast<float>(screen.y);
}

void UI::Update() {
  if (input_ && input_->BackKeyPressed()) HandleEscape();
}

// ---------------------------------------------------------------- loading and finding

UIWindow* UI::LoadWindow(std::string_view name) {
  // Loads a new instance without looking for a listed one; GetWindow does that check first. The
  // window is listed but not shown here.
  engine::Runtime& runtime = GetRuntime();
  engine::Object* cache = cacheCanvas ? &cacheCanvas->GetObject() : nullptr;
  const std::string key = WindowKey(name);
  engine::Object* instance = nullptr;
  // A built-in template takes precedence over the prefab asset with the same key.
  if (const auto builtin = UIAssets::FindBuiltinTemplate(runtime, key))
    instance = UIAssets::Local_LoadInstance(builtin.get(), cache, true);
  else
    instance = UIAssets::LoadPrefab(runtime, key + ".prefab", cache);
  UIWindow* window = instance ? instance->GetComponent<UIWindow>() : nullptr;
  if (!window) {
    // A template without a window would otherwise stay on screen, unlisted.
    if (instance) runtime.DestroyNow(instance);
    engine::Log::Warning("警告：UI界面预制体加载失败：" + std::string(name));
    return nullptr;
  }

  // The instance is created under the cache canvas because its layer is known only once the window
  // component can be read.
  if (engine::Canvas* layer = LayerCanvas(window->windowLayer)) {
    instance->GetTransform().SetParent(&layer->GetTransform(), engine::KeepWorld::No);
  } else {
    Log::Error("Window " + std::string(name) + ": no canvas for layer " + ToText(window->windowLayer) +
               "; it stays under the cache canvas");
  }
  instance->SetLayer(runtime.NameToLayer("UI"));
  // Stretches an untagged window over its whole parent: anchors at opposite corners and zero
  // offsets. A window with a tag of its own keeps the layout of its prefab.
  if (engine::RectTransform* rect = engine::RectTransform::Of(*instance);
      rect && instance->CompareTag("Untagged")) {
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
  }
  // FindWindow compares this name, so it must equal the name used for loading or the next
  // GetWindow would load a second instance.
  window->windowName = std::string(name);
  instance->SetName(std::string(name));
  if (window->isSprite) window->spriteAtlas = UIAssets::LoadSpriteAtlas(runtime, key + ".spriteatlas");
  // Appending makes the new window the top of its layer's list; the child order is left to
  // SortDepth.
  GetWindowList(window->windowLayer).emplace_back(window);
  return window;
}

// Finds hidden windows too, and skips entries whose window is gone.
UIWindow* UI::FindWindow(std::string_view name) const {
  for (const auto& [layer, list] : mWindowDic)
    for (const engine::Ref<UIWindow>& entry : list)
      if (UIWindow* window = entry.Get(); window && window->windowName == name) return window;
  return nullptr;
}

UIWindow* UI::GetWindow(std::string_view name) {
  if (UIWindow* found = FindWindow(name)) return found;
  return LoadWindow(name);
}

UIWindow* UI::ShowWindow(std::string_view name) {
  UIWindow* window = GetWindow(name);
  if (!window) return nullptr;
  // Show may destroy the window, in which case the reference reads null and the caller gets null
  // instead of a dangling pointer.
  const engine::Ref<UIWindow> kept(window);
  window->Show();
  return kept.Get();
}

// Searches the listed windows only, so hiding a name that is not loaded does not load it.
UIWindow* UI::HideWindow(std::string_view name) {
  UIWindow* window = FindWindow(name);
  if (!window) return nullptr;
  const engine::Ref<UIWindow> kept(window);
  window->Hide();
  return kept.Get();
}

void UI::RemoveWindow(UIWindow* window) {
  if (!window) return;
  // Searches the lists of all layers, so the window is found even if its windowLayer changed after
  // loading. Unlisting comes before destroying, so that lookups no longer return it. Hide is not
  // called.
  for (auto& [layer, list] : mWindowDic)
    std::erase_if(list, [window](const engine::Ref<UIWindow>& entry) {
      return entry.Get() == window || entry.Get() == nullptr;
    });
  UIAssets::DestroyObject(&window->GetObject());
}

// Returns a copy of the keys, highest layer first. Callers can thus go on while window code adds a
// layer to the dictionary.
std::vector<EUIWindowLayer> UI::LayersFromTop() const {
  std::vector<EUIWindowLayer> layers;
  for (auto it = mWindowDic.rbegin(); it != mWindowDic.rend(); ++it) layers.push_back(it->first);
  return layers;
}

// Goes from the highest layer down and from the end of each list, so the first window that is
// visible and not culled is the top one.
UIWindow* UI::FindTopWindow() const {
  for (auto layer = mWindowDic.rbegin(); layer != mWindowDic.rend(); ++layer) {
    const WindowList& list = layer->second;
    for (auto entry = list.rbegin(); entry != list.rend(); ++entry)
      if (UIWindow* window = entry->Get(); window && window->IsVisible() && !window->IsCulling) return window;
  }
  return nullptr;
}

// ---------------------------------------------------------------- showing and hiding many

void UI::JumpUI(std::string_view name) {
  // A window already active in the tree is not shown again; the call then just hides what lies
  // above it.
  UIWindow* window = FindWindow(name);
  if (!window || !window->GetObject().IsActiveInTree()) {
    window = GetWindow(name);
    if (!window) {
      Log::Error("未找到界面:" + std::string(name));
      return;
    }
    const engine::Ref<UIWindow> kept(window);
    window->Show();
    window = kept.Get();
    if (!window) return;
  }
  HideAllTopWindow(window);
}

// Hides what lies above the given window: the higher layers entirely, and in its own layer the
// entries behind it in the list. Windows before it and in lower layers stay as they are.
void UI::HideAllTopWindow(UIWindow* window) {
  if (!window) return;
  const engine::Ref<UIWindow> target(window);
  const EUIWindowLayer lowest = window->windowLayer;
  for (EUIWindowLayer layer : LayersFromTop()) {
    if (layer < lowest) break;
    WindowList& list = GetWindowList(layer);
    // By index from the end: a Hide may reorder or shrink the list.
    for (size_t i = list.size(); i > 0;) {
      --i;
      // The list shrank below the index during a Hide, so go on from its new end. With the index
      // at 3 and two entries left, i becomes 2 and the next pass looks at entry 1.
      if (i >= list.size()) {
        i = list.size();
        continue;
      }
      UIWindow* other = list[i].Get();
      // Ends the walk through this list. The target sits in the lowest layer to be handled, so the
      // layer loop stops at its next step.
      if (other && other == target.Get()) break;
      if (other && other->IsVisible() && !other->IsCulling) other->Hide();
    }
  }
}

// With isRemove false the unlisted windows are hidden and stay loaded; with true they are hidden,
// destroyed and dropped from the lists. An empty names list affects every window.
void UI::HideAllExceptWindow(const std::vector<std::string>& names, bool isRemove) {
  const auto listed = [&names](const UIWindow& window) {
    return std::find(names.begin(), names.end(), window.windowName) != names.end();
  };
  for (EUIWindowLayer layer : LayersFromTop()) {
    WindowList& list = GetWindowList(layer);
    size_t i = 0;
    while (i < list.size()) {
      // A copy, not a reference into the list: Hide may move or erase the entry, and the copy is
      // needed afterwards to find it again.
      const engine::Ref<UIWindow> entry = list[i];
      UIWindow* window = entry.Get();
      if (!window) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      if (listed(*window)) {
        ++i;
        continue;
      }
      if (!isRemove) {
        if (window->IsVisible()) window->Hide();
        ++i;
        continue;
      }
      // Hide may have destroyed the window, so the reference is read again before it is
      // deactivated and once more before it is destroyed.
      if (window->IsVisible()) {
        window->Hide();
        if (UIWindow* still = entry.Get()) still->GetObject().SetActive(false);
      }
      if (UIWindow* still = entry.Get()) UIAssets::DestroyObject(&still->GetObject());
      // The hide may have re-sorted the list: drop the entry wherever it is now, and go on at the same
      // position.
      const auto at = std::find(list.begin(), list.end(), entry);
      if (at != list.end()) list.erase(at);
    }
  }
}

// ---------------------------------------------------------------- drawing order and effect objects

void UI::MoveToTop(UIWindow* window) {
  // Changes the list order alone; the transforms follow at the next SortDepth. A window missing
  // from an existing layer list is added, but a layer without a list is left alone.
  if (!window) return;
  const auto found = mWindowDic.find(window->windowLayer);
  if (found == mWindowDic.end()) return;
  WindowList& list = found->second;
  const auto at = std::find_if(list.begin(), list.end(), [window](const engine::Ref<UIWindow>& entry) {
    return entry.Get() == window;
  });
  if (at != list.end()) list.erase(at);
  list.emplace_back(window);
}

// Brings the windows' child order in line with the list and passes on the isLayerTop mark. The
// last entry gets the mark; one that loses it has its effect objects hidden.
void UI::SortDepth(UIWindow* window) {
  if (!window) return;
  WindowList& list = GetWindowList(window->windowLayer);
  PruneDead(list);
  // A snapshot: the effect hooks below may change the list.
  const WindowList order = list;
  const engine::Canvas* canvas = GetWindowLayer(window->windowLayer);
  const int n = static_cast<int>(order.size());
  const int c = canvas ? static_cast<int>(canvas->GetTransform().ChildCount()) : 0;
  for (int i = 0; i < n; ++i) {
    UIWindow* entry = order[static_cast<size_t>(i)].Get();
    if (!entry) continue;
    // Windows parented elsewhere, such as those left under the cache canvas, are not moved but
    // still take part in the mark.
    if (canvas && entry->GetTransform().Parent() == &canvas->GetTransform())
      entry->GetTransform().MoveToChildIndex(c - n + 1 + i);
    if (i == n - 1) {
      entry->isLayerTop = true;
    } else if (entry->isLayerTop) {
      // The mark is cleared before the hook runs, so a nested call does not hide the same effects
      // again. An inactive window loses the mark without the hook.
      entry->isLayerTop = false;
      if (entry->GetObject().IsActiveSelf()) entry->OnHideEffectObject();
    }
  }
}

// Hands the effect objects to the topmost visible window of the layer other than the given one.
// The list is first sorted by child order, since that is what the screen shows.
void UI::HandleShowEffectObject(UIWindow* window) {
  if (!window) return;
  WindowList& list = GetWindowList(window->windowLayer);
  // The comparison and the loop below dereference entries without a check, so dead ones must be
  // gone first.
  PruneDead(list);
  std::stable_sort(list.begin(), list.end(),
                   [](const engine::Ref<UIWindow>& a, const engine::Ref<UIWindow>& b) {
                     return ChildPosition(*a.Get()) < ChildPosition(*b.Get());
                   });
  // With fewer than two entries no other window can take over, and the marks stay untouched.
  if (list.size() < 2) return;
  UIWindow* top = nullptr;
  for (const engine::Ref<UIWindow>& entry : list) {
    UIWindow* other = entry.Get();
    other->isLayerTop = false;
    if (other != window && other->IsVisible() && (!top || ChildPosition(*other) > ChildPosition(*top)))
      top = other;
  }
  if (top) {
    // The hook may destroy the window, so the mark is set through the reference, after the hook
    // has run.
    const engine::Ref<UIWindow> kept(top);
    top->OnShowEffectObject();
    if (UIWindow* still = kept.Get()) still->isLayerTop = true;
  }
}

// ---------------------------------------------------------------- layers

UI::WindowList& UI::GetWindowList(EUIWindowLayer layer) {
  // Creates an empty list for a layer seen for the first time, so the dictionary can be non-empty
  // without holding a window.
  return mWindowDic[layer];
}

engine::Canvas* UI::GetWindowLayer(const UIWindow* window) const {
  return window ? GetWindowLayer(window->windowLayer) : nullptr;
}

engine::Canvas* UI::GetWindowLayer(EUIWindowLayer layer) const {
  // The layer's number is the index into layerList. Numbers outside the list give null, as does a
  // slot whose canvas is gone.
  const auto index = static_cast<int64_t>(layer);
  if (index < 0 || index >= static_cast<int64_t>(layerList.size())) return nullptr;
  return layerList[static_cast<size_t>(index)].Get();
}

// Stricter than GetWindowLayer: the value must also lie from Lowest up to, but not including,
// Count. LoadWindow uses it because windowLayer comes from the loaded prefab.
engine::Canvas* UI::LayerCanvas(EUIWindowLayer layer) const {
  if (layer < EUIWindowLayer::Lowest || layer >= EUIWindowLayer::Count) return nullptr;
  return GetWindowLayer(layer);
}

engine::Canvas* UI::GetNormalCanvas() const {
  return layerList.size() >= 2 ? layerList[1].Get() : nullptr;
}

engine::Canvas* UI::GetTopMostCanvas() const {
  return layerList.empty() ? nullptr : layerList.back().Get();
}

// ---------------------------------------------------------------- sprites and screen

std::shared_ptr<engine::Sprite> UI::GetSprite(std::string_view spriteName, ESpriteAtlasType type) const {
  std::shared_ptr<engine::Sprite> sprite;
  // Looks in the common atlases loaded by Awake only. A missing atlas and a missing sprite both
  // end in the error below and a null result.
  if (const auto atlas = dicCommonAtlas.find(type); atlas != dicCommonAtlas.end() && atlas->second)
    sprite = atlas->second->GetSprite(spriteName);
  if (!sprite)
    Log::Error("错误：sprite加载失败，名称：" + std::string(spriteName) + ";图集：" + ToText(type));
  return sprite;
}

// Computed once and then kept, so a later change of screen size or safe area is not picked up. The
// result has two entries, of which the second is 0.
const std::vector<int32_t>& UI::GetNotchHeight() {
  if (!mNotchHeightArr.empty()) return mNotchHeightArr;
  engine::Runtime& runtime = GetRuntime();
  // The strip above the safe area, in pixels: a screen 2400 high with a safe area ending at 2310
  // gives 90.
  const float fromSafeArea = static_cast<float>(runtime.ScreenSize().y) - runtime.SafeArea().yMax();
  if (runtime.IsEditor()) {
    mNotchHeightArr = {engine::Mathf::TruncateToInt(fromSafeArea), 0};
    return mNotchHeightArr;
  }
  std::optional<std::vector<int32_t>> cutout = GetCutout();
  // Fewer than two values count as no answer; values after the second are ignored.
  if (cutout && cutout->size() >= 2)
    mNotchHeightArr.assign(cutout->begin(), cutout->begin() + 2);
  else
    mNotchHeightArr = {0, 0};
  mNotchHeightArr[1] = 0;
  // A height of 0 from the device, or no answer at all, falls back to the safe area.
  if (mNotchHeightArr[0] == 0) mNotchHeightArr[0] = engine::Mathf::TruncateToInt(fromSafeArea);
  return mNotchHeightArr;
}

// Moves the origin from the screen's corner to its centre and scales to canvas units. With a
// widthRatio of 0.5 and a screenWidth of 1280, pixel 1280 gives 640 - 640 = 0 and pixel 2560 gives
// 640.
engine::Vector3 UI::ScreenToUIPos(engine::Vector3 screenPosition) const {
  return {screenPosition.x * widthRatio - 0.5f * screenWidth,
          screenPosition.y * heightRatio - 0.5f * screenHeight, 0.0f};
}

// ---------------------------------------------------------------- back key

void UI::HandleEscape() {
  // The key has no effect in the login scene, or before any layer list exists.
  if (GetRuntime().ActiveScene().Name() == kLoginScene || mWindowDic.empty()) return;
  UIWindow* top = FindTopWindow();
  if (!top) {
    engine::Log::Error("未找到最上层的窗口");
    return;
  }
  engine::Log::Info(engine::TypeRegistry::Global().NameOf(typeid(*top)));
  // Only the top window is asked. If it does not close on the key, the press is dropped and not
  // passed to the windows beneath.
  if (top->IsEscClose) top->HandleEscape();
}

// Checks once per frame until the window is hidden, gone or about to be destroyed. The reference
// is taken by value, so it lives in the coroutine, and it is read anew after each wait. An already
// hidden window ends the wait without a frame's delay.
engine::Routine UI::WaitHidden(engine::Ref<UIWindow> window) {
  for (;;) {
    const UIWindow* current = window.Get();
    if (!current || current->IsDestroyPending() || !current->IsVisible()) co_return;
    co_await engine::EndOfFrame{};
  }
}

}  // namespace tv
