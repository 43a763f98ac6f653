// The CAD list file CADDRAW.INI: line 1 the chosen record (0 = no CAD), then
// one record a line: "CAD name","adapter program file name", a quote in a
// text doubled ("My, ""X"" CAD"), as QuotedRecord writes it.
#pragma once

#include <string>
#include <vector>

namespace zel {

inline constexpr int kMaxCadRecords = 100;
inline constexpr const char* kCadListFile = "CADDRAW.INI";

struct CadList {
  int CadIndex = 0;
  // Entries 1..CadCount hold the records; entry 0 carries no record.
  std::vector<std::string> CadNames = std::vector<std::string>(1);
  std::vector<std::string> CadPrograms = std::vector<std::string>(1);
  int CadCount() const { return static_cast<int>(CadNames.size()) - 1; }
  void Clear() {
    CadNames.assign(1, std::string());
    CadPrograms.assign(1, std::string());
  }
  void Add(const std::string& name, const std::string& program) {
    CadNames.push_back(name);
    CadPrograms.push_back(program);
  }
};

struct CadListReadRules {
  // The calculators read at most 100 records and take a first line above
  // 100 as 0; the launcher keeps every record and the line as it stands.
  bool limitTo100 = true;
};

// Reads the list from `path`. A missing file leaves `list` unchanged and
// gives false. A record cut short at the end of the file is dropped.
bool ReadCadList(const std::string& path, CadList& list, CadListReadRules rules = {});

// Writes the list whole to `path`; false when it could not be written.
bool WriteCadList(const std::string& path, const CadList& list);

// The name and the program of the chosen record: empty for 0 and for a
// number that names no record. The program is given only when it is a plain
// file name, so that a list entry can never point outside the work folder.
std::string SelectedCadName(const CadList& list);
std::string SelectedCadProgram(const CadList& list);

}  // namespace zel
