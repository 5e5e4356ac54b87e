#include "mirolet/report_line_reader.h"

#include <cmath>

#include "common/batch_helpers.h"

namespace dravik::mirolet {

double ReportLine::Real() {
  ++item_;
  std::string token;
  batch::NextCsvToken(text_, token);
  const double value = batch::Atof(token);
  if (!std::isfinite(value)) {
    reader_->FailAtLine(number_, "item " + std::to_string(item_) + " is not a finite number");
    return 0.0;
  }
  return value;
}

int ReportLine::Int() {
  ++item_;
  std::string token;
  batch::NextCsvToken(text_, token);
  return batch::Atoi(token);
}

std::string ReportLine::Token() {
  ++item_;
  std::string token;
  batch::NextCsvToken(text_, token);
  return token;
}

void ReportLine::Skip(int n) {
  for (int k = 0; k < n; ++k) Token();
}

std::string ReportLine::Rest() const {
  std::string rest = text_;
  batch::TrimNewline(rest, rest.size() + 1);
  return rest;
}

ReportLineReader::ReportLineReader(const std::filesystem::path& path, std::string name)
    : name_(std::move(name)) {
  if (!in_.Open(path)) failure_ = name_ + ": cannot be opened";
}

bool ReportLineReader::FetchLine(std::string& line, int& number) {
  // The batch programs' line reader: at most kMaxLineBytes a time (a longer
  // line comes in pieces, each read as a line), lines that begin with '$'
  // skipped. Messages number the lines of the file from 1.
  std::string read;
  do {
    if (!in_.GetLine(read, batch::kMaxLineBytes)) return false;
    number = linesDone_ + 1;
    if (!read.empty() && read.back() == '\n') ++linesDone_;
  } while (!read.empty() && read.front() == '$');
  line = std::move(read);
  return true;
}

ReportLine ReportLineReader::Next() {
  if (!ok()) return ReportLine(this, std::string(), lastDataLine_);
  std::string line;
  int number = 0;
  if (!FetchLine(line, number)) {
    FailAtLine(linesDone_ + 1, "the file ends before a line its layout calls for");
    return ReportLine(this, std::string(), lastDataLine_);
  }
  lastDataLine_ = number;
  return ReportLine(this, std::move(line), lastDataLine_);
}

void ReportLineReader::SkipLines(int n) {
  for (int k = 0; k < n && ok(); ++k) Next();
}

int ReportLineReader::Count(int value, int max, const char* what) {
  if (!ok()) return 0;
  if (value < 0 || value > max) {
    Fail(std::string(what) + " " + std::to_string(value) + " is outside 0 to " + std::to_string(max));
    return 0;
  }
  return value;
}

void ReportLineReader::Fail(const std::string& reason) { FailAtLine(lastDataLine_, reason); }

void ReportLineReader::FailAtLine(int line, const std::string& reason) {
  if (!ok()) return;
  failure_ = name_ + " line " + std::to_string(line) + ": " + reason;
}

Status ReportLineReader::Finish(std::vector<FileEnd>* ends) {
  if (!ok()) return dravik::Fail(failure_);
  if (ends != nullptr) {
    FileEnd end{name_, 0};
    std::string line;
    int number = 0;
    while (FetchLine(line, number)) ++end.unreadLines;
    ends->push_back(end);
  }
  return {};
}

}  // namespace dravik::mirolet
