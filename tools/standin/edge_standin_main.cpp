// A stand-in for Microsoft Edge in the Windows program's tests, as Edge behaves when an
// Edge already runs on the profile: it hands the address on and ends at once. Here the
// address goes to launches.txt beside the program (its whole command line, one line per
// start), for the test to open in a browser of its own. The test puts it where the
// program looks for Edge: Microsoft\Edge\Application\msedge.exe under %LOCALAPPDATA%.

#include <windows.h>

#include <filesystem>
#include <fstream>

#include "platform/windows_text.h"

int main() {
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  if (length == 0 || length == MAX_PATH) return 1;
  std::ofstream launches(std::filesystem::path(self).parent_path() / "launches.txt", std::ios::app);
  launches << qm73::narrow(GetCommandLineW()) << std::endl;
  return launches ? 0 : 1;
}
