#pragma once
// The headless host: the same scene and frame loop as the window, with no window, at a fixed
// 1/60 s frame. It stops after --frames or --seconds, or runs until interrupted.
#include "app/CommandLine.h"

namespace swish {

class PlaySession;
class Scene;

int RunHeadless(const Options& options, Scene& scene, PlaySession& session);

}  // namespace swish
