// The texts a CP932 file could not keep whole. A file written for others
// (a data file, a CSV output) holds "?" for a character CP932 has not; every
// writer of such a file names the texts it changed so in one message, as
// the data file's save and the CSV outputs do.
#pragma once

#include <string>
#include <vector>

namespace zel {

// The message naming those of `texts` that CP932 cannot hold whole, which a
// file therefore keeps with "?" for such characters, each once; empty when
// CP932 holds them all.
std::string UnheldTextsMessage(const std::vector<std::string>& texts);
// Shows that message, when there is one, under `title`.
void SayUnheldTexts(const std::vector<std::string>& texts, const std::string& title);

}  // namespace zel
