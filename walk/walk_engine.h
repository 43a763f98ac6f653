// The walk: a seeded random path of real clicks and keys through one
// calculator window, every dialog and message answered as a user might,
// with the program's promises checked after every step:
//   a  no crash, no hang, no Qt warning, nothing written into the program
//      folder;
//   b  保存, then 開く of that file in a fresh window gives the same window,
//      and saving that window again writes the same bytes;
//   c  undo back to the start gives the start's window, redo the current;
//   d  a dialog answered キャンセル, Escape or its close button, and an open
//      refused, leave the window, the undo history and the files as they
//      were;
//   e  終了 and a new start that continues the last run give the same
//      inputs, without a message;
//   f  while an output is offered, the results shown are those a
//      calculation of the inputs shown gives now;
//   g  each box another control writes shows what that control gives.
// A path is a list of events, one a line, written as they happen so that a
// crash leaves it whole: a step ("S …"), the answers to the messages and
// file dialogs it brought ("M", "F") and the dialogs it opened ("D", the
// actions in them "A", how each ended "E"). The same lines run again give
// the same walk (a replay); a replay without some of its steps runs what is
// left, answering what it has no answer for with the first button or a
// cancel.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "walk/walk_target.h"

namespace zel::walk {

struct WalkOptions {
  std::string scratch;     // the walk's own folder, made by the caller
  uint64_t seed = 1;
  int steps = 100;         // steps of a random walk
  double minutes = 0;      // > 0: walk until the time is spent, whatever `steps` says
  int checkEvery = 20;     // steps between the costly checks, on average
  int stepLimitMs = 10000; // a step that takes longer is a hang
  std::ostream* record = nullptr;  // where the path is written as it goes
  std::vector<std::string> replay;  // a path to run again instead of a random one
  bool listWidgets = false;  // list the window's controls after the start, for a path written by hand
};

// What a walk came to.
struct WalkOutcome {
  std::string widgets;  // with listWidgets: each control's path and name, a line each
  int steps = 0;
  int checks = 0;
  char promise = 0;    // the promise broken, 0 when every one held
  std::string report;  // what broke, with the widgets that differ
};

// Lays out the walk's folder: "app/" a copy of the program folder (the
// shipped files), "home/" the user's, "files/" the files the dialogs are
// answered with (the shipped samples and damaged copies of them). Run as
// root, the walk then goes on as the user "nobody" (the program folder
// read-only to it, as an installed suite's is); run as anyone else, the
// program folder is made read-only. Before the application starts.
void PrepareScratch(const std::string& scratch);
void DropToWalkUser(const std::string& scratch);

// Walks `target` in `options.scratch` (prepared), under a QApplication.
WalkOutcome RunWalk(const WalkTarget& target, const WalkOptions& options);

// What each promise says, for a report.
std::string PromiseText(char promise);

// Events are written with blanks, "%" and line ends escaped.
std::string EscapeField(const std::string& text);
std::string UnescapeField(const std::string& text);

}  // namespace zel::walk
