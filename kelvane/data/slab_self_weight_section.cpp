// Lines of the slab self-weight of both directions and of the uplift
// coefficients per beam span: "$ＲＣ床版自重（法線直角方向）",
// "$ＲＣ床版自重（法線平行方向）" and "$揚圧力の係数の設定".
//
// The direction indexes differ: the slab self-weight has element 1 for the
// direction perpendicular to the face line and 2 for the parallel one, the
// coefficient arrays have [0] for the parallel-direction beams and [1] for the
// perpendicular ones.

#include <cstddef>
#include <string>
#include <vector>

#include "kelvane/data/input_sections.h"

namespace dravik::kelvane {
namespace {

constexpr int kMaxChangePoints = 50;

// The change points of one direction. Fifty points fill the record: more
// cannot be written; the reader consumes the lines of the points beyond the
// fiftieth and keeps nothing of them, so the lines after them stay in step,
// and holds the count at fifty so that nothing later looks past the record.
void ProfileLines(SectionIo& io, SlabWeightProfile& profile, std::string_view keyword) {
  io.Keyword(keyword);
  if (io.Writing() && profile.PointCount > kMaxChangePoints) {
    io.Fail(CannotWriteMessage(io.NextLineNumber(), "床版自重の変化点の数が 50 を超えています"));
    return;
  }
  io.Fields({Int(profile.PointCount, "0")}, "     $等分布荷重変化点");
  for (int j = 1; j <= profile.PointCount && io.ok(); ++j) {
    if (j <= kMaxChangePoints) {
      auto i = static_cast<std::size_t>(j);
      io.Fields({Real(profile.Position[i], "##0.000"), Real(profile.Load[i], "##0.000")});
    } else {
      double ignored = 0.0;
      io.Fields({Real(ignored, "##0.000"), Real(ignored, "##0.000")});
    }
  }
  if (io.Reading() && io.ok() && profile.PointCount > kMaxChangePoints) profile.PointCount = kMaxChangePoints;
}

// The coefficients of the beams of one direction, elements 1..count. The
// reader sizes the array to 0..count keeping the elements that remain. A
// negative count sizes no array: the writer refuses it and the reader
// refuses the file as damaged.
void CoefficientLines(SectionIo& io, std::int16_t& count, std::vector<double>& coefficients,
                      std::string_view direction) {
  if (io.Writing()) {
    if (count < 0) {
      io.Fail(CannotWriteMessage(io.NextLineNumber(), std::string(direction) + "の揚圧力の係数の径間数が負です"));
      return;
    }
    if (coefficients.size() < static_cast<std::size_t>(count) + 1) {
      io.Fail(CannotWriteMessage(io.NextLineNumber(),
                                 std::string(direction) + "の揚圧力の係数が径間数より少なくなっています"));
      return;
    }
  }
  io.Fields({Int(count, "#0")});
  if (!io.ok()) return;
  if (io.Reading()) {
    if (count < 0) {
      io.Fail("開こうとしているファイルは揚圧力の係数の径間数が負のため読み込めません。\r"
              "ファイルが壊れています");
      return;
    }
    // A count larger than the lines left is a file that ends early: refused
    // before anything is sized for it.
    if (!io.HasLinesLeft(static_cast<std::size_t>(count))) {
      io.Fail(EndsEarlyMessage(io.NextLineNumber() + count - 1));
      return;
    }
    coefficients.resize(static_cast<std::size_t>(count) + 1, 0.0);
  }
  for (std::size_t j = 1; j <= static_cast<std::size_t>(count) && io.ok(); ++j)
    io.Fields({Real(coefficients[j], "#0.0")});
}

Status SlabSelfWeightLines(SectionIo& io, InputData& data) {
  ProfileLines(io, data.SlabSelfWeight[1], "$ＲＣ床版自重（法線直角方向）");
  ProfileLines(io, data.SlabSelfWeight[2], "$ＲＣ床版自重（法線平行方向）");
  ExternalLoadData& e = data.externalLoads;
  io.Keyword("$揚圧力の係数の設定");
  CoefficientLines(io, e.SpanCount[0], e.CoefficientsPar, "法線平行方向");
  CoefficientLines(io, e.SpanCount[1], e.CoefficientsPerp, "法線直角方向");
  return io.status();
}

}  // namespace

Status WriteSlabSelfWeightSection(SectionIo& io, InputData& data, FileContext&) {
  return SlabSelfWeightLines(io, data);
}

Status ReadSlabSelfWeightSection(SectionIo& io, InputData& data, FileContext&) {
  return SlabSelfWeightLines(io, data);
}

}  // namespace dravik::kelvane
