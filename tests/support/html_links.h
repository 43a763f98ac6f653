// The picture links of HTML pages as a browser follows them
// (tests/support/html_links.py run by /usr/bin/python3): for each page, the
// local paths its <IMG> links reach, in page order.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/run_python.h"

namespace zel {

struct PictureLinks {
  std::vector<std::vector<std::string>> paths;  // per page
  std::string output;                           // all the script printed, for a failure message
};

inline PictureLinks PictureLinksOf(const std::vector<std::string>& pages) {
  PictureLinks links;
  links.paths.resize(pages.size());
  links.output = RunPythonScript("html_links.py", pages).first;
  std::vector<std::string>* current = nullptr;
  size_t start = 0;
  while (start < links.output.size()) {
    size_t end = links.output.find('\n', start);
    if (end == std::string::npos) end = links.output.size();
    const std::string line = links.output.substr(start, end - start);
    start = end + 1;
    if (line.rfind("PAGE ", 0) == 0) {
      const size_t number = std::strtoul(line.c_str() + 5, nullptr, 10);
      current = number < pages.size() ? &links.paths[number] : nullptr;
    } else if (current && line.rfind("LINK ", 0) == 0) {
      current->push_back(line.substr(5));
    }
  }
  return links;
}

}  // namespace zel
