#pragma once
// A small reader of the analysis input written for these tests alone: it
// knows only the layout (mode line, 27 design-control lines, the seven
// blocks in their order with their counts, the end line) and checks that the
// file holds together: every field a number, the field count of every line,
// record numbers in order and every reference inside the list it refers to.

#include <cstdlib>
#include <string>
#include <vector>

namespace dravik::sandrix::testing {

struct ParsedBlock {
  int Code = 0;
  int Count = 0;
  // The lines of the block after its header, split at the commas.
  std::vector<std::vector<std::string>> Lines;
};

struct ParsedAnalysisInput {
  int Mode = -1;
  std::vector<std::vector<std::string>> Control;  // the 27 GAIBU lines
  std::vector<ParsedBlock> Blocks;
  int PileRecords = 0;   // PILE records with FullColumn 1
  int GroupRecords = 0;  // PILE records with FullColumn 0
};

inline std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::string::size_type start = 0;
  while (true) {
    const auto comma = line.find(',', start);
    fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return fields;
}

inline bool IsNumber(const std::string& field) {
  if (field.empty()) return false;
  char* end = nullptr;
  std::strtod(field.c_str(), &end);
  return *end == '\0';
}

inline int IntField(const std::string& field) { return std::atoi(field.c_str()); }

// Reads `lines` (without line ends); returns "" when the file holds
// together, else the first mismatch. `caseCount` is 32 or 12.
inline std::string CheckAnalysisInput(const std::vector<std::string>& lines, int caseCount,
                                      ParsedAnalysisInput& out) {
  std::size_t at = 0;
  auto where = [&](std::size_t k) { return "line " + std::to_string(k + 1) + ": "; };
  auto next = [&](std::vector<std::string>& fields, std::size_t expected,
                  std::string& error) -> bool {
    if (at >= lines.size()) {
      error = "the file ends early";
      return false;
    }
    fields = SplitFields(lines[at]);
    for (const std::string& f : fields) {
      if (!IsNumber(f)) {
        error = where(at) + "'" + f + "' is not a number in '" + lines[at] + "'";
        return false;
      }
    }
    if (expected != 0 && fields.size() != expected) {
      error = where(at) + std::to_string(fields.size()) + " fields, " + std::to_string(expected) +
              " expected: " + lines[at];
      return false;
    }
    ++at;
    return true;
  };

  std::string error;
  std::vector<std::string> f;
  if (!next(f, 2, error)) return error;
  if (f[0] != "1110") return "the file does not begin with 1110";
  out.Mode = IntField(f[1]);
  const std::size_t controlFields[27] = {10, 8, 11, 3, 3, 6, 4, 4, 4, 4, 4, 4, 4, 4,
                                         4,  4, 4,  4, 4, 4, 5, 10, 8, 6, 7, 5, 6};
  for (std::size_t n : controlFields) {
    if (!next(f, n, error)) return error;
    out.Control.push_back(f);
  }

  const bool influence = caseCount == 12;
  const int codes[7] = {100, 101, 1000, 1001, 1011, 1111, 1101};
  for (int code : codes) {
    if (!next(f, 2, error)) return error;
    if (IntField(f[0]) != code) {
      return where(at - 1) + "block " + std::to_string(code) + " expected, " + f[0] + " found";
    }
    ParsedBlock block;
    block.Code = code;
    block.Count = IntField(f[1]);
    if (block.Count < 0) return where(at - 1) + "negative count";
    auto countOf = [&](int c) {
      for (const ParsedBlock& b : out.Blocks) {
        if (b.Code == c) return b.Count;
      }
      return -1;
    };
    auto inRange = [&](const std::string& field, int c, const char* what) -> bool {
      const int v = IntField(field);
      if (v < 0 || v >= countOf(c)) {
        error = where(at - 1) + what + " " + field + " outside 0.." + std::to_string(countOf(c) - 1);
        return false;
      }
      return true;
    };
    for (int r = 0; r < block.Count; ++r) {
      switch (code) {
        case 100:
        case 101:
        case 1000:
        case 1001: {
          const std::size_t n = code < 1000 ? 7 : code == 1000 ? 16 : 9;
          if (!next(f, n, error)) return error;
          if (IntField(f.back()) != r) return where(at - 1) + "record number out of order";
          block.Lines.push_back(f);
          break;
        }
        case 1011: {
          if (!next(f, 7, error)) return error;
          if (IntField(f.back()) != r) return where(at - 1) + "node number out of order";
          block.Lines.push_back(f);
          if (!next(f, caseCount, error)) return error;
          for (const std::string& v : f) {
            if (!inRange(v, 100, "concentrated-load record")) return error;
          }
          block.Lines.push_back(f);
          break;
        }
        case 1111: {
          if (!next(f, influence ? 12 : 11, error)) return error;
          if (IntField(f[10]) != r) return where(at - 1) + "member number out of order";
          if (!inRange(f[0], 1011, "node") || !inRange(f[1], 1011, "node") ||
              !inRange(f[2], 1000, "section") || !inRange(f[3], 1001, "soil record")) {
            return error;
          }
          block.Lines.push_back(f);
          if (!next(f, caseCount, error)) return error;
          for (const std::string& v : f) {
            if (!inRange(v, 101, "distributed-load record")) return error;
          }
          block.Lines.push_back(f);
          break;
        }
        case 1101: {
          if (!next(f, 0, error)) return error;
          if (f.size() < 3) return where(at - 1) + "a PILE record line has fewer than 3 fields";
          if (IntField(f[0]) != r) return where(at - 1) + "PILE record number out of order";
          const bool pile = IntField(f[2]) == 1;
          const std::size_t expected = pile && influence ? 4 : 3;
          if (f.size() != expected) {
            return where(at - 1) + std::to_string(f.size()) + " fields in a " +
                   (pile ? "pile" : "member group") + " record, " + std::to_string(expected) +
                   " expected";
          }
          if (pile && out.GroupRecords > 0) return where(at - 1) + "a pile after the member groups";
          (pile ? out.PileRecords : out.GroupRecords) += 1;
          const int members = IntField(f[1]);
          block.Lines.push_back(f);
          if (!next(f, static_cast<std::size_t>(members), error)) return error;
          for (const std::string& v : f) {
            if (!inRange(v, 1111, "member")) return error;
          }
          block.Lines.push_back(f);
          break;
        }
      }
    }
    out.Blocks.push_back(block);
  }
  if (!next(f, 2, error)) return error;
  if (f[0] != "9999" || f[1] != "0") return where(at - 1) + "the end line 9999,0 expected";
  if (at != lines.size()) return where(at) + "lines after the end line";
  return "";
}

}  // namespace dravik::sandrix::testing
