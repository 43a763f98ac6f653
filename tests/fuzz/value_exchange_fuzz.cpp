// The value-exchange file Korvana_PARA.DAT, read while an input assistant
// waits for the CAD side's reply.
//
// Holds: any file reads as no reply, a refusal, a cancel or the four values,
// each value a number with at most six decimals or empty; the wait takes the
// reply as read and keeps counting toward its limit without one.
#include "common/text_helpers.h"
#include "common/value_exchange.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  const std::string folder = fuzz::SandboxFolder("exchange");
  fuzz::PutFile(folder + kExchangeFile, fuzz::Bytes(data, size));
  const ExchangeReply reply = ReadExchangeReply(folder);
  for (const std::string& value : reply.values) {
    if (reply.kind != ExchangeReply::Kind::Complete) {
      ZEL_FUZZ_CHECK(value.empty());
      continue;
    }
    if (value.empty()) continue;
    ZEL_FUZZ_CHECK(ParseNumberText(value).has_value());
    const size_t point = value.find('.');
    ZEL_FUZZ_CHECK(point == std::string::npos || value.size() - point - 1 <= 6);
  }

  ExchangePoll poll(folder);
  poll.PollCount = kPollLimit;
  const ExchangePoll::Outcome outcome = poll.Poll();
  switch (reply.kind) {
    case ExchangeReply::Kind::None: ZEL_FUZZ_CHECK(outcome == ExchangePoll::Outcome::TimedOut); break;
    case ExchangeReply::Kind::Error: ZEL_FUZZ_CHECK(outcome == ExchangePoll::Outcome::Error); break;
    case ExchangeReply::Kind::Cancel: ZEL_FUZZ_CHECK(outcome == ExchangePoll::Outcome::Cancel); break;
    case ExchangeReply::Kind::Complete:
      ZEL_FUZZ_CHECK(outcome == ExchangePoll::Outcome::Complete && poll.Values() == reply.values);
      break;
  }
  return 0;
}
