#pragma once
// The three result tables of a moving-load effect run, in the program folder:
// cj_m_ek.csv (governing moments with every vehicle placement, read by the
// influence-line view and the report), cj_s_ek.csv (the same for shear
// forces) and jtp_data.csv (governing values per support and span, read by
// the frame analysis in its moving-load pass). Blocks go direction outer
// ("全幅", "全長"), sign inner ("正", "負").

#include <filesystem>

#include "fennick/effect_records.h"
#include "platform/result.h"

namespace dravik::fennick {

inline constexpr const char* kMomentEffectFile = "cj_m_ek.csv";
inline constexpr const char* kShearEffectFile = "cj_s_ek.csv";
inline constexpr const char* kLoadPositionFile = "jtp_data.csv";

// The labels of the tables, as CP932 bytes.
inline constexpr const char* kActingCountLabel = "\x89\xd7\x8f\x64\x8d\xec\x97\x70\x90\x94";  // 荷重作用数
inline constexpr const char* kDirectionLabels[2] = {"\x91\x53\x95\x9d",                       // 全幅
                                                    "\x91\x53\x92\xb7"};                      // 全長
inline constexpr const char* kSignLabels[2] = {"\x90\xb3",                                    // 正
                                               "\x95\x89"};                                   // 負

// Writes the three tables into `folder`; they replace their files only when
// all three are completely written (a failure leaves the old files as they
// were).
Status WriteEffectFiles(const std::filesystem::path& folder, const CEffectDoc& doc);

}  // namespace dravik::fennick
