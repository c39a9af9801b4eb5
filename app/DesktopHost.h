#pragma once
// The desktop host: the scene in a resizable portrait window with OpenGL, at the display's
// pace (or the scene's target frame rate), until the window is closed, --frames or --seconds
// are reached, or --screenshot has saved the frame asked for.
#include <functional>

#include "app/CommandLine.h"

namespace swish {

class PlaySession;
class Scene;

// Exit code 0 when done; 1 with a message when there is no display or the screenshot cannot
// be written, or when the session saw a rule of the game break. `setUp` builds the scene; it
// runs on a worker while the window opens. `end` is called with the exit code once the session
// has ended and the sound stopped, the window still open; it may end the process there.
int RunDesktop(const Options& options, Scene& scene, PlaySession& session,
               const std::function<void()>& setUp, const std::function<int(int)>& end);

}  // namespace swish
