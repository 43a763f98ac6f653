// A stand-in for the CAD side of the value exchange, inside the test: before
// a chosen poll it reads the request standing in the exchange file and
// replaces it, whole and at once, with its reply.
#pragma once

#include <string>
#include <utility>

#include "common/textio.h"
#include "common/value_exchange.h"

namespace zel {

struct FakeResponder {
  FakeResponder(std::string folder, long beforePoll, std::string answer)
      : workPath(std::move(folder)), answerBeforePoll(beforePoll), reply(std::move(answer)) {}

  std::string workPath;
  long answerBeforePoll = 1;  // the reply is there for this poll and after
  std::string reply;          // UTF-8; written as CP932
  std::string fileName = kExchangeFile;

  // What the exchange file held when the reply was written.
  std::string requestSeen;
  bool answered = false;

  // Call before poll number `poll` (1-based).
  void BeforePoll(long poll) {
    if (answered || poll < answerBeforePoll) return;
    requestSeen = ReadTextFile(workPath + fileName).value_or("");
    answered = WriteFileAtomic(workPath + fileName, Utf8ToCp932(reply));
  }
};

}  // namespace zel
