// A stand-in for the game in the browser: it implements the page's side of the contract in
// contract.md with the least code, so that the page, the service worker, the storage and the
// script driver can be tried before the game itself runs there. It draws a grid, marks every
// tapped pixel, counts its runs in the browser's storage, and saves a small file wherever a
// file dialog answer points.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

extern "C" {
void morvane_host_present(const std::uint32_t* pixels);
void morvane_host_sound(const char* path);
void morvane_host_saved(const char* path);
void morvane_host_quit(int code);
}

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 320;
constexpr char kRunsFile[] = "/saves/runs.txt";

struct Button {
  int id, left, top, right, bottom;
};
// Control 1 quits; control 2 saves the run count again.
constexpr Button kButtons[] = {{1, 8, 290, 112, 312}, {2, 128, 290, 232, 312}};

std::vector<std::uint32_t> frame(kWidth* kHeight, 0xffffff);
std::vector<std::string> taps;
int runs = 0;

void Fill(int left, int top, int right, int bottom, std::uint32_t c) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) frame[y * kWidth + x] = c;
}

void Present() {
  morvane_host_present(frame.data());
}

void WriteFile(const std::string& path, const std::string& text) {
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    morvane_host_saved(path.c_str());
  }
}

void DrawBackground() {
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      frame[y * kWidth + x] = (x % 10 == 0 || y % 10 == 0) ? 0xd0d0d0 : 0xffffff;
  Fill(0, 0, kWidth, 1, 0xff0000);  // the frame's edges show whether scaling cut anything
  Fill(0, kHeight - 1, kWidth, kHeight, 0xff0000);
  Fill(0, 0, 1, kHeight, 0x0000ff);
  Fill(kWidth - 1, 0, kWidth, kHeight, 0x0000ff);
  for (int i = 0; i < runs && i < 23; ++i) Fill(4 + i * 10, 4, 12 + i * 10, 12, 0x008000);
  for (const Button& b : kButtons) Fill(b.left, b.top, b.right, b.bottom, 0x404040);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void morvane_input(int kind, int x, int y) {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
  static const char* const kNames[] = {"down", "move", "up", "double"};
  if (kind < 0 || kind > 3) return;
  taps.push_back(std::string(kNames[kind]) + " " + std::to_string(x) + " " + std::to_string(y));
  if (kind == 0 || kind == 3) {
    frame[y * kWidth + x] = kind == 3 ? 0x00a000 : 0x000000;
    morvane_host_sound("/data/tap.wav");
    for (const Button& b : kButtons) {
      if (x >= b.left && x < b.right && y >= b.top && y < b.bottom && b.id == 1)
        morvane_host_quit(0);
      if (x >= b.left && x < b.right && y >= b.top && y < b.bottom && b.id == 2)
        WriteFile(kRunsFile, std::to_string(runs) + "\n");
    }
  }
  if (kind == 1) frame[y * kWidth + x] = 0x808080;
  Present();
}

EMSCRIPTEN_KEEPALIVE void morvane_text(const char* utf8) {
  taps.push_back(std::string("text ") + utf8);
}

EMSCRIPTEN_KEEPALIVE void morvane_key(const char* name) {
  taps.push_back(std::string("key ") + name);
}

EMSCRIPTEN_KEEPALIVE void morvane_dialog_answer(const char* path) {
  if (!path) return;
  std::string text;
  for (const std::string& t : taps) text += t + "\n";
  WriteFile(path, text);
}

EMSCRIPTEN_KEEPALIVE int morvane_control_centre(int id) {
  for (const Button& b : kButtons) {
    if (b.id == id) return ((b.left + b.right) / 2) << 16 | (b.top + b.bottom) / 2;
  }
  return -1;
}

EMSCRIPTEN_KEEPALIVE const std::uint32_t* morvane_frame() {
  return frame.data();
}

}  // extern "C"

int main() {
  if (FILE* f = std::fopen(kRunsFile, "rb")) {
    if (std::fscanf(f, "%d", &runs) != 1) runs = 0;
    std::fclose(f);
  }
  ++runs;
  WriteFile(kRunsFile, std::to_string(runs) + "\n");
  DrawBackground();
  Present();
  return 0;
}
