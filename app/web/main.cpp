// The game in a browser page: the same scenes as the desktop game, one frame per display frame
// of the page, the save files in the browser's lasting storage.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/Registry.h"
#include "app/WidgetInfo.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/Game.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/SceneManager.h"
#include "engine/Storage.h"
#include "engine/Time.h"
#include "engine/ui/InputField.h"
#include "keys/LinkBase.h"
#include "keys/OpenedLink.h"
#include "keys/PictureCard.h"
#include "library/ClipboardLabels.h"
#include "library/ImportButton.h"
#include "library/ResetRenewButton.h"
#include "platform/web/WebBackend.h"
#include "scenes/LoadScene.h"

// The page's side of the saves (web/page/page.js): carries one file of the save folder, or its
// absence, to the browser's lasting storage; 0 when the storage refused it.
// clang-format off
EM_JS(int, PageCarry, (const char* path), {
  return TesseraPage.carry(UTF8ToString(path)) ? 1 : 0;
});
// clang-format on

namespace {

WebBackend* backend = nullptr;
Game* game = nullptr;

// The page calls this once per display frame; a still screen left alone skips the calls until
// an event arrives or its rest is over (Game::RestSeconds), so a page left open costs nothing.
double restUntil = 0.0;

void Frame() {
  if (SdlBackend::Now() < restUntil && !backend->EventPending()) return;
  game->Frame();
  const double rest = game->RestSeconds();
  restUntil = rest > 0.0 ? SdlBackend::Now() + rest : 0.0;
}

// What a press at a screen point will do that the page must prepare while the finger is still
// on the glass: read the clipboard (the import, the renewal of a key, a paste button), which a
// browser allows only inside the player's gesture, or edit text, which opens the phone's
// keyboard only when the page focuses its text field inside the gesture.
enum PressKind : int { kReadsClipboard = 1, kEditsText = 2 };

int PressKind(Float2 screen) {
  const std::vector<UI::RaycastResult> hits = EventSystem::RaycastAll(screen);
  if (hits.empty()) return 0;
  int kind = 0;
  for (Transform* t = &hits.front().gameObject->transform; t; t = t->parent()) {
    GameObject& o = t->gameObject();
    if (o.GetComponent<ImportButton>()) kind |= kReadsClipboard;
    if (const ResetRenewButton* reset = o.GetComponent<ResetRenewButton>();
        reset && !reset->isReset)
      kind |= kReadsClipboard;
    if (const ClipboardLabels* paste = o.GetComponent<ClipboardLabels>();
        paste && paste->pasteTarget)
      kind |= kReadsClipboard;
    if (o.GetComponent<UI::InputField>()) kind |= kEditsText;
  }
  return kind;
}

// A screen point (pixels, origin bottom-left) in the page's canvas coordinates (CSS pixels,
// origin top-left).
OrderedJson PagePoint(Float2 screen) {
  const Float2 origin = backend->PageToScreen(0.0f, 0.0f);
  const Float2 unit = backend->PageToScreen(1.0f, 1.0f) - origin;
  return {(screen.x - origin.x) / unit.x, (screen.y - origin.y) / unit.y};
}

// What is on the screen, for the browser tests: the scene, and every active widget with its
// rectangle in page coordinates.
std::string Describe() {
  OrderedJson d;
  Scene* active = SceneManager::Get().activeScene();
  d["scene"] = active ? active->name() : "";
  const LoadScene* loader = LoadScene::Instance;
  const bool loading = loader && (loader->isLoad || (loader->op && !loader->op->isDone));
  d["loading"] = loading;
  d["time"] = Time::timeExact;
  OrderedJson widgets = OrderedJson::array();
  // While a scene is being built and switched in, its objects are not all laid out: the tests
  // wait for the switch, so nothing is measured then.
  if (loading) {
    d["widgets"] = std::move(widgets);
    return d.dump();
  }
  for (Scene* scene : {active, &SceneManager::Get().persistent()}) {
    if (!scene) continue;
    for (const auto& o : scene->objects()) {
      if (o->destroyed() || !o->activeInHierarchy()) continue;
      const std::optional<WidgetInfo> w = DescribeWidget(*o);
      if (!w) continue;
      OrderedJson j;
      j["name"] = o->name;
      j["path"] = o->Path();
      const OrderedJson a = PagePoint(Float2(w->x, w->y + w->height));
      const OrderedJson b = PagePoint(Float2(w->x + w->width, w->y));
      j["rect"] = {a[0], a[1], b[0].get<float>() - a[0].get<float>(),
                   b[1].get<float>() - a[1].get<float>()};
      if (w->touch) {
        const OrderedJson ta = PagePoint(Float2(w->touch->x, w->touch->yMax()));
        const OrderedJson tb = PagePoint(Float2(w->touch->xMax(), w->touch->y));
        j["touch"] = {ta[0], ta[1], tb[0].get<float>() - ta[0].get<float>(),
                      tb[1].get<float>() - ta[1].get<float>()};
      }
      if (w->interactable) j["interactable"] = *w->interactable;
      if (w->text) j["text"] = *w->text;
      widgets.push_back(std::move(j));
    }
  }
  d["widgets"] = std::move(widgets);
  return d.dump();
}

}  // namespace

extern "C" {

// The screen as the browser tests read it (JSON; the caller frees it).
EMSCRIPTEN_KEEPALIVE char* tessera_describe() {
  const std::string s = backend ? Describe() : "{}";
  char* out = static_cast<char*>(std::malloc(s.size() + 1));
  std::memcpy(out, s.c_str(), s.size() + 1);
  return out;
}

// A world point of the main camera in page coordinates, for the tests' fingers (JSON).
EMSCRIPTEN_KEEPALIVE char* tessera_world_to_page(float x, float y) {
  std::string s = "null";
  if (backend && Camera::main()) {
    const Float3 p = Camera::main()->WorldToScreenPoint(Float3(x, y, 0.0f));
    s = PagePoint(Float2(p.x, p.y)).dump();
  }
  char* out = static_cast<char*>(std::malloc(s.size() + 1));
  std::memcpy(out, s.c_str(), s.size() + 1);
  return out;
}

// Called by the page as a finger comes down, in CSS pixels of the canvas.
EMSCRIPTEN_KEEPALIVE int tessera_press_kind(float x, float y) {
  if (!backend || !game) return 0;
  return PressKind(backend->PageToScreen(x, y));
}

// Called by the page when another tab took over the saves while this one slept in the
// background (a browser without locks): from now on this tab writes nothing.
EMSCRIPTEN_KEEPALIVE void tessera_open_elsewhere() {
  Storage::SetOpenElsewhere(true);
}

// Called by the page once the full font files are in the file system.
EMSCRIPTEN_KEEPALIVE void tessera_fonts_arrived() {
  if (backend) backend->FullFontsArrived();
}
}

int main() {
  SdlBackendOptions o;
  // The page mounts the browser's storage here and loads the fonts before the game starts.
  o.dataFolderOverride = "/data/";
  o.fontFolderOverride = "/fonts/";
  backend = new WebBackend(o);
  if (!backend->Ready()) return 1;
  // Every save goes on to the browser's lasting storage before the write reports, so the game
  // says "saved" only for what a reload will find, and a refused save runs the game's own
  // failure path (memory put back, the player told).
  Storage::afterChange = [](const std::string& path) { return PageCarry(path.c_str()) != 0; };
  RegisterGame();
  // Links the game shares start with the page's own address; a link the page was opened with
  // waits for the library. Cards write names in the full text face, once it has arrived.
  LinkBase::Set(std::string(emscripten_run_script_string("TesseraPage.linkBase()")));
  const std::string opened = emscripten_run_script_string("TesseraPage.takeOpenedLink()");
  if (!opened.empty()) OpenedLink::Hand(opened);
  card::SetFontFile("/fonts-full/wqy-microhei.ttc");
  game = new Game(*backend);
  // Another tab holds the browser's saves: this one writes nothing.
  if (EM_ASM_INT(return TesseraPage.openElsewhere ? 1 : 0)) Storage::SetOpenElsewhere(true);
  game->SetFixedStep(0.0);  // the real clock
  SceneManager::Get().LoadScene(SceneManager::Get().Has("Boot") ? "Boot" : "Diagnostics");
  emscripten_set_main_loop(Frame, 0, false);
  return 0;
}
