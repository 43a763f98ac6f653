// A stand-in for a CAD-side value program, for trying the value exchange by
// hand. Put it into the work folder under the name the assistant starts
// (AcadGetInfo or qyGetInfo). Started there, it reads the request from the
// exchange file of its working folder and, after a second, replaces it whole
// with a reply: by default "COMPLETE,0,120.5,-100,-66.3,213.7", or the text
// of the environment variable ZEL_FAKE_REPLY ("ERROR", "CANCEL", ...).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "common/files.h"
#include "common/textio.h"
#include "common/value_exchange.h"

int main() {
  using namespace zel;
  const std::string folder = WithSlash(std::filesystem::current_path().string());
  const auto path = FindFile(folder, kExchangeFile);
  const auto lines = path ? ReadTextLines(*path) : std::nullopt;
  if (!lines || lines->empty() || lines->front().find("GET_") == std::string::npos) {
    std::fprintf(stderr, "no request in %s%s\n", folder.c_str(), kExchangeFile);
    return 1;
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const char* reply = std::getenv("ZEL_FAKE_REPLY");
  const bool ok = TextWriter().Line(reply ? reply : "COMPLETE,0,120.5,-100,-66.3,213.7").Commit(*path);
  return ok ? 0 : 1;
}
