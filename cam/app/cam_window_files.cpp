// The cam window's data file: the read and write seams of the open and save
// commands and the command line, and the file access of the memory slots and
// the undo snapshots. A file is parsed whole into a copy of the data; only a
// file understood whole replaces the data, the boxes and the caption, and one
// not taken is told by the frame's message, as in every calculator.
#include "cam/app/cam_window.h"
#include "frame/ui/memory_frame.h"

namespace zel::cam {

void CamWindow::CommitFile(const CamFileContent& content) {
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  Data = content.Data;
  if (content.Frame.HasReport) {
    rs.Title = content.Frame.Title;
    rs.Comment = content.Frame.Comment;
  }
  // The boxes' own change handlers run; with tracking off they record
  // nothing (an opened file starts a new undo list anyway).
  const int track0 = TrackInput(0), track1 = TrackInput(1);
  TrackInput(0) = 0;
  ShowData();
  TrackInput(0) = track0;
  TrackInput(1) = track1;
  UpdateOutputButtons();
}

bool CamWindow::ReadCamFile(const std::string& folder, std::string& name, std::string& comment) {
  if (folder.empty() || name.empty()) {
    name.clear();
    return false;
  }
  RefreshUserCurves();
  const CamFileContent content = ReadCamDataFile(profile_, folder, name, Data);
  if (content.Status != CamReadStatus::Read) {
    ShowDataFileFailure(CamDataFileKind(profile_), content.Load, name, content.Fault);
    return false;
  }
  comment = content.Frame.Memo;
  CommitFile(content);
  curveNotice_.Tell(UnlistedCurvesText(content.Data), ReadPath::Opened);
  return true;
}

std::string CamWindow::UnlistedCurvesText(const CamData& d) const {
  return MissingRowsText(UnlistedCurves(d, Curves));
}

bool CamWindow::WriteCamFile(const std::string& folder, std::string& name, const std::string& comment,
                             FileForm form) {
  const ReportSettingsRecord& rs = st_.Report.ReportSettings;
  return WriteCamDataFile(profile_, folder, name, comment, ShownData(), rs.Title, rs.Comment, form);
}

DataFileAccess CamWindow::FileAccess() {
  DataFileAccess access;
  access.Write = [this](const std::string& folder, const std::string& name, const std::string& memo) {
    std::string n = name;
    return WriteCamFile(folder, n, memo, FileForm::Own) && !n.empty();
  };
  // A slot or a snapshot that is not taken changes nothing, and is told as
  // an opened file is.
  access.Prepare = [this](const std::string& folder, const std::string& name) -> std::optional<PreparedData> {
    RefreshUserCurves();
    CamFileContent content = ReadCamDataFile(profile_, folder, name, Data);
    if (content.Status != CamReadStatus::Read) {
      std::string shown = name;
      ShowDataFileFailure(CamDataFileKind(profile_), content.Load, shown, content.Fault);
      return std::nullopt;
    }
    const std::string memo = content.Frame.Memo;
    const std::string missing = UnlistedCurvesText(content.Data);
    PreparedData prepared{memo, [this, content = std::move(content)] { CommitFile(content); }, missing};
    curveNotice_.TellOnCommit(prepared, ReadPath::Restored);
    return prepared;
  };
  return access;
}

}  // namespace zel::cam
