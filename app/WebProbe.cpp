/*
 * Tells the page what the game shows at the moment it asks, as JSON text: screen size, panels up,
 * controls' centres and balls' positions. The host names the scene through WatchForProbe, and each
 * call of the exported function reads that scene afresh.
 */
#include "app/WebProbe.h"

#include <emscripten.h>

#include <cmath>
#include <string>

#include "app/bot/ScreenReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace swish {

namespace {

// Not owned: the host must set it back to null before the scene goes, as the web host does before
// it deletes its run.
Scene* watched = nullptr;

std::string Whole(float value) { return std::to_string(std::lround(value)); }

std::string ProbeJson(Scene& scene) {
  ScreenReader screen(scene);
  const Vec2 size = screen.ScreenSize();
  std::string json = "{\"screen\":[" + Whole(size.x) + "," + Whole(size.y) + "],\"panels\":\"" +
                     Describe(screen.PanelsUp()) + "\",\"controls\":{";
  bool first = true;
  for (const Control& control : screen.FindAll("")) {
    json += (first ? "\"" : ",\"") + control.name + "\":[" + Whole(control.centre.x) + "," +
            Whole(control.centre.y) + "]";
    first = false;
  }
  json += "},\"balls\":[";
  first = true;
  for (GameObject* ball : scene.FindGameObjectsWithTag("ball")) {
    // Scaled before rounding to keep two decimals in whole numbers: 1.234 becomes 123.
    const Vec3 at = ball->transform().Position() * 100.0f;
    json += (first ? "[" : ",[") + Whole(at.x) + "," + Whole(at.y) + "," + Whole(at.z) + "]";
    first = false;
  }
  return json + "]}";
}

}  // namespace

void WatchForProbe(Scene* scene) { watched = scene; }

}  // namespace swish

// Kept in the build and exported to the page by EMSCRIPTEN_KEEPALIVE; the text lives until the
// next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* swishline_probe() {
  static std::string text;
  // With no scene the answer is still valid JSON.
  text = swish::watched ? swish::ProbeJson(*swish::watched) : std::string("null");
  return text.c_str();
}
