#include "kelvane/resultfiles/beam_check_file.h"

#include <system_error>
#include <utility>
#include <vector>

#include "common/data_line_reader.h"
#include "common/print_flag_file.h"
#include "kelvane/resultfiles/beam_check_format10.h"
#include "kelvane/resultfiles/beam_check_items.h"
#include "kelvane/resultfiles/beam_check_layout0.h"
#include "kelvane/resultfiles/beam_check_layouts_1_9.h"
#include "kelvane/resultfiles/list_items.h"
#include "platform/basic_numbers.h"
#include "platform/file_numbers.h"
#include "platform/file_names.h"
#include "platform/text_file.h"

namespace dravik::kelvane {

namespace fs = std::filesystem;

namespace {

// The run mode the frame analysis left in PNT_FLG: 0 after the normal run,
// 2 after the moving-load pass; read as every program reads it.
Result<std::int16_t> ReadRunMode(const fs::path& programFolder) {
  batch::DataLineReader in;
  const fs::path path = programFolder / batch::kPrintFlagFileName;
  if (auto opened = in.OpenFile(path, path.string()); !opened) return Fail(opened.error());
  int mode = 0;
  if (auto read = batch::ReadPrintFlagLine(in, mode); !read) return Fail(read.error());
  return static_cast<std::int16_t>(mode);
}

BeamLayoutSwitches SwitchesOf(const BeamFileContext& context) {
  BeamLayoutSwitches switches;
  switches.DesignMethod = context.DesignMethod;
  switches.ChlorideCheckOn = context.ChlorideCheckOn;
  switches.SelectedBeamLine = context.SelectedBeamLine;
  return switches;
}

// DATA/<name> for a name "<data name>.<extension>" kept from a read.
Result<fs::path> DataPathOf(const fs::path& programFolder, const std::string& fileName) {
  const auto dot = fileName.rfind('.');
  if (fileName.empty() || dot == std::string::npos)
    return Fail("no beam check file of a moving-load run has been read");
  return platform::DataFilePath(programFolder, fileName.substr(0, dot), fileName.substr(dot + 1));
}

std::string FormatLabel(std::int16_t format) { return std::to_string(format); }

}  // namespace

std::string BeamFileExtension(std::int16_t calFlagDirection, std::int16_t calFlagDesignMethod) {
  std::string extension = calFlagDirection == 0 ? "HT" : "HH";
  extension += calFlagDesignMethod == 0 ? "k" : "g";
  return extension;
}

bool DataFileMissing(const fs::path& programFolder, std::string_view name) {
  // Listed and compared exactly: a file system that ignores letter case
  // would find "JOB.HTK" for "job.HTk", which is not the file of this run.
  std::error_code error;
  fs::directory_iterator entries(programFolder / "DATA", error);
  if (error) return true;
  for (const auto& entry : entries) {
    std::error_code kindError;
    if (!entry.is_regular_file(kindError) || kindError) continue;
    if (entry.path().filename().string() == name) return false;
  }
  return true;
}

std::int16_t RaisedBeamFileFormat(std::int16_t format) {
  if (format < 10 && format != 0) return static_cast<std::int16_t>(format + 10);
  return format;
}

Status ReadBeamCheckFile(BeamCheckData& data, const BeamFileContext& context, bool saved) {
  const auto mode = ReadRunMode(context.ProgramFolder);
  if (!mode) return Fail(mode.error());

  BeamCheckData work = data;
  fs::path path;
  if (*mode != 0) {
    const std::string extension =
        BeamFileExtension(context.CalFlagDirection, context.CalFlagDesignMethod);
    auto working = platform::DataFilePath(context.ProgramFolder, context.CalFlagDataName, extension);
    if (!working) return Fail(working.error());
    work.BeamFileName = context.CalFlagDataName + "." + extension;
    work.SavedBeamFileName = work.BeamFileName + "B";
    // The working file must be there even when the saved copy is asked for.
    if (DataFileMissing(context.ProgramFolder, work.BeamFileName))
      return Fail(working->string() + " is not in the DATA folder");
    if (saved) {
      auto savedPath =
          platform::DataFilePath(context.ProgramFolder, context.CalFlagDataName, extension + "B");
      if (!savedPath) return Fail(savedPath.error());
      path = *savedPath;
    } else {
      path = *working;
    }
  } else {
    path = context.ProgramFolder / (saved ? kSavedCaseResultsFileName : kCaseResultsFileName);
  }

  auto text = platform::ReadTextUtf8(path);
  if (!text) return Fail(text.error());
  BeamItemReader in(text->text(), text->LineCount());
  ReadBeamItems(in, work, SwitchesOf(context), saved);
  if (in.Failed()) return Fail(path.string() + ": " + in.Error());
  data = std::move(work);
  return {};
}

void ReadBeamItems(BeamItemReader& in, BeamCheckData& data, const BeamLayoutSwitches& switches, bool saved) {
  in.Line(data.BeamFileFormat);
  if (in.Failed()) return;
  if (data.BeamFileFormat == 0) {
    ReadBeamLayout0(in, data.CaseResults, switches);
  } else if (data.BeamFileFormat < 10) {
    ReadBeamLayout1to9(in, data, switches, saved);
  } else {
    ReadBeamFormat10(in, data, switches, saved);
  }
}

Status WriteBeamCheckFile(BeamCheckData& data, const BeamFileContext& context, bool saved) {
  BeamCheckData work = data;
  fs::path path;
  if (work.BeamFileFormat == 0) {
    path = context.ProgramFolder / (saved ? kSavedCaseResultsFileName : kCaseResultsFileName);
  } else {
    auto dataPath =
        DataPathOf(context.ProgramFolder, saved ? work.SavedBeamFileName : work.BeamFileName);
    if (!dataPath) return Fail(dataPath.error());
    path = *dataPath;
  }

  work.BeamFileFormat = RaisedBeamFileFormat(work.BeamFileFormat);
  // −10 would come out as 0, the format of a set by load case: the beam lines
  // held would be replaced in the file by the unrelated results by load case.
  if (work.BeamFileFormat == 0 && data.BeamFileFormat != 0)
    return Fail(path.string() + ": format " + FormatLabel(data.BeamFileFormat) +
                " cannot be written back");

  BeamItemWriter out;
  out.Line(work.BeamFileFormat);
  const BeamLayoutSwitches switches = SwitchesOf(context);
  if (work.BeamFileFormat == 0) {
    WriteBeamLayout0(out, work.CaseResults, switches);
  } else if (work.BeamFileFormat < 10) {
    WriteBeamLayout1to9(out, work, switches, saved);
  } else {
    WriteBeamFormat10(out, work, switches, saved);
  }
  if (out.Failed()) return Fail(path.string() + ": " + out.Error());

  if (auto written = platform::WriteTextLinesUtf8(path, out.Lines()); !written)
    return Fail(written.error());
  data = std::move(work);
  return {};
}

}  // namespace dravik::kelvane
