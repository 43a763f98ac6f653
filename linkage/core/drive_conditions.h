// The drive conditions: the rows of the drive table that say what moves the
// linkage and when, gathered into the list the run steps through, and the
// increments each step hands to the step solver.
#pragma once

#include <string>
#include <vector>

#include "linkage/core/linkage_model.h"
#include "linkage/core/step_solver.h"

namespace zel::linkage {

// Steps are 16-bit: the step boxes take no key that would go beyond.
inline constexpr int kMaxStepNumber = 32767;

struct CollectedDriveEntry {
  int N1 = 0, N2 = 0, Kind = kDriveNone;
  int Row = 0;  // drive row number, 1..500
  int StartStep = 0, EndStep = 0;
  double Amount = 0;
};

struct CollectedDrive {
  std::vector<CollectedDriveEntry> Entries;  // in row order
  int LastStep = 0;                          // the largest end step, 0 when empty
  int DriveCount() const { return static_cast<int>(Entries.size()); }
};

// The valid rows: a kind set, both nodes within 1..node count and not equal,
// the end step not below the start step.
CollectedDrive CollectDriveConditions(const LinkageModel& model);

// The first row with a kind set that the run could not drive (a node not
// set or not in the model, the same node twice, an end step before the
// start step), named with its box as the row's boxes are named:
// "駆動条件 No12 の節点2（9）がありません．節点数は 4 です．". Empty when
// every row with a kind can be driven. The run refuses such a table rather
// than leave the row out: a drawing imported since may have fewer nodes
// than the rows were written for.
std::string DriveRowProblem(const LinkageModel& model);

// The solver entries of step `step`: for each collected entry the length
// cell (lower node first) of a stretch or the direction cell (higher node
// first) of a rotation, with amount × factor while start ≤ step ≤ end and 0
// otherwise.
std::vector<StepDrive> StepDrivesAt(const CollectedDrive& drive, int step, double factor);

// A number as a drive row keeps it: rounded to the nearest whole number,
// halves to the even one.
int RoundHalfEven(double value);

}  // namespace zel::linkage
