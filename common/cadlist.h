// The CAD list file CADDRAW.INI: line 1 the chosen record (0 = no CAD), then
// one record a line: "CAD name","adapter program file name", a quote in a
// text doubled ("My, ""X"" CAD"), as QuotedRecord writes it.
//
// The list is a file the user keeps (the launcher adds its CADs to it, a
// user adds his own by hand), so it is read by the table rule and written
// only where it changes: a line that reads as no record refuses the whole
// list by its line, and a list read so is never written over its file,
// which would lose the line and every record the list left out.
#pragma once

#include <string>
#include <vector>

#include "common/table_fields.h"

namespace zel {

inline constexpr int kMaxCadRecords = 100;
inline constexpr const char* kCadListFile = "CADDRAW.INI";
// How the calculators and the launcher speak of the file in their messages.
inline constexpr TableNaming kCadListNaming{"CAD設定ファイル", "CAD", "CAD設定ファイルチェック"};

struct CadList {
  int CadIndex = 0;
  // Entries 1..CadCount hold the records; entry 0 carries no record.
  std::vector<std::string> CadNames = std::vector<std::string>(1);
  std::vector<std::string> CadPrograms = std::vector<std::string>(1);
  // The file the list was read from refused it: the list is empty, and it
  // is written nowhere (SaveCadList), so that no file loses the records the
  // list could not take.
  bool Refused = false;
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
  // The calculators take a first line above 100 as 0; the launcher keeps
  // the line as it stands.
  bool limitTo100 = true;
};

enum class CadListRead {
  Missing,  // no file: the list is unchanged
  Read,     // the list is the file's
  Refused,  // the file cannot be read as a list: the list is an empty one marked Refused
};

// Reads the list from `path` as a user's editor saves it: UTF-8 with or
// without its mark, else CP932 (TableEncodingOf). Line 1 is a whole number; every further line
// that is not blank is a record of exactly two fields, split as a
// spreadsheet writes them (blanks around a field dropped), and at most 100
// of them, none written twice. A file that holds anything else (a record
// without its program, a quote left open, a text after a closing quote, a
// comma that splits a name) is refused, and `notes`, when given, learn the
// first line that refused it and what the line lacks; a file that cannot
// be read at all is refused at no line. `notes` learn the lines whose bytes
// are no character as well (the texts hold "?" for them).
CadListRead ReadCadList(const std::string& path, CadList& list, CadListReadRules rules = {},
                        TableNotes* notes = nullptr);

// The message of a read: the line that refused the list and what it lacks
// ("CAD設定ファイル（CADDRAW.INI）の5行目が読み込めません．項目は2個です（1個
// あります）．"), else the lines that held a byte that is no character;
// empty when there is nothing to say. SayCadListRead shows it under
// kCadListNaming.Title.
std::string CadListReadText(const CadList& list, const TableNotes& notes);
void SayCadListRead(const CadList& list, const TableNotes& notes);

// Writes the list whole to `path`, in CP932 unless ReadCadList would take
// those bytes for UTF-8 (then UTF-8 after the mark, so that every list the
// suite writes reads back as written); false when it could not be written.
// Whether a list is to be written at all is SaveCadList's to decide.
bool WriteCadList(const std::string& path, const CadList& list);

enum class CadListSave {
  Kept,     // the file holds the list already: nothing written
  Written,  // the file was written
  Refused,  // the list, or the file there, could not be read: the file is left as it stands
  Failed,   // the file could not be written
};
// Writes the list to `path` where the file does not hold it already (no
// file, another selection, other records; read by `rules`, as the list
// was), never over a file that cannot be read as a list and never a list
// marked Refused. A write in CP932 names, under `title`, the names and
// programs that CP932 cannot hold, as every CP932 writer does.
CadListSave SaveCadList(const std::string& path, const CadList& list, const std::string& title,
                        CadListReadRules rules = {});

// The name and the program of the chosen record: empty for 0 and for a
// number that names no record. The program is given only when it is a plain
// file name, so that a list entry can never point outside the work folder.
std::string SelectedCadName(const CadList& list);
std::string SelectedCadProgram(const CadList& list);

}  // namespace zel
