// The value-exchange file: request lines, replies, and the wait for a reply
// with its time-out, polled by the test instead of a clock.
#include <gtest/gtest.h>

#include "common/files.h"
#include "common/textio.h"
#include "common/value_exchange.h"
#include "platform/fake_platform.h"
#include "tests/support/temp_folder.h"
#include "tests/common/fake_responder.h"

using namespace zel;

namespace {

// Takes UTF-8 text and stores it as CP932, the encoding of the exchange file. A failed ASSERT_TRUE
// in here only leaves this helper; the calling test is marked failed but runs on.
void Put(const std::string& path, const std::string& utf8) { ASSERT_TRUE(WriteFileAtomic(path, Utf8ToCp932(utf8))); }

// The flag puts DXF_ in front of the request and the number picks what is asked for. A name with
// no value program, the empty one included, gives an empty text rather than an error.
TEST(ValueExchange, RequestLinesAndPrograms) {
  EXPECT_EQ(RequestLine(false, 0), "GET_ELEM");
  EXPECT_EQ(RequestLine(false, 1), "GET_2P");
  EXPECT_EQ(RequestLine(true, 0), "DXF_GET_ELEM");
  EXPECT_EQ(RequestLine(true, 1), "DXF_GET_2P");
  EXPECT_EQ(ValueProgramOf("AutoCAD"), "AcadGetInfo.exe");
  EXPECT_EQ(ValueProgramOf("ミルダ2DCAD"), "qyGetInfo.exe");
  EXPECT_EQ(ValueProgramOf("PELTRANOX"), "");
  EXPECT_EQ(ValueProgramOf(""), "");
}

TEST(ValueExchange, TheRequestReplacesTheFileWhole) {
  TempFolder dir;
  // The old content is longer than the request, so any of it left behind would show in the byte
  // comparison.
  Put(dir.path() + "Korvana_PARA.dat", "COMPLETE,0,1,2,3,4\r\nmore\r\n");
  ASSERT_TRUE(WriteExchangeFile(dir.path(), "GET_2P"));
  // Written over the file as it is spelled in the folder, CP932 with CR LF.
  EXPECT_EQ(ReadFileBytes(dir.path() + "Korvana_PARA.dat").value_or(""), "GET_2P\r\n");
  // One entry means that neither a second spelling of the name nor a temporary file stays in the
  // folder.
  EXPECT_EQ(ListFiles(dir.path()).size(), 1u);
  EXPECT_FALSE(WriteExchangeFile(dir.path() + "missing/", "GET_2P"));
}

// A reply's content with the kind and the four values expected from it; for any kind but Complete
// the values stay empty.
struct ReplyCase {
  const char* name;
  const char* content;  // nullptr: no file
  ExchangeReply::Kind kind;
  std::array<const char*, 4> values;
};

TEST(ValueExchange, ReadingTheReply) {
  using K = ExchangeReply::Kind;
  // Five fields must follow the keyword, split at commas or line ends, and the first of them is
  // not among the values. The second and third values lose their sign while the first and fourth
  // are kept as given: 0,120.5,-100,-66.3,213.7 gives 120.5, 100, 66.3 and 213.7, and a fourth
  // value of -45 stays -45. A field with no number counts as 0, but 1E999, too large for a double,
  // gives an empty text.
  const ReplyCase cases[] = {
      {"comma separated", "COMPLETE,0,120.5,-100,-66.3,213.7\r\n", K::Complete, {"120.5", "100", "66.3", "213.7"}},
      {"line separated", "COMPLETE\r\n9\r\n12.0000004\r\n0\r\n-0.5\r\n-45\r\n", K::Complete, {"12", "0", "0.5", "-45"}},
      {"quoted keyword, bare LF", "\"COMPLETE\",1,2,3,4,5\n", K::Complete, {"2", "3", "4", "5"}},
      {"value that is no number", "COMPLETE,0,1E999,x,,7", K::Complete, {"", "0", "0", "7"}},
      {"error", "ERROR\r\n", K::Error, {"", "", "", ""}},
      {"cancel", "CANCEL", K::Cancel, {"", "", "", ""}},
      {"the request itself", "GET_ELEM\r\n", K::None, {"", "", "", ""}},
      {"lower case keyword", "complete,0,1,2,3,4", K::None, {"", "", "", ""}},
      {"empty file", "", K::None, {"", "", "", ""}},
      {"reply cut short", "COMPLETE,0,120.5,-100", K::None, {"", "", "", ""}},
      {"no file", nullptr, K::None, {"", "", "", ""}},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    // A null content leaves the folder without the file, which is a different case from the empty
    // file that "" writes.
    if (c.content) Put(dir.path() + kExchangeFile, c.content);
    const ExchangeReply reply = ReadExchangeReply(dir.path());
    EXPECT_EQ(reply.kind, c.kind);
    for (size_t j = 0; j < 4; ++j) EXPECT_EQ(reply.values[j], c.values[j]) << j;
  }
}

TEST(ExchangePoll, AReplyEndsTheWaitOnThePollThatSeesIt) {
  struct Case {
    const char* reply;
    ExchangePoll::Outcome outcome;
  };
  const Case cases[] = {{"COMPLETE,0,120.5,-100,-66.3,213.7", ExchangePoll::Outcome::Complete},
                        {"ERROR", ExchangePoll::Outcome::Error},
                        {"CANCEL", ExchangePoll::Outcome::Cancel}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    TempFolder dir;
    ASSERT_TRUE(WriteExchangeFile(dir.path(), "GET_ELEM"));
    // The reply is due at the fifth poll, so the polls before it find only the request, which
    // reads as no reply.
    FakeResponder cad{dir.path(), 5, c.reply};
    ExchangePoll poll(dir.path());
    ExchangePoll::Outcome outcome = ExchangePoll::Outcome::Waiting;
    // The limit of 10 ends the loop should the reply never be recognised.
    while (outcome == ExchangePoll::Outcome::Waiting && poll.PollCount < 10) {
      // PollCount holds the polls already made, so the responder is told the number of the coming
      // one and acts before it.
      cad.BeforePoll(poll.PollCount + 1);
      outcome = poll.Poll();
    }
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(poll.PollCount, 5);
    EXPECT_EQ(cad.requestSeen, "GET_ELEM\r\n");
  }
}

// The request stays in the file unanswered, so 3000 polls wait and the next one gives up. Restart
// sets the count back to 0, and the same object can then wait afresh.
TEST(ExchangePoll, GivesUpOnThe3001stPoll) {
  TempFolder dir;
  ASSERT_TRUE(WriteExchangeFile(dir.path(), "GET_2P"));
  ExchangePoll poll(dir.path());
  for (long n = 1; n <= 3000; ++n) ASSERT_EQ(poll.Poll(), ExchangePoll::Outcome::Waiting) << n;
  EXPECT_EQ(poll.Poll(), ExchangePoll::Outcome::TimedOut);
  EXPECT_EQ(poll.PollCount, 3001);
  poll.Restart();
  EXPECT_EQ(poll.PollCount, 0);
  EXPECT_EQ(poll.Poll(), ExchangePoll::Outcome::Waiting);
}

// Poll 3001 is also the one that times out, so this holds only while the reply is looked at before
// the limit. The loop needs no bound of its own, as the time-out would end it.
TEST(ExchangePoll, AReplyOnTheLastPollIsNoTimeOut) {
  TempFolder dir;
  ASSERT_TRUE(WriteExchangeFile(dir.path(), "GET_2P"));
  FakeResponder cad{dir.path(), 3001, "COMPLETE,0,1,2,3,4"};
  ExchangePoll poll(dir.path());
  ExchangePoll::Outcome outcome = ExchangePoll::Outcome::Waiting;
  while (outcome == ExchangePoll::Outcome::Waiting) {
    cad.BeforePoll(poll.PollCount + 1);
    outcome = poll.Poll();
  }
  EXPECT_EQ(outcome, ExchangePoll::Outcome::Complete);
  EXPECT_EQ(poll.PollCount, 3001);
  // The field after the keyword, 0, is skipped, so the first value is 1.
  EXPECT_EQ(poll.Values()[0], "1");
}

// No file is ever written here: its absence is neither an error nor a cancel, and the poll still
// counts towards the time-out.
TEST(ExchangePoll, AFileMissingMeanwhileOnlyCountsThePoll) {
  TempFolder dir;
  ExchangePoll poll(dir.path());
  EXPECT_EQ(poll.Poll(), ExchangePoll::Outcome::Waiting);
  EXPECT_EQ(poll.PollCount, 1);
}

TEST(FindViewerWindow, TheLastWindowWithTheViewersTitleWins) {
  ScopedFakePlatform fake;
  InputAssistState st;
  // A handle left from an earlier search must not survive a failed one; with no windows listed it
  // goes back to 0.
  st.ViewerWnd = 77;
  EXPECT_FALSE(FindViewerWindow(st));
  EXPECT_EQ(st.ViewerWnd, 0u);
  // Windows 11 and 13 both match, whatever drawing name ends the title, and the later one is
  // taken. Window 14 has only the beginning of the title and must not win, though it comes last.
  fake->windows = {{11, "PELTRANOX for Korvanaゼルヴァ - a.dxf"},
                   {12, "メモ帳"},
                   {13, "PELTRANOX for Korvanaゼルヴァ - b.dxf"},
                   {14, "PELTRANOX"}};
  EXPECT_TRUE(FindViewerWindow(st));
  EXPECT_EQ(st.ViewerWnd, 13u);
}

}  // namespace
