// The program-wide state of one calculator, one part per module: the
// start-up module's, the report library's and the input assistants'. A
// program owns one holder and hands each library only its part; where a
// library needs a value of another module, it is given a context of
// references made here, so that no value is kept twice.
#pragma once

#include "common/input_assist.h"
#include "common/report_settings.h"
#include "common/startup.h"

namespace zel {

struct ProgramState {
  StartUpState StartUp;
  ReportState Report;
  InputAssistState Assist;
};

// What the report library sees of the program.
inline ReportContext ReportContextOf(ProgramState& st) {
  StartUpState& s = st.StartUp;
  return {st.Report, s.WorkPath, s.RestrictedUser, s.KeyLimit, s.DlgResult, s.LineBuf};
}

// What the assistant windows see of the program.
inline AssistContext AssistContextOf(ProgramState& st) {
  return {st.Assist, st.StartUp.WorkPath, st.StartUp.KeyLimit};
}

}  // namespace zel
