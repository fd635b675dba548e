#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/window/focus_ring.h"
#include "platform/window/pad_buttons.h"
#include "platform/window/pads.h"
#include "platform/window/speech_dispatcher.h"

namespace morvane::window {
namespace {

using win::PadButton;

TEST(PadButtonsTest, SdlButtonsNameTheGamesButtons) {
  struct Case {
    int sdl;
    std::optional<PadButton> expect;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_A, PadButton::kA},
      {SDL_CONTROLLER_BUTTON_B, PadButton::kB},
      {SDL_CONTROLLER_BUTTON_X, PadButton::kX},
      {SDL_CONTROLLER_BUTTON_Y, PadButton::kY},
      {SDL_CONTROLLER_BUTTON_START, PadButton::kStart},
      {SDL_CONTROLLER_BUTTON_BACK, PadButton::kBack},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::kLeftShoulder},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::kRightShoulder},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::kDpUp},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::kDpDown},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::kDpLeft},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::kDpRight},
      {SDL_CONTROLLER_BUTTON_GUIDE, std::nullopt},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, std::nullopt},
      {SDL_CONTROLLER_BUTTON_INVALID, std::nullopt},
      {SDL_CONTROLLER_BUTTON_MAX, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PadButtonOfSdl(c.sdl), c.expect) << c.sdl;
}

// The ring lies outside the target, a frame pixel wide (two at least) plus its dark borders,
// and never outside the picture.
TEST(FocusRingTest, RingIsScaledWithTheFrameAndKeptInsideIt) {
  struct Case {
    const char* what;
    gfx::Rect target;
    FrameLayout layout;
    RingPlace expect;
  };
  const Case cases[] = {
      {"scale 1", {10, 20, 30, 40}, {1, {0, 0}, {240, 320}}, {{6, 16, 34, 44}, 2}},
      {"scale 3, offset", {10, 20, 30, 40}, {3, {600, 60}, {720, 960}}, {{625, 115, 695, 185}, 3}},
      {"at the frame's corner", {0, 0, 240, 320}, {2, {5, 7}, {480, 640}}, {{5, 7, 485, 647}, 2}},
      // 600 / 320 pixels a frame pixel: the ring's edges where the frame's pixels begin.
      {"fitted",
       {24, 32, 48, 64},
       {2, {287, 0}, {450, 600}},
       {{287 + 45 - 4, 60 - 4, 377 + 4, 124}, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceFocusRing(c.target, c.layout), c.expect) << c.what;
}

// Drawn over a white picture: a dark edge, the yellow line, a dark edge, and the target and
// everything beyond the ring left as they were.
TEST(FocusRingTest, RingIsYellowBetweenDarkEdgesOverThePicture) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGB888);
  ASSERT_NE(picture, nullptr) << SDL_GetError();
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(picture);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
  SDL_RenderClear(renderer);
  // Scale 3 at (10, 10): the target (10, 10)-(20, 20) covers (40, 40)-(70, 70).
  DrawFocusRing(renderer, {10, 10, 20, 20}, {3, {10, 10}, {720, 960}});
  SDL_RenderPresent(renderer);
  auto at = [&](int x, int y) {
    return static_cast<const Uint32*>(picture->pixels)[y * picture->pitch / 4 + x] & 0xffffff;
  };
  const Uint32 white = 0xffffff, dark = 0x202020, yellow = 0xffd800;
  const std::pair<int, Uint32> across[] = {{34, white}, {35, dark},   {36, yellow}, {38, yellow},
                                           {39, dark},  {40, white},  {55, white},  {69, white},
                                           {70, dark},  {71, yellow}, {74, dark},   {75, white}};
  for (auto [x, colour] : across) EXPECT_EQ(at(x, 55), colour) << "x " << x;
  EXPECT_EQ(at(55, 36), yellow);
  EXPECT_EQ(at(55, 73), yellow);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(picture);
}

// With no speech-dispatcher at its address, opening answers at once with one line and no
// voice.
TEST(SpeechDispatcherTest, NoDaemonMeansSilenceAndOneLine) {
  const std::filesystem::path missing =
      std::filesystem::path(MORVANE_TEST_TMP_DIR) / "no-speechd" / "speechd.sock";
  ASSERT_EQ(setenv("SPEECHD_ADDRESS", ("unix_socket:" + missing.string()).c_str(), 1), 0);
  std::ostringstream errors;
  EXPECT_EQ(OpenSpeechDispatcher(errors), nullptr);
  unsetenv("SPEECHD_ADDRESS");
  const std::string said = errors.str();
  EXPECT_NE(said.find("speech-dispatcher does not answer"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// A speech-dispatcher that answers the greeting and then goes away: what is said after that
// fails quietly, and the game goes on.
TEST(SpeechDispatcherTest, ADaemonThatGoesAwayLeavesTheGameRunningSilent) {
  const std::filesystem::path dir = std::filesystem::path(MORVANE_TEST_TMP_DIR) / "gone-speechd";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "s").string();
  std::filesystem::remove(path);
  const int server = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof address.sun_path);
  path.copy(address.sun_path, path.size());
  ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(server, 1), 0);
  const pid_t daemon = fork();
  if (daemon == 0) {
    const int client = accept(server, nullptr, nullptr);
    char greeting[256];
    if (read(client, greeting, sizeof greeting) > 0) {
      const char answer[] = "208 OK CLIENT NAME SET\r\n";
      if (write(client, answer, sizeof answer - 1) < 0) _exit(1);
    }
    _exit(0);
  }
  close(server);
  ASSERT_EQ(setenv("SPEECHD_ADDRESS", ("unix_socket:" + path).c_str(), 1), 0);
  std::ostringstream errors;
  std::unique_ptr<speech::Speaker> voice = OpenSpeechDispatcher(errors);
  unsetenv("SPEECHD_ADDRESS");
  waitpid(daemon, nullptr, 0);
  ASSERT_NE(voice, nullptr) << errors.str();
  for (int i = 0; i < 3; ++i) {
    voice->Hush();
    voice->Say("Map");
  }
  voice.reset();
  EXPECT_EQ(errors.str(), "");
}

// A virtual pad stands in for a plugged one; the joystick subsystem is held across the Pads of
// a test so that the pad outlives them.
class PadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  }
  void TearDown() override {
    for (int i = SDL_NumJoysticks() - 1; i >= 0; --i)
      if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }
  // Attaches a virtual pad, a game controller to SDL only with `known`; answers its index.
  static int Attach(bool known) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = known ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = known ? "Morvane test pad" : "Morvane unknown pad";
    return SDL_JoystickAttachVirtualEx(&desc);
  }
  // The buttons the game hears from the events pending.
  static std::vector<PadButton> Pump(Pads& pads) {
    std::vector<PadButton> heard;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (std::optional<PadButton> b = pads.Handle(e)) heard.push_back(*b);
    }
    return heard;
  }
  // The pad's GUID as mappings name it: without the name's checksum SDL puts in it.
  static std::string Guid(int index) {
    char text[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), text, sizeof text);
    return std::string(text).replace(4, 4, "0000");
  }
};

TEST_F(PadsTest, APadPluggedInIsHeardAndLetGoWhenUnplugged) {
  std::ostringstream errors;
  Pads pads(std::nullopt, errors);
  const std::size_t before = pads.Count();
  const int index = Attach(true);
  ASSERT_GE(index, 0) << SDL_GetError();
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
  Pump(pads);
  ASSERT_EQ(pads.Count(), before + 1);

  SDL_Joystick* stick = SDL_JoystickFromInstanceID(id);
  ASSERT_NE(stick, nullptr);
  const SDL_GameControllerButton presses[] = {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B,
                                              SDL_CONTROLLER_BUTTON_DPAD_LEFT};
  std::vector<PadButton> heard;
  for (SDL_GameControllerButton button : presses) {
    SDL_JoystickSetVirtualButton(stick, button, SDL_PRESSED);
    SDL_JoystickUpdate();
    for (PadButton b : Pump(pads)) heard.push_back(b);
    SDL_JoystickSetVirtualButton(stick, button, SDL_RELEASED);
    SDL_JoystickUpdate();
    for (PadButton b : Pump(pads)) heard.push_back(b);
  }
  EXPECT_EQ(heard, (std::vector{PadButton::kA, PadButton::kB, PadButton::kDpLeft}));

  SDL_JoystickDetachVirtual(index);
  Pump(pads);
  EXPECT_EQ(pads.Count(), before);
  EXPECT_EQ(errors.str(), "");
}

// A pad SDL does not know is a game pad once a mapping names it: from the player's mappings
// file (whose lines name their platform, as SDL's own file does) or from
// SDL_GAMECONTROLLERCONFIG. A file with no mapping is said and left out.
TEST_F(PadsTest, MappingsFromTheFileOrTheEnvironmentMakeAnUnknownPadAPad) {
  const int index = Attach(false);
  ASSERT_GE(index, 0) << SDL_GetError();
  const std::string mapping = Guid(index) + ",Morvane unknown pad,a:b0,b:b1,start:b6,";
  const std::filesystem::path dir = std::filesystem::path(MORVANE_TEST_TMP_DIR) / "pad_mappings";
  std::filesystem::create_directories(dir);
  struct Case {
    const char* what;
    std::string file;  // what the mappings file holds; none when empty
    std::string environment;
    std::size_t pads;
    const char* said;
  };
  const Case cases[] = {
      {"no mapping", "", "", 0, ""},
      {"the mappings file", "# mine\n" + mapping + "platform:Linux,\n", "", 1, ""},
      {"SDL_GAMECONTROLLERCONFIG", "", mapping, 1, ""},
      {"a broken file", "not a mapping\n\x01\xff\n", "", 0, "hold no mapping"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path file = dir / "gamecontrollerdb.txt";
    std::filesystem::remove(file);
    if (!c.file.empty()) std::ofstream(file) << c.file;
    // SDL reads SDL_GAMECONTROLLERCONFIG as its joysticks start: they start afresh.
    TearDown();
    if (!c.environment.empty()) setenv("SDL_GAMECONTROLLERCONFIG", c.environment.c_str(), 1);
    SetUp();
    ASSERT_GE(Attach(false), 0) << SDL_GetError();
    std::ostringstream errors;
    {
      Pads pads(file, errors);
      Pump(pads);
      EXPECT_EQ(pads.Count(), c.pads);
    }
    unsetenv("SDL_GAMECONTROLLERCONFIG");
    if (*c.said == 0)
      EXPECT_EQ(errors.str(), "");
    else
      EXPECT_NE(errors.str().find(c.said), std::string::npos) << errors.str();
  }
}

}  // namespace
}  // namespace morvane::window
