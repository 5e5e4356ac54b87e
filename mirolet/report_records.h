#pragma once
// The records that the readers of the design and result files fill for one
// report run and that the chapter writers print. The report object owns them
// (mirolet/report_generator.h).

#include "mirolet/beam_records.h"
#include "mirolet/result_records.h"
#include "mirolet/slab_records.h"
