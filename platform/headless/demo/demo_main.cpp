// Shows every standard control on one screen: in a window, or headless on a script.
#include <iostream>

#include "platform/headless/demo/demo_screen.h"
#include "platform/headless/headless.h"
#include "platform/headless/run_options.h"
#include "platform/sdl/sdl_backend.h"

int main(int argc, char** argv) {
  using namespace morvane;
  std::optional<headless::RunOptions> options = headless::ParseRunOptions(argc, argv, std::cerr);
  if (!options) return 2;
  win::WindowSystem system;
  demo::BuildDemo(system, options->saveDir.value_or(std::filesystem::current_path()));
  if (options->script) return headless::RunHeadlessFile(system, *options->script, std::cerr);
  return sdl::RunSdl(system,
                     {.scale = options->scale, .record = options->record, .icon = std::nullopt},
                     std::cerr);
}
