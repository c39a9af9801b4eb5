#pragma once
// The program: reads the command line, sets up the platform services, builds the game's scene
// and hands it to the headless or the desktop host.
namespace swish {

int RunApplication(int argc, const char* const* argv);

}  // namespace swish
