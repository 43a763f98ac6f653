// HTML pages as a browser reads them (tests/support/html_links.py run by
// /usr/bin/python3): for each page, the encoding its bytes declare (a page
// that declares none in `undeclared`, a Japanese browser's CP932 unless
// given), the local paths its <IMG> links reach, in page order, and its
// lines as read in that encoding, character references resolved.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/run_python.h"

namespace zel {

struct PictureLinks {
  std::vector<std::vector<std::string>> paths;  // per page
  std::vector<std::string> charsets;            // per page: "cp932", "utf-8", "utf-8-sig" or another declared
  std::vector<std::string> texts;               // per page: its lines as read, each ending with "\n"
  std::string output;                           // all the script printed, for a failure message
};

inline PictureLinks PictureLinksOf(const std::vector<std::string>& pages, const std::string& undeclared = "") {
  PictureLinks links;
  links.paths.resize(pages.size());
  links.charsets.resize(pages.size());
  links.texts.resize(pages.size());
  std::vector<std::string> args = pages;
  if (!undeclared.empty()) args.insert(args.begin(), "--undeclared=" + undeclared);
  links.output = RunPythonScript("html_links.py", args).first;
  size_t current = pages.size();
  size_t start = 0;
  while (start < links.output.size()) {
    size_t end = links.output.find('\n', start);
    if (end == std::string::npos) end = links.output.size();
    const std::string line = links.output.substr(start, end - start);
    start = end + 1;
    if (line.rfind("PAGE ", 0) == 0) {
      const size_t number = std::strtoul(line.c_str() + 5, nullptr, 10);
      current = number < pages.size() ? number : pages.size();
    } else if (current == pages.size()) {
      continue;
    } else if (line.rfind("CHARSET ", 0) == 0) {
      links.charsets[current] = line.substr(8);
    } else if (line.rfind("LINK ", 0) == 0) {
      links.paths[current].push_back(line.substr(5));
    } else if (line.rfind("TEXT ", 0) == 0) {
      links.texts[current] += line.substr(5) + "\n";
    }
  }
  return links;
}

}  // namespace zel
